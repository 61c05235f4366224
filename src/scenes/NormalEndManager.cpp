#include "scenes/NormalEndManager.h"

#include "engine/frame/Shown.h"
#include "engine/panels/UIManager.h"
#include "engine/panels/UI_Fade.h"
#include "engine/panels/UI_Toolbar.h"
#include "platform/device/UrlOpener.h"
#include "platform/settings/Settings.h"
#include "platform/ui/TweenAlpha.h"
#include "sound/SoundManager.h"

namespace hoshi {

using platform::Routine;
using platform::TweenAlpha;
using platform::WaitSeconds;

namespace {

void Play(TweenAlpha* tween, bool forward) {
    if (!tween) return;
    if (forward) tween->PlayForward();
    else tween->PlayReverse();
}

}  // namespace

void NormalEndManager::Describe(platform::TypeBuilder<NormalEndManager>& t) {
    t.base<GameManager>();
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
    t.op("OnLineFriends", &NormalEndManager::OnLineFriends);
}

Routine NormalEndManager::StartAsync() {
    co_await GameManager::StartAsync();
    line_url = platform::Settings::GetString("social.line");
    if (UI_Toolbar* tool = Tool("the normal ending's toolbar")) {
        SetShown(tool->top.obj, false);
        // A story scene's start fades no bar in, and the talk's frame is in the bottom one.
        SetShown(tool->bottom.obj, true);
        SetShown(tool->action.obj, true);
        SetShown(tool->move.obj, false);
    }
    co_await WaitSeconds{0.01f};
    ++necnt;
    Section(0);
    SoundManager::Instance().playBGM("end");
}

void NormalEndManager::Section(int line) {
    UpscreenShow("Up_Text", "upscreen", false);
    TextShow(kEvent, line, true);
}

void NormalEndManager::Enter(int section) {
    necnt = section;
    if (UI_Toolbar* tool = Tool("the normal ending's toolbar")) SetShown(tool->move.obj, false);
}

void NormalEndManager::BackBtnAction() {
    GameManager::BackBtnAction();
    switch (necnt) {
        case 1: {
            Enter(2);
            Section(8);
            // The first pictures carry their alpha tweens on the objects themselves.
            for (platform::SceneObject* first : {boynObj01, girlnobj01})
                if (first) Play(first->GetComponent<TweenAlpha>(), true);
            SetShown(boynobj02, true);
            SetShown(girlnobj02, true);
            break;
        }
        case 2:
            Enter(3);
            if (boynobj02) Play(boynobj02->GetComponent<TweenAlpha>(), false);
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

Routine NormalEndManager::ShowAfter(float seconds, int line) {
    co_await WaitSeconds{seconds};
    Section(line);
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
            Play(labels[n - 1], false);
            co_await WaitSeconds{1};
            Play(labels[n], true);
            break;
        case 3:
            Play(label03, false);
            co_await WaitSeconds{1.5f};
            Play(black, false);
            SoundManager::Instance().stopFadeBGM(1.5);
            co_await WaitSeconds{2};
            SoundManager::Instance().playBGM("bgm");
            SoundManager::Instance().playSE("bgm_insects");
            Section(16);
            co_return;
        case 4:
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
    if (black) SetShown(black->Object(), false);
    SetShown(result, true);
    SetShown(neobj, true);
    if (fade) co_await fade->FadeIn(3);
}

void NormalEndManager::OnLineFriends() { platform::UrlOpener::Open(line_url); }

}  // namespace hoshi
