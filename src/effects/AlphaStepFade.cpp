/*
 * Fades a picture by a fixed step per frame. Start copies the picture's colour into the fields,
 * and from then on Update writes those fields back through Apply before stepping alfa, so a colour
 * set on the picture elsewhere is overwritten while the fade is unfinished.
 */
#include "effects/AlphaStepFade.h"

#include "platform/frame/Engine.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/SpriteWidget.h"

namespace hoshi {

void AlphaStepFade::Describe(platform::TypeBuilder<AlphaStepFade>& t) {
    t.field("isFadeOut", &AlphaStepFade::isFadeOut);
    t.field("isFadeIn", &AlphaStepFade::isFadeIn);
    t.field("isFinishDestroy", &AlphaStepFade::isFinishDestroy);
    t.field("ismyFadeEnd", &AlphaStepFade::ismyFadeEnd);
    t.field("fadechain", &AlphaStepFade::fadechain);
    t.field("speed", &AlphaStepFade::speed);
    t.op("InitFade", &AlphaStepFade::InitFade);
}

void AlphaStepFade::Start() {
    ismyFadeEnd = false;
    platform::SpriteWidget* picture = Picture();
    if (!picture) {
        platform::Debug::LogWarning(TypeName() + ": " + Object()->Path() + " has no picture to fade");
        // Marking the fade as ended stops Update from running on an object with nothing to fade.
        ismyFadeEnd = true;
        return;
    }
    red = picture->color.r;
    green = picture->color.g;
    blue = picture->color.b;
    alfa = picture->color.a;
}

void AlphaStepFade::Update() {
    if (ismyFadeEnd) return;
    Apply();
    if (isFadeOut) {
        alfa -= speed;
        if (alfa <= 0) {
            if (!fadechain) alfa = 1;
            // Set before the callback, so that a callback may call InitFade and set a direction
            // for another run without having its cleared flag overwritten. With speed 0.25 from
            // alfa 1, the picture gets 1, 0.75, 0.5 and 0.25 before this point is reached.
            ismyFadeEnd = true;
            if (onCompleteFadeOut) onCompleteFadeOut();
            if (isFinishDestroy) platform::Engine::Current().Scenes().Destroy(Object());
        }
    } else if (isFadeIn) {
        alfa += speed;
        if (alfa >= 1) {
            if (!fadechain) alfa = 0;
            ismyFadeEnd = true;
            if (onCompleteFadeIn) onCompleteFadeIn();
        }
    }
}

void AlphaStepFade::InitFade() {
    if (platform::SpriteWidget* picture = Picture()) picture->color.a = 0;
    alfa = 0;
    // Both directions are off afterwards, so Update only reapplies the clear colour until the
    // caller sets one. The speed, callbacks and isFinishDestroy are kept.
    isFadeOut = isFadeIn = ismyFadeEnd = fadechain = false;
}

void AlphaStepFade::Apply() {
    if (platform::SpriteWidget* picture = Picture()) picture->color = {red, green, blue, alfa};
}

}  // namespace hoshi
