#pragma once
#include "platform/reflect/EventSlot.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi {

// Shaking the device: a swing of the acceleration's x past +`sensitivity` and then past
// −`sensitivity` counts one shake (a left swing without a right one first counts nothing).
// At `shake_max` shakes the object is solved for good and `shake_event` fires once. The
// desktop's S key makes one right-then-left swing.
class Shake : public platform::Component {
public:
    int shake_cnt = 0;
    bool shake_check = false;
    bool shake_clear = false;
    float sensitivity = 1;
    int shake_max = 3;
    platform::EventSlot shake_event;

    static void Describe(platform::TypeBuilder<Shake>& t);

    void Update() override;
};

}  // namespace hoshi
