#include "widgets/Scrub.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/ui/SpriteWidget.h"
#include "widgets/TouchArea.h"

namespace hoshi {

void Scrub::Describe(platform::TypeBuilder<Scrub>& t) { t.field("dummys", &Scrub::dummys); }

void Scrub::OnPress(bool down) {
    on_area_ = down;
    if (down) start_pos = platform::Input::MousePosition();
}

void Scrub::OnDrag(platform::Vec2) { dragged_ = true; }

// The fade is applied here, after the input step has told this frame's exit, so the frame
// the pointer leaves the surface on rubs nothing.
void Scrub::Update() {
    const bool rub = dragged_ && on_area_;
    dragged_ = false;
    if (!rub) return;
    const platform::Vec2 d = platform::Input::MousePosition() - start_pos;
    float k;
    if (std::abs(d.x) > kDeadZone)
        k = std::abs(d.x) * kFadePerPixel;
    else if (std::abs(d.y) > kDeadZone)
        k = std::abs(d.y) * kFadePerPixel;
    else
        return;
    platform::SpriteWidget* surface = FirstSprite(Object());
    if (!surface) return;
    surface->color.a *= 1 - std::clamp(k, 0.0f, 1.0f);
    for (platform::SpriteWidget* dummy : dummys)
        if (dummy) dummy->color.a = surface->color.a;
}

}  // namespace hoshi
