#pragma once
#include "platform/core/Math.h"
#include "widgets/BaseObject.h"

namespace hoshi::platform {
class Sprite;
}

namespace hoshi {

// A pooled after-image: placed, shown opaque, faded out over `interval` seconds, then back
// to the object pool.
class AfterImage2D : public BaseObject {
public:
    platform::Sprite* sprite = nullptr;

    static void Describe(platform::TypeBuilder<AfterImage2D>& t);

    platform::Sprite* AfterImage() const { return sprite; }
    // Under `parent` at local `pos` (scale 1), or at world `pos` without a parent.
    void StartUp(platform::Vec3 pos, float interval, platform::SceneObject* parent);

private:
    platform::Routine Fade(float interval);
};

}  // namespace hoshi
