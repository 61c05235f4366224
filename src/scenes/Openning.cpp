#include "scenes/Openning.h"

#include "effects/ImageFade.h"
#include "engine/dialogue/UI_Text.h"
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
    t.field("text_frame", &Openning::text_frame);
    t.field("stage_text", &Openning::stage_text);
    t.field("text", &Openning::text);
    t.field("tapbtn", &Openning::tapbtn);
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
    t.op("TextChange", &Openning::TextChange);
}

void Openning::InitFade() {
    if (!fade) {
        Debug::LogWarning("Openning on " + Object()->Path() + " has no fade: the opening shows without its fade");
        return;
    }
    fade->Init();
    if (ImageFade* image = fade->i_fade) {
        image->SetColor({0, 0, 0, 1});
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
    for (int i = 0; i < kCards; ++i)
        if (auto* card = Entry(labeltween, i, "labeltween")) card->PlayReverse();
    Play(blackout, true, "blackout");
    co_await WaitSeconds{2};
    SetShown(opj.fastscreen, false);
    SetShown(opj.secondscreen, true);
    Play(blackout, false, "blackout");
    co_await WaitSeconds{2};
    Play(nazomoji, true, "nazomoji");
    co_await WaitSeconds{1};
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
    for (int i : {0, 2, 3, 4, 6})
        if (auto* picture = Entry(Teachertween, i, "Teachertween")) picture->PlayForward();
    co_await WaitSeconds{1};
    TextShow("オープニングセリフ", 0, true);
}

void Openning::TextShow(const std::string& text_name, int text_num, bool btnact) {
    text_pointer = text_num == -1 ? 0 : text_num;
    SetShown(text_frame, true);
    SetShown(tapbtn, true);
    for (const TextEvent& event : stage_text)
        if (event.event_name == text_name) {
            StartRoutine(LineRun(event, text_pointer, "scroll", btnact));
            return;
        }
    Debug::LogWarning("Openning: no dialogue event \"" + text_name + "\" in stage_text of " + Object()->Path());
}

// `event` lives in stage_text, which the scene never changes after it loads.
Routine Openning::LineRun(const TextEvent& event, int n, std::string mode, bool btnact) {
    if (!text || !text->text_labels) {
        Debug::LogError("Openning on " + Object()->Path() + " has no text widget with a text label");
        co_return;
    }
    if (event.IsEnd(n)) {
        text_event_check = true;
        co_return;
    }
    const TextParameter& line = event.parameters[static_cast<std::size_t>(n)];
    if (text->name_labels) {
        if (line.character == SelectCharacter::System) {
            text->name_labels->text.clear();
        } else {
            text->name_labels->text = SelectCharacterName(line.character);
            text->name_labels->color = {1, 1, 1, 1};
        }
    }
    platform::Label* label = text->text_labels;
    if (line.situation == SelectSituation::TextOnly) label->pivot = platform::Pivot::Center;
    text->now_event = &event;
    label->color = line.text_color;
    if (mode == "scroll") {
        co_await text->TextScrollShow(label, event, n);
        if (text->text_completed && btnact) text_event_check = false;
    } else {
        text->TextSkipShow(label, event, n);
    }
    if (event.IsEnd(n + 1)) text_event_check = true;
}

void Openning::TextChange() {
    if (text_event_check) {
        SetShown(text_frame, false);
        SetShown(tapbtn, false);
        text_pointer = 0;
        if (text) text->now_event = nullptr;
        return;
    }
    if (!text || !text->now_event) return;
    const bool next_line = text->text_completed;
    if (next_line) ++text_pointer;
    StartRoutine(LineRun(*text->now_event, text_pointer, next_line ? "scroll" : "skip", true));
}

void Openning::OnBtn() {
    SetShown(tapbtn, false);
    SetShown(block, true);
    SoundManager::Instance().playSE("select");
    ++talkcnt;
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
    if (talkcnt == kLastTap) co_return;
    SetShown(tapbtn, true);
    SetShown(block, false);
}

Routine Openning::EndRoutine() {
    TextChange();
    co_await WaitSeconds{1.5f};
    Play(blackout, true, "blackout");
    SoundManager::Instance().stopFadeBGM(1.5);
    co_await WaitSeconds{3};
    platform::Engine::Current().Scenes().LoadScene("Stage01");
}

}  // namespace hoshi
