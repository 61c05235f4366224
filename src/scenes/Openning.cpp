/*
 * Plays the opening as a chain of routines joined by button presses: StartAsync leads to OnPush,
 * whose last card change runs PictureChange, then NameEntered and ActionBtn lead to CurtainOpen,
 * and OnBtn steps the dialogue until EndRoutine loads the stage. opcnt and talkcnt hold the place
 * in the cards and in the dialogue. A press hides its own button first, and a routine shows the
 * next one when its waits are over, so the steps cannot overlap. Missing tweens are logged and
 * skipped while the timing runs on.
 */
#include "scenes/Openning.h"

#include "effects/FadeManager.h"
#include "effects/ImageFade.h"
#include "effects/myFade.h"
#include "engine/frame/Shown.h"
#include "engine/panels/UI_Fade.h"
#include "platform/frame/Engine.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TweenAlpha.h"
#include "sound/SoundManager.h"

namespace hoshi {

using platform::Debug;
using platform::Routine;
using platform::WaitSeconds;

void Openning::OpObj::Describe(platform::TypeBuilder<OpObj>& t) {
    t.field("fastscreen", &OpObj::fastscreen);
    t.field("secondscreen", &OpObj::secondscreen);
    t.field("maku", &OpObj::maku);
    t.field("nazomoji", &OpObj::nazomoji);
    t.field("manobjs", &OpObj::manobjs);
}

void Openning::Describe(platform::TypeBuilder<Openning>& t) {
    t.base<StoryDialogue>();
    t.field("pushbtn", &Openning::pushbtn);
    t.field("actionbtn", &Openning::actionbtn);
    t.field("nameentry", &Openning::nameentry);
    t.field("opj", &Openning::opj);
    t.field("blackout", &Openning::blackout);
    t.field("nazomoji", &Openning::nazomoji);
    t.field("makuopnings", &Openning::makuopnings);
    t.field("Teachertween", &Openning::Teachertween);
    t.field("labeltween", &Openning::labeltween);
    t.field("block", &Openning::block);
    t.field("fade", &Openning::fade);
    t.op("OnPush", &Openning::OnPush);
    t.op("ActionBtn", &Openning::ActionBtn);
    t.op("NameEntered", &Openning::NameEntered);
    t.op("OnBtn", &Openning::OnBtn);
}

void Openning::InitFade() {
    if (!fade) {
        Debug::LogWarning("Openning on " + Object()->Path() + " has no fade: the opening shows without its fade");
        return;
    }
    fade->Init();
    if (ImageFade* image = fade->i_fade) {
        image->SetColor({0, 0, 0, 1});
        // Start and end colours run from opaque black to clear, so the FadeIn in StartAsync
        // uncovers the scene. The colour is set to black as well, to cover the scene during the 1
        // s wait before it.
        image->start_color = {0, 0, 0, 1};
        image->end_color = {0, 0, 0, 0};
    }
}

void Openning::Awake() { InitFade(); }

void Openning::Play(platform::TweenAlpha* tween, bool forward, const char* field) {
    if (!tween) {
        Debug::Log(std::string("Openning on ") + Object()->Path() + " has no " + field + ": skipped");
        return;
    }
    tween->Play(forward);
}

platform::TweenAlpha* Openning::Entry(const std::vector<platform::TweenAlpha*>& list, int index, const char* field) {
    // A slot can be missing in two ways, a list that is too short or a null entry, and both end in
    // the log line below.
    if (index < static_cast<int>(list.size()) && list[static_cast<std::size_t>(index)])
        return list[static_cast<std::size_t>(index)];
    Debug::Log(std::string("Openning on ") + Object()->Path() + " has no " + field + "[" + std::to_string(index) +
               "]: skipped");
    return nullptr;
}

Routine Openning::StartAsync() {
    InitFade();
    co_await WaitSeconds{1};
    if (fade) co_await fade->FadeIn(3.0f);
    if (auto* card = Entry(labeltween, 0, "labeltween")) card->PlayForward();
    co_await WaitSeconds{0.7f};
    SetShown(pushbtn, true);
}

void Openning::OnPush() {
    SetShown(pushbtn, false);
    SetShown(block, true);
    SoundManager::Instance().playSE("select");
    // card is the index before this press: the first press has card 0 and brings labeltween[1],
    // the fourth has card 3 and goes on to PictureChange. Later values return without starting a
    // routine.
    const int card = opcnt++;
    if (card >= kCards - 1) return;
    if (auto* next = Entry(labeltween, card + 1, "labeltween")) next->PlayForward();
    StartRoutine(card + 1 == kCards - 1 ? PictureChange() : CardWait());
}

Routine Openning::CardWait() {
    co_await WaitSeconds{1};
    SetShown(pushbtn, true);
    SetShown(block, false);
}

Routine Openning::PictureChange() {
    // All the cards are reversed, since OnPush plays each one forward without taking the one
    // before it away.
    for (int i = 0; i < kCards; ++i)
        if (auto* card = Entry(labeltween, i, "labeltween")) card->PlayReverse();
    Blackout(true);
    // Blackout only starts the fade, so the wait has to cover its 2 s; the screens are switched
    // once the picture is black.
    co_await WaitSeconds{2};
    SetShown(opj.fastscreen, false);
    SetShown(opj.secondscreen, true);
    Blackout(false);
    co_await WaitSeconds{2};
    Play(nazomoji, true, "nazomoji");
    co_await WaitSeconds{1};
    // block has stayed up since the press in OnPush and goes only now, when the next button is
    // ready.
    SetShown(block, false);
    SetShown(nameentry ? nameentry : actionbtn, true);
}

void Openning::NameEntered() {
    SetShown(nameentry, false);
    SetShown(actionbtn, true);
}

void Openning::ActionBtn() {
    SoundManager::Instance().playSE("select");
    SetShown(actionbtn, false);
    StartRoutine(CurtainOpen());
}

Routine Openning::CurtainOpen() {
    Play(makuopnings, true, "makuopnings");
    Play(nazomoji, false, "nazomoji");
    co_await WaitSeconds{2};
    SoundManager::Instance().playBGM("bgm_op");
    // Index 5 is left out because OnBtn moves that picture during the dialogue.
    for (int i : {0, 2, 3, 4, 6})
        if (auto* picture = Entry(Teachertween, i, "Teachertween")) picture->PlayForward();
    co_await WaitSeconds{1};
    TextShow("オープニングセリフ", 0, true);
    SetShown(tapbtn, true);
}

void Openning::OnBtn() {
    SetShown(tapbtn, false);
    SetShown(block, true);
    SoundManager::Instance().playSE("select");
    ++talkcnt;
    // Picture 5 comes at tap 1, goes at tap 5 and comes again at tap 9, where it is first put back
    // to its beginning.
    if (talkcnt == 1 || talkcnt == 5 || talkcnt == 9) {
        if (auto* picture = Entry(Teachertween, 5, "Teachertween")) {
            if (talkcnt == 9) picture->ResetToBeginning();
            picture->Play(talkcnt != 5);
        }
    } else if (talkcnt == kLastTap) {
        StartRoutine(EndRoutine());
    }
    StartRoutine(TapWait());
    TextChange();
}

Routine Openning::TapWait() {
    co_await WaitSeconds{1};
    // After the last tap the button stays hidden and block stays up, so nothing can be pressed
    // while EndRoutine runs. talkcnt cannot change during the wait, as tapbtn is hidden.
    if (talkcnt == kLastTap) co_return;
    SetShown(tapbtn, true);
    SetShown(block, false);
}

Routine Openning::EndRoutine() {
    TextChange();
    co_await WaitSeconds{1.5f};
    Blackout(true);
    SoundManager::Instance().stopFadeBGM(1.5);
    // Covers both the 2 s blackout and the 1.5 s music fade. With the 1.5 s before it and the 1 s
    // after it, the load begins 4.5 s into the routine.
    co_await WaitSeconds{2};
    // The first stage is the game's heaviest load (the stage frame is read for the first time):
    // once the blackout is black the loading cover comes up with its dots, stays through the
    // load and brightens over the stage.
    FadeManager::LoadingStart();
    co_await WaitSeconds{1};
    FadeManager& cover = FadeManager::Instance();
    // Started on the cover and not on this object, because the routine has to go on over the new
    // stage after this scene has been replaced.
    cover.StartRoutine(cover.LoadLevel("Stage01", 0, kLoadCoverLifts));
}

// Each end keeps its alpha (fadechain), so the way back starts where the way in ended.
void Openning::Blackout(bool to_black) {
    if (!blackout) {
        Debug::Log("Openning on " + Object()->Path() + " has no blackout: skipped");
        return;
    }
    // One myFade serves both directions, so each call sets the two direction flags to opposite
    // values and clears the end flag left by an earlier run. It returns at once; callers wait for
    // the fade themselves.
    blackout->fadechain = true;
    blackout->isFadeIn = to_black;
    blackout->isFadeOut = !to_black;
    blackout->ismyFadeEnd = false;
}

}  // namespace hoshi
