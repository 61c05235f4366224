/*
 * Counts swings with a two-step latch: shake_check is armed on one side and spent on the other, so
 * staying tilted to one side counts at most once.
 */
#include "widgets/Shake.h"

#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"

namespace hoshi {

void Shake::Describe(platform::TypeBuilder<Shake>& t) {
    t.field("sensitivity", &Shake::sensitivity);
    t.field("shake_max", &Shake::shake_max);
    t.field("shake_event", &Shake::shake_event);
}

void Shake::Update() {
    if (shake_clear) return;
    const float katamuki_x = platform::Input::Acceleration().x;
    if (katamuki_x > sensitivity) {
        shake_check = true;
    } else if (katamuki_x < -sensitivity && shake_check) {
        shake_check = false;
        ++shake_cnt;
        platform::Debug::Log("Shake " + Object()->Path() + ": " + std::to_string(shake_cnt) + "/" +
                             std::to_string(shake_max));
    }
    // Tested on every update until solved, not just after a swing, so a shake_max of 0 or less
    // fires on the first one.
    if (shake_cnt >= shake_max) {
        shake_clear = true;
        shake_event.Invoke();
    }
}

}  // namespace hoshi
