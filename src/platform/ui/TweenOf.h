#pragma once
#include "platform/core/Math.h"
#include "platform/ui/Tween.h"

namespace hoshi::platform {

// A tween of one value type: the value at an eased factor is from + (to - from) * eased.
template <class V>
class TweenOf : public Tween {
public:
    V from{};
    V to{};

    V ValueAt(float eased) const {
        if constexpr (std::is_same_v<V, Color>)
            return Color::Lerp(from, to, eased);
        else
            return Lerp(from, to, eased);
    }

protected:
    void Apply(float eased) final { Set(ValueAt(eased)); }
    virtual void Set(const V& value) = 0;

    // Registers "from" and "to" for a concrete tween T.
    template <class T>
    static void DescribeEnds(TypeBuilder<T>& t) {
        t.template base<Tween>();
        t.template field<V>("from", &T::from);
        t.template field<V>("to", &T::to);
    }
};

}  // namespace hoshi::platform
