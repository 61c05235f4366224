#pragma once
#include "platform/core/Math.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class TweenPosition;
}

namespace hoshi {

// Shakes its object between where it stood on its first frame and `shake_position` away:
// a looping position tween for `time` seconds, one pass every `speed` seconds, after which the
// pass under way finishes and the shake ends at its far point (as it always has).
class ShakeScreen : public platform::Component {
public:
    platform::TweenPosition* tween = nullptr;
    platform::Vec3 init_position;
    platform::Vec3 shake_position;

    static void Describe(platform::TypeBuilder<ShakeScreen>& t);

    void Start() override { Init(); }

    // Takes (or adds) the position tween and notes the standing position.
    void Init();
    platform::Routine ShakeStart(float time, float speed);
    // For scene data: a one-second shake, a pass every 0.05 seconds.
    void Shake();
};

}  // namespace hoshi
