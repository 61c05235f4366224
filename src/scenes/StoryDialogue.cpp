/*
 * Runs the talk line by line. TextShow finds an event by name and starts LineRun on one of its
 * lines; LineRun sets the name plate and label, reveals the text and looks one line ahead;
 * TextChange, the tap, finishes that line, starts the next or closes the frame. Runs and taps
 * share text_pointer, text_event_check and the widget's now_event and text_completed.
 */
#include "scenes/StoryDialogue.h"

#include "engine/dialogue/UI_Text.h"
#include "engine/frame/Shown.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"

namespace hoshi {

using platform::Debug;
using platform::Routine;

void StoryDialogue::Describe(platform::TypeBuilder<StoryDialogue>& t) {
    t.field("text_frame", &StoryDialogue::text_frame);
    t.field("stage_text", &StoryDialogue::stage_text);
    t.field("text", &StoryDialogue::text);
    t.field("tapbtn", &StoryDialogue::tapbtn);
    t.op("TextChange", &StoryDialogue::TextChange);
}

void StoryDialogue::TextShow(const std::string& text_name, int text_num, bool btnact) {
    text_pointer = text_num == -1 ? 0 : text_num;
    SetShown(text_frame, true);
    // The first record with the name wins; a later duplicate in stage_text is not reached.
    for (const TextEvent& event : stage_text)
        if (event.event_name == text_name) {
            StartRoutine(LineRun(event, text_pointer, "scroll", btnact));
            return;
        }
    Debug::LogWarning(Object()->Path() + ": no dialogue event \"" + text_name + "\" in stage_text");
}

// `event` lives in stage_text, which the scene never changes after it loads.
Routine StoryDialogue::LineRun(const TextEvent& event, int n, std::string mode, bool btnact) {
    if (!text || !text->text_labels) {
        Debug::LogError("the dialogue on " + Object()->Path() + " has no text widget with a text label");
        co_return;
    }
    // Catches a block opened on its own end, so parameters is not read at n and the next tap
    // closes the frame.
    if (event.IsEnd(n)) {
        text_event_check = true;
        co_return;
    }
    const TextParameter& line = event.parameters[static_cast<std::size_t>(n)];
    const bool system = line.character == SelectCharacter::System;
    SetShown(text->name_box, !system);
    if (text->name_labels) {
        if (system) {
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
        if (text->text_completed && btnact) {
            // Lowered before the look-ahead at the end of this run, which raises it again when
            // line n is the last; in the other order the last line would lose its closing tap.
            text_event_check = false;
            LineRevealed();
        }
    } else {
        text->TextSkipShow(label, event, n);
    }
    if (event.IsEnd(n + 1)) text_event_check = true;
}

void StoryDialogue::TextChange() {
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

}  // namespace hoshi
