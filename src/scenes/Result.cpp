/*
 * Reveals the ending's closing screen in timed steps, then waits for a button. block covers the
 * buttons until StartAsync finishes and is put back by HomeRoutine, which keeps further taps away
 * while the scene fades out.
 */
#include "scenes/Result.h"

#include "engine/frame/Shown.h"
#include "platform/device/UrlOpener.h"
#include "platform/frame/Engine.h"
#include "platform/settings/Settings.h"
#include "platform/ui/TweenAlpha.h"
#include "sound/SoundManager.h"

namespace hoshi {

using platform::Routine;
using platform::WaitSeconds;

void Result::Describe(platform::TypeBuilder<Result>& t) {
    t.field("fade", &Result::fade);
    t.field("block", &Result::block);
    t.field("text", &Result::text);
    t.field("btns", &Result::btns);
    t.op("OnHome", &Result::OnHome);
    t.op("OnLineFriends", &Result::OnLineFriends);
    t.op("OnTamaribe", &Result::OnTamaribe);
}

Routine Result::StartAsync() {
    // Read once at the start and kept for OnLineFriends; the other link is read from the settings
    // at each press.
    line_url = platform::Settings::GetString("social.line");
    co_await WaitSeconds{2};
    if (fade) fade->PlayForward();
    co_await WaitSeconds{3};
    SetShown(text, true);
    co_await WaitSeconds{2};
    SetShown(btns, true);
    co_await WaitSeconds{1.2f};
    SetShown(block, false);
}

void Result::OnHome() {
    SoundManager::Instance().playSE("select");
    StartRoutine(HomeRoutine());
}

Routine Result::HomeRoutine() {
    if (fade) {
        // Changed only for the way out; the reveal in StartAsync uses the duration the tween came
        // with. The 3 s wait below outlasts these 2 s, so the title loads after the fade.
        fade->duration = 2;
        fade->PlayReverse();
    }
    SetShown(block, true);
    co_await WaitSeconds{3};
    platform::Engine::Current().Scenes().LoadScene("Title");
}

void Result::OnLineFriends() { platform::UrlOpener::Open(line_url); }

void Result::OnTamaribe() {
    SoundManager::Instance().playSE("select");
    platform::UrlOpener::Open(platform::Settings::GetString("links.other_game"));
}

}  // namespace hoshi
