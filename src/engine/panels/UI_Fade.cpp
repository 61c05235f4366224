/*
 * Runs a scene's full-screen fade through the image fade and touch blocker that Init looks up on
 * obj, so Init must come before the fades; a component that was not found is skipped.
 */
#include "engine/panels/UI_Fade.h"

#include "effects/ImageFade.h"
#include "engine/frame/Shown.h"
#include "platform/space/BoxCollider2D.h"
#include "platform/log/Debug.h"

namespace hoshi {

void UI_Fade::Describe(platform::TypeBuilder<UI_Fade>& t) {
    t.field("obj", &UI_Fade::obj);
    t.op("FadeReset", &UI_Fade::FadeReset);
}

void UI_Fade::Init() {
    if (!obj) {
        platform::Debug::LogWarning("UI_Fade on " + Object()->Path() + " has no obj; the scene has no fade");
        return;
    }
    SetShown(obj, true);
    i_fade = obj->GetComponent<ImageFade>();
    col2d = obj->GetComponent<platform::BoxCollider2D>();
    if (!i_fade) platform::Debug::LogWarning("fade panel " + obj->Path() + " has no ImageFade");
}

void UI_Fade::Init(float alpha) {
    Init();
    if (!i_fade) return;
    // Changes a copy of the current colour and writes it back, which is what keeps r, g and b.
    platform::Color c = i_fade->GetColor();
    c.a = alpha;
    i_fade->SetColor(c);
}

void UI_Fade::SetBlocking(bool blocking) {
    if (col2d) col2d->SetEnabled(blocking);
}

// Without an image fade the blocker goes on and off with no wait between, so a scene that lacks
// one is not held up.
platform::Routine UI_Fade::FadeIn(float time) {
    SetBlocking(true);
    if (i_fade) co_await i_fade->FadeStart(time);
    SetBlocking(false);
}

platform::Routine UI_Fade::FadeOut(float time) {
    SetBlocking(true);
    if (i_fade) co_await i_fade->FadeReverse(time);
}

void UI_Fade::FadeReset() {
    if (i_fade) i_fade->FadeReset();
}

}  // namespace hoshi
