/*
 * Runs the title from black to usable buttons and out to the next scene. Awake blackens the fade
 * panel, StartAsync fades it in and reveals logo and buttons in turn, and lowers `block` last. The
 * start, select and ending buttons all go through SceneMove, which raises `block` again before the
 * screen change. Closing the apps panel replays the reveals without the fade. The saved clear of
 * stage 8 decides on the extras and on which sound is stopped.
 */
#include "scenes/TitleManager.h"

#include "effects/CameraFade.h"
#include "effects/ImageFade.h"
#include "engine/frame/Shown.h"
#include "engine/panels/UI_Fade.h"
#include "engine/ports/AdDataUtilityPort.h"
#include "net/MainController.h"
#include "platform/device/UrlOpener.h"
#include "platform/frame/Engine.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/TweenAlpha.h"
#include "scenes/EarnedEnding.h"
#include "scenes/KelPackage_.h"
#include "scenes/SceneTarget.h"
#include "sound/SoundManager.h"

namespace hoshi {

using platform::Debug;
using platform::Routine;
using platform::WaitSeconds;

void TitleManager::Describe(platform::TypeBuilder<TitleManager>& t) {
    t.field("fade", &TitleManager::fade);
    t.field("kelpackage", &TitleManager::kelpackage);
    t.field("block", &TitleManager::block);
    t.field("titles", &TitleManager::titles);
    t.field("btns", &TitleManager::btns);
    t.field("titleundersmoke", &TitleManager::titleundersmoke);
    t.field("gameclear", &TitleManager::gameclear);
    t.field("endingbtn", &TitleManager::endingbtn);
    t.op("OnStartBtn", &TitleManager::OnStartBtn);
    t.op("OnSelectBtn", &TitleManager::OnSelectBtn);
    t.op("OnEndingBtn", &TitleManager::OnEndingBtn);
    t.op("SceneMove", &TitleManager::SceneMove);
    t.op("OnKelPackageClose", &TitleManager::OnKelPackageClose);
    t.op("OnPrivacy", &TitleManager::OnPrivacy);
}

// The value must be exactly "Clear": a missing key or another value leaves the title uncleared.
bool TitleManager::GameCleared() { return platform::PrefStore::Default().GetString("ClearStage8") == "Clear"; }

void TitleManager::Awake() {
    if (!fade) {
        Debug::LogWarning("TitleManager on " + Object()->Path() + " has no fade: the title shows without its fade");
        return;
    }
    // Init comes before i_fade is looked at; the panel may still have no image, and then the
    // colour is not set.
    fade->Init();
    if (fade->i_fade) fade->i_fade->SetColor({0, 0, 0, 1});
}

// `field` serves only the log line. A missing tween costs its own reveal and nothing else, so the
// caller's waits and the lowering of `block` still follow.
void TitleManager::Reveal(platform::TweenAlpha* tween, const char* field) {
    if (tween) {
        tween->PlayForward();
        return;
    }
    Debug::Log(std::string("TitleManager on ") + Object()->Path() + " has no " + field + ": its reveal skipped");
}

Routine TitleManager::StartAsync() {
    // Read once, so the cleared mark, the ending button and the decoration agree for the whole
    // start.
    const bool cleared = GameCleared();
    if (cleared) {
        if (gameclear) SetShown(gameclear, true);
        else Debug::Log("TitleManager on " + Object()->Path() + " has no gameclear: the cleared mark skipped");
        SetShown(endingbtn, true);
    }
    co_await platform::NextFrame{};
    // The refresh runs beside the title, which never waits for it: on a stalled network
    // waiting would leave the title black for good.
    StartRoutine(AdDataUtilityPort::Current().IDataDeserialize());
    // Awaited, so music and logo begin on a visible title; without a fade panel they begin at
    // once. The buttons follow 1.2 s after the logo, about 4.2 s after a 3 s fade-in began.
    if (fade) co_await fade->FadeIn(kFadeInSeconds);
    SoundManager::Instance().playBGM("bgm_title");
    Reveal(titles, "titles");
    if (cleared) Reveal(titleundersmoke, "titleundersmoke");
    co_await WaitSeconds{kButtonsAfter};
    Reveal(btns, "btns");
    // Lowered last, so no button takes a tap before its reveal has begun.
    SetShown(block, false);
}

void TitleManager::OnStartBtn() { StartRoutine(SceneMove("Openning")); }

void TitleManager::OnSelectBtn() { StartRoutine(SceneMove("Select")); }

void TitleManager::OnEndingBtn() {
    const std::string ending = EarnedEnding::Scene();
    // An empty name means no ending is earned; stopping here keeps SceneMove from being asked for
    // a scene without a name.
    if (ending.empty()) {
        Debug::LogWarning("TitleManager: no ending earned yet (stage 8 not cleared); the player stays on the title");
        return;
    }
    StartRoutine(SceneMove(ending));
}

Routine TitleManager::SceneMove(std::string scene_name) {
    // Checked before anything changes: a refused name leaves the buttons usable, the sound playing
    // and the setting unwritten.
    if (!LeadsToScene("TitleManager", scene_name, {"Title", "Select", "Openning", EarnedEnding::Normal, EarnedEnding::True})) co_return;
    // Raised before the sounds and the screen change, so a second tap cannot start another move.
    SetShown(block, true);
    // The sound manager fades only the music; the waves stop at once.
    if (GameCleared())
        SoundManager::Instance().stopFadeBGM(1.5);
    else
        SoundManager::Instance().stopSE("wave");
    platform::PrefStore::Default().SetString("初回起動", "起動");
    SoundManager::Instance().playSE("select");
    CameraFade::TransToScene(kLeaveSeconds, scene_name);
    co_return;
}

void TitleManager::OnKelPackageClose() {
    SoundManager::Instance().playSE("select");
    SoundManager::Instance().playBGM("bgm_title");
    StartRoutine(RevealAgain());
}

// Runs on its own after the music restarts: logo after 1 s, buttons at 2.2 s, and `block` lowered
// at 3.4 s, one kButtonsAfter later than in the first start. The clear is read afresh here.
Routine TitleManager::RevealAgain() {
    co_await WaitSeconds{1};
    Reveal(titles, "titles");
    if (GameCleared()) Reveal(titleundersmoke, "titleundersmoke");
    co_await WaitSeconds{kButtonsAfter};
    Reveal(btns, "btns");
    co_await WaitSeconds{kButtonsAfter};
    SetShown(block, false);
}

void TitleManager::OnPrivacy() {
    SoundManager::Instance().playSE("select");
    const std::string address = MainController::PRIVASY_URL();
    if (address.empty()) {
        Debug::LogWarning("TitleManager: the setting app.privacy_url is empty; no page to open");
        return;
    }
    platform::UrlOpener::Open(address);
}

}  // namespace hoshi
