/*
 * Writes the interpolated vector to the object's scale; both ends start at 1, so an unset end
 * stands for the unscaled size.
 */
#pragma once
#include "platform/scene/SceneObject.h"
#include "platform/ui/TweenOf.h"

namespace hoshi::platform {

// Tweens the object's local scale.
class TweenScale : public TweenOf<Vec3> {
public:
    TweenScale() {
        from = {1, 1, 1};
        to = {1, 1, 1};
    }
    static void Describe(TypeBuilder<TweenScale>& t) { DescribeEnds(t); }

protected:
    void Set(const Vec3& value) override { Object()->scale = value; }
};

}  // namespace hoshi::platform
