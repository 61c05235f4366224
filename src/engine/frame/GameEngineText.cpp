// GameEngine's dialogue operations: opening a block, advancing it, showing one line with its
// speaker and portraits, and the back log.
#include "engine/panels/BtnManager.h"
#include "engine/frame/GameEngine.h"
#include "engine/frame/Shown.h"
#include "engine/panels/UIManager.h"
#include "engine/panels/UI_BackLog.h"
#include "engine/dialogue/UI_Character.h"
#include "engine/dialogue/UI_Text.h"
#include "engine/panels/UI_Toolbar.h"
#include "engine/frame/UpscreenManager.h"
#include "platform/log/Debug.h"

#include <cmath>

namespace hoshi {

using platform::Debug;
using platform::Routine;

namespace {

// A line of the right-hand speaker: the name plate goes to that side.
bool SpeaksFromTheRight(SelectSituation situation) {
    return situation == SelectSituation::Single_Right || situation == SelectSituation::Multi_Right;
}

}  // namespace

const TextEvent* GameEngine::FindTextEvent(const std::string& text_name) const {
    for (const TextEvent& event : stage_text)
        if (event.event_name == text_name) return &event;
    return nullptr;
}

void GameEngine::TextShow(const std::string& text_name, int text_num, bool btnact) {
    const TextEvent* event = FindTextEvent(text_name);
    if (!event) {
        Debug::LogWarning("TextShow: no dialogue event \"" + text_name + "\" in stage_text of " + Object()->Path());
        return;
    }
    if (!ui || !ui->text || !ui->text->text_labels) {
        Debug::LogError("TextShow: GameEngine on " + Object()->Path() + " has no UIManager.text with a text label");
        return;
    }
    const int first = text_num == -1 ? 0 : text_num;
    if (const std::string problem = event->BlockProblem(first); !problem.empty()) {
        Debug::LogWarning("TextShow: dialogue event \"" + text_name + "\", line " + std::to_string(first) + ": " +
                          problem);
        if (first < 0 || static_cast<std::size_t>(first) >= event->parameters.size()) return;
    }
    text_pointer = first;
    if (btn) btn->item_limiter = true;
    if (UI_Toolbar* tool = Tool("TextShow's text frame")) {
        SetShown(tool->bottom.text_frame, true);
        tool->ChangeBtnAction("tap");
    }
    ShowUpscreenBlocker(true);
    StartRoutine(TextRun(*event, text_pointer, "scroll", btnact));
}

void GameEngine::TextChange() {
    UI_Text* text = ui ? ui->text : nullptr;
    if (!text || !text->now_event) return;
    if (text->text_completed) {
        ++text_pointer;
        StartRoutine(TextRun(*text->now_event, text_pointer, "scroll", true));
    } else {
        StartRoutine(TextRun(*text->now_event, text_pointer, "skip", true));
    }
}

// The block is over: the player may close the dialogue, and the item slots react again.
void GameEngine::TextBlockEnd() {
    ShowUpscreenBlocker(false);
    if (UI_Toolbar* tool = Tool("the dialogue's close button")) tool->ChangeBtnAction("close");
    if (btn) btn->item_limiter = false;
}

// `event` lives in stage_text, which the scene never changes after it loads.
Routine GameEngine::TextRun(const TextEvent& event, int n, std::string mode, bool /*btnact*/) {
    UI_Text* text = ui->text;
    if (event.IsEnd(n)) {
        TextBlockEnd();
        co_return;
    }
    const TextParameter& line = event.parameters[static_cast<std::size_t>(n)];
    TextCharacter(line.character, line.situation, line.charaface);
    text->now_event = &event;
    platform::Label* label = text->text_labels;
    label->color = line.text_color;
    if (mode == "scroll") {
        TextLog(event, n);
        co_await text->TextScrollShow(label, event, n);
    } else {
        text->TextSkipShow(label, event, n);
    }
    if (event.IsEnd(n + 1)) TextBlockEnd();
}

// The portrait rule: a portrait shows only while a line of its speaker is up. A line of one
// speaker ("Single_") shows that speaker alone; a "Multi_" line keeps the other side's
// portrait (two speaking in turn); a System line shows none. The text label keeps clear of
// the face windows in use, and the name plate stands on the speaker's side.
void GameEngine::TextCharacter(SelectCharacter speaker, SelectSituation situation, SelectCharaFace face) {
    UI_Text* text = ui->text;
    const bool system = speaker == SelectCharacter::System;
    SetShown(text->name_box, !system);
    if (text->name_labels) {
        text->name_labels->text = system ? std::string() : SelectCharacterName(speaker);
        text->name_labels->color = platform::Color{1, 1, 1, 1};
    }
    if (text->name_box && !system) {
        const float side = std::abs(text->name_box->position.x);
        text->name_box->position.x = SpeaksFromTheRight(situation) ? side : -side;
    }
    platform::Label* label = text->text_labels;
    label->pivot = situation == SelectSituation::TextOnly ? platform::Pivot::Center : platform::Pivot::Left;
    UI_Character* chara = ui->chara;
    if (!chara) {
        Debug::Log("no UIManager.chara in this scene: portraits skipped");
        return;
    }
    if (system) {
        chara->CharacterHide("all");
    } else {
        switch (situation) {
            case SelectSituation::Single_Left:
                chara->CharacterHide("all");
                chara->CharacterShow(speaker, "Left");
                chara->CharaFaceChange(speaker, face, "Left");
                break;
            case SelectSituation::Single_Right:
                chara->CharacterHide("all");
                chara->CharacterShow(speaker, "Right");
                break;
            case SelectSituation::Single_Center:
                chara->CharacterHide("all");
                chara->CharacterShow(speaker, "Center");
                break;
            case SelectSituation::Multi_Left:
                chara->CharacterHide("left");
                chara->CharacterShow(speaker, "Left");
                chara->CharaFaceChange(speaker, face, "Left");
                break;
            case SelectSituation::Multi_Right:
                chara->CharacterHide("right");
                chara->CharacterShow(speaker, "Right");
                break;
            case SelectSituation::Multi_Center:
                chara->CharacterHide("center");
                chara->CharacterShow(speaker, "Center");
                break;
            case SelectSituation::TextOnly:
                break;
        }
    }
    text->KeepClearOfPortraits(chara->LeftSideShown(), chara->RightSideShown());
}

// Each line of a logged event goes to the back log once, when it starts to show.
void GameEngine::TextLog(const TextEvent& event, int n) {
    if (!event.text_log || !ui->log) return;
    const TextParameter& line = event.parameters[static_cast<std::size_t>(n)];
    std::string entry;
    if (line.character != SelectCharacter::System)
        entry = (ui->chara ? ui->chara->CharacterName(line.character) : std::string()) + ":";
    ui->log->Append(entry + ui->text->TextRebuild(line, true));
}

}  // namespace hoshi
