/*
 * Runs the closing scene as timed routines driven by a tap counter. StartAsync opens the dialogue,
 * LineRevealed brings the tap button up, and OnBtn counts the tap, starts whatever that count
 * calls for and advances the text. The longer routines run alongside the one-second TapWait, and
 * ResultRoutine shares `block` with it, so their delays have to be read together.
 */
#include "scenes/Ending.h"

#include "engine/frame/Shown.h"
#include "net/MainController.h"
#include "platform/device/UrlOpener.h"
#include "platform/frame/Engine.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TweenAlpha.h"
#include "sound/SoundManager.h"

namespace hoshi {

using platform::Debug;
using platform::Routine;
using platform::WaitSeconds;

void Ending::EdObj::Describe(platform::TypeBuilder<EdObj>& t) {
    t.field("fastscreen", &EdObj::fastscreen);
    t.field("secondscreen", &EdObj::secondscreen);
    t.field("thirdscreen", &EdObj::thirdscreen);
}

void Ending::Describe(platform::TypeBuilder<Ending>& t) {
    t.base<StoryDialogue>();
    t.field("edj", &Ending::edj);
    t.field("whiteout", &Ending::whiteout);
    t.field("blackout", &Ending::blackout);
    t.field("Teachertween", &Ending::Teachertween);
    t.field("WhiteWaoos", &Ending::WhiteWaoos);
    t.field("block", &Ending::block);
    t.field("result", &Ending::result);
    t.field("resultobj", &Ending::resultobj);
    t.field("resultbtn", &Ending::resultbtn);
    t.op("OnBtn", &Ending::OnBtn);
    t.op("OnHome", &Ending::OnHome);
    t.op("OnLineFriends", &Ending::OnLineFriends);
}

void Ending::Play(platform::TweenAlpha* tween, bool forward, const char* field) {
    if (!tween) {
        Debug::Log(std::string("Ending on ") + Object()->Path() + " has no " + field + ": skipped");
        return;
    }
    tween->Play(forward);
}

// The callers pass 1 and 2, so the list needs three entries for both pictures to play. Only the
// upper bound is tested: a negative index must not be passed.
platform::TweenAlpha* Ending::Teacher(int index) {
    if (index < static_cast<int>(Teachertween.size()) && Teachertween[static_cast<std::size_t>(index)])
        return Teachertween[static_cast<std::size_t>(index)];
    Debug::Log("Ending on " + Object()->Path() + " has no Teachertween[" + std::to_string(index) + "]: skipped");
    return nullptr;
}

// Read here, not in the start routine: a settings read assigned inside the coroutine's first
// step trips UBSan's reference check under GCC 12.
void Ending::Awake() { line_url = MainController::LINE_URL(); }

Routine Ending::StartAsync() {
    co_await WaitSeconds{0.5f};
    SoundManager::Instance().playBGM("sunflower");
    Play(WhiteWaoos, true, "WhiteWaoos");
    co_await WaitSeconds{1};
    SoundManager::Instance().playBGM("bgm_ed");
    TextShow(kEvent, kFirstLine, true);
}

// No other method here shows the tap button, so each tap has to wait for its line to be revealed.
void Ending::LineRevealed() { SetShown(tapbtn, true); }

void Ending::OnBtn() {
    SetShown(tapbtn, false);
    SetShown(block, true);
    SoundManager::Instance().playSE("select");
    // Counted before the comparisons, so the first tap is 1. A tap without a case, such as the
    // twelfth, only advances the text.
    ++talkcnt;
    if (talkcnt == kPictureTap) {
        SoundManager::Instance().stopFadeBGM(4);
        StartRoutine(PictureChange());
    } else if (talkcnt == kTeacherTap) {
        SoundManager::Instance().playSE("drink");
        for (int i : {1, 2})
            if (auto* picture = Teacher(i)) picture->PlayForward();
    } else if (talkcnt == kBlackoutTap) {
        Play(blackout, true, "blackout");
        for (int i : {1, 2})
            if (auto* picture = Teacher(i)) picture->PlayReverse();
    } else if (talkcnt == kResultTap) {
        StartRoutine(ResultRoutine());
    }
    StartRoutine(TapWait());
    TextChange();
    // Repeated after TextChange so that the button is hidden when the handler ends, whatever that
    // call did to it.
    SetShown(tapbtn, false);
}

Routine Ending::TapWait() {
    co_await WaitSeconds{1};
    SetShown(block, false);
}

Routine Ending::PictureChange() {
    Play(whiteout, true, "whiteout");
    TextChange();
    co_await WaitSeconds{4};
    SetShown(edj.secondscreen, false);
    SetShown(edj.thirdscreen, true);
    Play(whiteout, false, "whiteout");
    co_await WaitSeconds{2};
    SoundManager::Instance().playBGM("bgm_main");
    TextShow(kEvent, kSecondLine, true);
}

Routine Ending::ResultRoutine() {
    TextChange();
    // The blackout played on the thirteenth tap is reversed only after the pictures are swapped at
    // 6 s. Counted from the tap, the panel comes at 12 s, its content at 14.5 s, the button at
    // 16.5 s, and taps are let through at 18.5 s.
    co_await WaitSeconds{6};
    SetShown(edj.fastscreen, true);
    SetShown(edj.thirdscreen, false);
    Play(blackout, false, "blackout");
    co_await WaitSeconds{2};
    co_await WaitSeconds{4};
    SetShown(result, true);
    // The TapWait started by the same tap cleared the block after 1 s, so it cannot undo this one,
    // set 11 s later.
    SetShown(block, true);
    co_await WaitSeconds{2.5f};
    SetShown(resultobj, true);
    co_await WaitSeconds{2};
    SetShown(resultbtn, true);
    co_await WaitSeconds{2};
    SetShown(block, false);
}

void Ending::OnHome() {
    SoundManager::Instance().playSE("select");
    // Stays up until the scene changes, so that a second tap does not start HomeRoutine again.
    SetShown(block, true);
    StartRoutine(HomeRoutine());
}

Routine Ending::HomeRoutine() {
    SoundManager::Instance().stopFadeBGM(1.5);
    co_await platform::NextFrame{};
    Play(blackout, true, "blackout");
    // Leaves the blackout time to play before the scene is replaced.
    co_await WaitSeconds{2};
    platform::Engine::Current().Scenes().LoadScene("Title");
}

void Ending::OnLineFriends() {
    SoundManager::Instance().playSE("ui_arrow_back");
    platform::UrlOpener::Open(line_url);
}

}  // namespace hoshi
