#pragma once
#include <string>
#include <string_view>

#include "platform/input/PointerHandler.h"
#include "platform/input/TapOperations.h"
#include "platform/reflect/EventSlot.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {

// Reports the two halves of a press on the object's touch area: `on_press` when it goes
// down, `on_release` when it comes up — wherever the pointer is by then.
class EventTrigger : public Component, public PointerHandler, public TapOperations {
public:
    EventSlot on_press;
    EventSlot on_release;

    static void Describe(TypeBuilder<EventTrigger>& t);

    void OnPress(bool down) override { (down ? on_press : on_release).Invoke(); }
    bool InvokesOnTap(std::string_view op, const std::string* arg) const override {
        return on_press.Calls(op, arg) || on_release.Calls(op, arg);
    }
};

}  // namespace hoshi::platform
