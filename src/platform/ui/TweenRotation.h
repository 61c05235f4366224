#pragma once
#include "platform/scene/SceneObject.h"
#include "platform/ui/TweenOf.h"

namespace hoshi::platform {

// Tweens the object's local rotation (Euler degrees).
class TweenRotation : public TweenOf<Vec3> {
public:
    static void Describe(TypeBuilder<TweenRotation>& t) { DescribeEnds(t); }

protected:
    void Set(const Vec3& value) override { Object()->rotation = value; }
};

}  // namespace hoshi::platform
