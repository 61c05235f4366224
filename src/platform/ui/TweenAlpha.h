#pragma once
#include "platform/ui/TweenOf.h"

namespace hoshi::platform {

// Tweens the alpha of the object's panel when it has one (and so its whole subtree), else
// the alpha of every widget on the object.
class TweenAlpha : public TweenOf<float> {
public:
    static void Describe(TypeBuilder<TweenAlpha>& t) { DescribeEnds(t); }

protected:
    void Set(const float& alpha) override;
};

}  // namespace hoshi::platform
