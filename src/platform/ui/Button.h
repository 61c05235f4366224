#pragma once
#include <string>
#include <string_view>

#include "platform/input/PointerHandler.h"
#include "platform/input/TapOperations.h"
#include "platform/reflect/EventSlot.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {

class Widget;

// A tappable object: `on_click` is invoked when a press on the object's touch area is
// released over the same object (the input layer decides that; a release elsewhere only
// ends the press). With `tint_on_press`, the object's first widget shows `pressed_color`
// while it is held and gets its own colour back at the release.
class Button : public Component, public PointerHandler, public TapOperations {
public:
    EventSlot on_click;
    bool tint_on_press = false;
    Color pressed_color{0.75f, 0.75f, 0.75f, 1};

    static void Describe(TypeBuilder<Button>& t);

    void OnPress(bool down) override;
    void OnClick() override;
    bool InvokesOnTap(std::string_view op, const std::string* arg) const override;

    void OnDisable() override;

private:
    void Restore();

    bool held_ = false;
    Color normal_color_;
};

}  // namespace hoshi::platform
