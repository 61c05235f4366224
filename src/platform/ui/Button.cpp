/*
 * Swaps the first widget's colour for the pressed one on a press and puts it back, through
 * Restore, on a release or a disable. held_ tells whether a saved colour is waiting.
 */
#include "platform/ui/Button.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Widget.h"

namespace hoshi::platform {

void Button::Describe(TypeBuilder<Button>& t) {
    t.field("on_click", &Button::on_click);
    t.field("tint_on_press", &Button::tint_on_press);
    t.field("pressed_color", &Button::pressed_color);
}

void Button::OnPress(bool down) {
    Widget* widget = tint_on_press ? Object()->GetComponent<Widget>() : nullptr;
    // A second press while held is skipped; it would save pressed_color as the normal colour.
    if (down && widget && !held_) {
        normal_color_ = widget->color;
        widget->color = pressed_color;
        held_ = true;
    } else if (!down) {
        Restore();
    }
}

void Button::OnClick() { on_click.Invoke(); }

bool Button::InvokesOnTap(std::string_view op, const std::string* arg) const { return on_click.Calls(op, arg); }

// A button hidden while held never hears its release: it must not keep the pressed colour.
void Button::OnDisable() { Restore(); }

void Button::Restore() {
    // Without a held press, normal_color_ holds nothing worth writing back.
    if (!held_) return;
    held_ = false;
    if (Widget* widget = Object()->GetComponent<Widget>()) widget->color = normal_color_;
}

}  // namespace hoshi::platform
