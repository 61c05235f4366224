/*
 * Shakes an object by looping a position tween between its resting place and an offset from it.
 * Init supplies the tween and the resting place, which ShakeStart then uses as the start of each
 * pass.
 */
#include "effects/ShakeScreen.h"

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TweenPosition.h"

namespace hoshi {

void ShakeScreen::Describe(platform::TypeBuilder<ShakeScreen>& t) {
    t.field("tween", &ShakeScreen::tween);
    t.field("shake_position", &ShakeScreen::shake_position);
    t.op("Init", &ShakeScreen::Init);
    t.op("Shake", &ShakeScreen::Shake);
}

void ShakeScreen::Init() {
    if (!tween) tween = Object()->GetComponent<platform::TweenPosition>();
    if (!tween) {
        tween = Object()->AddComponent<platform::TweenPosition>();
        tween->SetEnabled(false);  // an enabled tween plays at once
    }
    // Calling Init in the middle of a shake would record a displaced position as the resting
    // place.
    init_position = Object()->position;
}

platform::Routine ShakeScreen::ShakeStart(float time, float speed) {
    if (!tween) Init();
    tween->from = init_position;
    tween->to = init_position + shake_position;
    tween->duration = speed;
    tween->style = platform::TweenStyle::Loop;
    tween->ResetToBeginning();
    tween->PlayForward();
    tween->SetEnabled(true);
    // The small margin keeps rounding in the summed frame times from costing an extra frame.
    for (float elapsed = 0; elapsed < time - 0.001f;) {
        co_await platform::NextFrame{};
        elapsed += platform::Time::deltaTime;
    }
    // Without the loop style the tween stops at the end of its pass, which the wait below detects.
    tween->style = platform::TweenStyle::Once;
    while (tween->Enabled()) co_await platform::NextFrame{};
}

void ShakeScreen::Shake() { StartRoutine(ShakeStart(1, 0.05f)); }

}  // namespace hoshi
