/*
 * Runs the ending on two counters: necnt decides what a back press does, bbbtn which caption step
 * a press on the black screen runs. BackBtnAction opens the black screens with BlackSequence(0)
 * and BlackSequence(4); OnBlackBackBtn carries on with steps 1 to 3 and, at last, ResultRoutine.
 * bbbtn is not reset between the two black screens, so the fourth press belongs to the second one.
 */
#include "scenes/NormalEndManager.h"

#include "engine/frame/Shown.h"
#include "engine/panels/UIManager.h"
#include "engine/panels/UI_Fade.h"
#include "platform/ui/TweenAlpha.h"
#include "sound/SoundManager.h"

namespace hoshi {

using platform::Routine;
using platform::TweenAlpha;
using platform::WaitSeconds;

void NormalEndManager::Describe(platform::TypeBuilder<NormalEndManager>& t) {
    t.base<StoryEndManager>();
    t.field("boynObj01", &NormalEndManager::boynObj01);
    t.field("girlnobj01", &NormalEndManager::girlnobj01);
    t.field("boynobj02", &NormalEndManager::boynobj02);
    t.field("girlnobj02", &NormalEndManager::girlnobj02);
    t.field("neobj", &NormalEndManager::neobj);
    t.field("black", &NormalEndManager::black);
    t.field("moya", &NormalEndManager::moya);
    t.field("label01", &NormalEndManager::label01);
    t.field("label02", &NormalEndManager::label02);
    t.field("label03", &NormalEndManager::label03);
    t.field("label04", &NormalEndManager::label04);
    t.field("label05", &NormalEndManager::label05);
    t.field("blackbackbtn", &NormalEndManager::blackbackbtn);
    t.field("result", &NormalEndManager::result);
    t.op("OnBlackBackBtn", &NormalEndManager::OnBlackBackBtn);
}

void NormalEndManager::BackBtnAction() {
    GameManager::BackBtnAction();
    // necnt is the section being left, so each case sets up the one after it. Outside 1 to 5 a
    // press does no more than the base class does.
    switch (necnt) {
        case 1: {
            Enter(2);
            Section(8);
            PlayOwn(boynObj01, true);
            PlayOwn(girlnobj01, true);
            SetShown(boynobj02, true);
            SetShown(girlnobj02, true);
            break;
        }
        case 2:
            Enter(3);
            PlayOwn(boynobj02, false);
            StartRoutine(ShowAfter(1.5f, 13));
            break;
        case 3:
            Enter(4);
            Play(black, true);
            StartRoutine(BlackSequence(0));
            break;
        case 4:
            Enter(5);
            Section(23);
            Play(moya, true);
            break;
        case 5:
            Enter(6);
            Play(black, true);
            StartRoutine(BlackSequence(4));
            break;
        default:
            break;
    }
}

Routine NormalEndManager::BlackSequence(int n) {
    TweenAlpha* const labels[] = {label01, label02, label03};
    switch (n) {
        case 0:
            co_await WaitSeconds{2.2f};
            SetShown(girlnobj02, false);
            Play(label01, true);
            break;
        case 1:
        case 2:
            // Step n takes away caption n and brings the next: n = 1 swaps label01 for label02, n
            // = 2 swaps label02 for label03.
            Play(labels[n - 1], false);
            co_await WaitSeconds{1};
            Play(labels[n], true);
            break;
        case 3:
            Play(label03, false);
            co_await WaitSeconds{1.5f};
            Play(black, false);
            SoundManager::Instance().stopFadeBGM(1.5);
            // Longer than the 1.5 s music fade, so the next track does not start in the middle of
            // it.
            co_await WaitSeconds{2};
            SoundManager::Instance().playBGM("bgm");
            SoundManager::Instance().playSE("bgm_insects");
            Section(16);
            // Leaves before the button is shown: the dialogue is back, and the story goes on with
            // a back press.
            co_return;
        case 4:
            // Comes from BackBtnAction, not from the button, as OnBlackBackBtn branches off when
            // bbbtn reaches 4.
            co_await WaitSeconds{3.2f};
            Play(label04, true);
            co_await WaitSeconds{1.5f};
            Play(label05, true);
            co_await WaitSeconds{1};
            break;
        default:
            break;
    }
    co_await WaitSeconds{1.2f};
    SetShown(blackbackbtn, true);
}

void NormalEndManager::OnBlackBackBtn() {
    SoundManager::Instance().playSE("select");
    ++bbbtn;
    SetShown(blackbackbtn, false);
    // Presses 1 to 3 run the step of the same number; the fourth clears the last captions and goes
    // to the result.
    if (bbbtn != 4) {
        StartRoutine(BlackSequence(bbbtn));
        return;
    }
    Play(label04, false);
    if (label05) {
        label05->duration = 1;
        label05->PlayReverse();
    }
    StartRoutine(ResultRoutine());
}

Routine NormalEndManager::ResultRoutine() {
    UI_Fade* fade = ui ? ui->fade : nullptr;
    if (fade) co_await fade->FadeOut(2);
    // The swap from black to the result happens between the two fades, so it is covered. Without a
    // fade panel it happens at once.
    if (black) SetShown(black->Object(), false);
    SetShown(result, true);
    SetShown(neobj, true);
    if (fade) co_await fade->FadeIn(3);
}

}  // namespace hoshi
