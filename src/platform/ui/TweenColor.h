#pragma once
#include "platform/ui/TweenOf.h"

namespace hoshi::platform {

// Tweens the colour (alpha included) of every widget on the object.
class TweenColor : public TweenOf<Color> {
public:
    TweenColor() {
        from = {1, 1, 1, 1};
        to = {1, 1, 1, 1};
    }
    static void Describe(TypeBuilder<TweenColor>& t) { DescribeEnds(t); }

protected:
    void Set(const Color& color) override;
};

}  // namespace hoshi::platform
