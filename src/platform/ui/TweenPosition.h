/*
 * Hands the vector interpolated by TweenOf straight to the object's position, replacing all its
 * components at each application.
 */
#pragma once
#include "platform/scene/SceneObject.h"
#include "platform/ui/TweenOf.h"

namespace hoshi::platform {

// Tweens the object's local position.
class TweenPosition : public TweenOf<Vec3> {
public:
    static void Describe(TypeBuilder<TweenPosition>& t) { DescribeEnds(t); }

protected:
    void Set(const Vec3& value) override { Object()->position = value; }
};

}  // namespace hoshi::platform
