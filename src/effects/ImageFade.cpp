/*
 * Fades an image between `start_color` and `end_color` by driving a TweenColor. Awake finds the
 * image and the tween, and both fade directions go through Fade, which sets up the tween and then
 * waits out the duration. The colour steps are left to the tween; SetColor and FadeReset write to
 * the image directly.
 */
#include "effects/ImageFade.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Sprite2D.h"
#include "platform/ui/TweenColor.h"
#include "platform/ui/UISprite.h"

namespace hoshi {

using platform::Color;
using platform::Routine;

void ImageFade::Describe(platform::TypeBuilder<ImageFade>& t) {
    t.field("engine_sprite", &ImageFade::engine_sprite);
    t.field("kit_sprite", &ImageFade::kit_sprite);
    t.field("kit_2dsprite", &ImageFade::kit_2dsprite);
    t.field("tween", &ImageFade::tween);
    t.field("start_color", &ImageFade::start_color);
    t.field("end_color", &ImageFade::end_color);
    t.op("FadeStart", &ImageFade::FadeStart);
    t.op("FadeReverse", &ImageFade::FadeReverse);
    t.op("FadeReset", &ImageFade::FadeReset);
}

void ImageFade::Awake() {
    platform::SceneObject* self = Object();
    if (!tween) tween = self->GetComponent<platform::TweenColor>();
    if (!tween) {
        tween = self->AddComponent<platform::TweenColor>();
        // An enabled tween plays; this one waits for the first fade.
        tween->SetEnabled(false);
    }
    // Only the first kind found is stored, and pointers already set for the other kinds are kept.
    if (auto* s = self->GetComponent<platform::Sprite>())
        engine_sprite = s;
    else if (auto* k = self->GetComponent<platform::UISprite>())
        kit_sprite = k;
    else if (auto* k2 = self->GetComponent<platform::Sprite2D>())
        kit_2dsprite = k2;
}

// With several images set, the first in this order answers, and SetColor follows the same order.
// With none, the result is opaque white.
Color ImageFade::GetColor() const {
    if (engine_sprite) return engine_sprite->color;
    if (kit_2dsprite) return kit_2dsprite->color;
    if (kit_sprite) return kit_sprite->color;
    return {1, 1, 1, 1};
}

void ImageFade::SetColor(Color color) {
    if (engine_sprite)
        engine_sprite->color = color;
    else if (kit_2dsprite)
        kit_2dsprite->color = color;
    else if (kit_sprite)
        kit_sprite->color = color;
}

Routine ImageFade::FadeStart(float time) { return Fade(start_color, end_color, time); }

// Swaps the two ends and still plays forward, so Fade needs no direction.
Routine ImageFade::FadeReverse(float time) { return Fade(end_color, start_color, time); }

// Goes to opaque white, not to `start_color`, and leaves the tween as it is.
void ImageFade::FadeReset() {
    const Color white{1, 1, 1, 1};
    if (engine_sprite)
        engine_sprite->color = white;
    else if (kit_sprite)
        kit_sprite->color = white;
    else if (kit_2dsprite)
        kit_2dsprite->color = white;
}

// The ends are replaced before the rewind, so a repeated fade starts from the new `from`. The wait
// is timed separately from the tween: a caller that awaits this resumes after `time` seconds even
// when there is no tween.
Routine ImageFade::Fade(Color from, Color to, float time) {
    if (tween) {
        tween->from = from;
        tween->to = to;
        tween->duration = time;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    co_await platform::WaitSeconds{time};
}

}  // namespace hoshi
