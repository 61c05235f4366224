#pragma once
#include <string>
#include <vector>

#include "engine/dialogue/TextEvent.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace hoshi {

// Reveals dialogue lines in the text frame, one code point at a time, with the speaker's name
// plate beside them.
//
// Inline marks in a line (put there by its tags): "[w<seconds>]" … "[/w]" changes the time
// per code point between them; other marks ("[ff0000]", "[-]") go into the label at once.
// Marks never take time. At most one row reveal runs at a time; stopping it also ends the
// line reveal waiting on it.
class UI_Text : public platform::Component {
public:
    platform::Label* text_labels = nullptr;
    bool text_completed = true;  // the current line is fully shown
    std::string text_gimmic;     // the gimmick marker of the current line, "" for none
    const TextEvent* now_event = nullptr;
    platform::SceneObject* name_box = nullptr;
    platform::Label* name_labels = nullptr;

    static void Describe(platform::TypeBuilder<UI_Text>& t);

    // Reveals line `n` of `event` row by row into `label`.
    platform::Routine TextScrollShow(platform::Label* label, const TextEvent& event, int n);
    // Shows line `n` at once, without speed marks, ending a reveal that still runs.
    void TextSkipShow(platform::Label* label, const TextEvent& event, int n);

    // The line's text with "#C" replaced by the player's name and its tags applied; `skip`
    // leaves the speed tags out. Sets `text_gimmic` from a gimmick tag.
    std::string TextRebuild(const TextParameter& line, bool skip);
    static std::vector<std::string> TextLineSplit(const std::string& text);

    // Ends a reveal that still runs, leaving the label as it is.
    void StopReveal();
    // Moves the text label's edges clear of the face windows that show a portrait.
    void KeepClearOfPortraits(bool left, bool right);

private:
    // Line `n` of `event`; null, with a log line, when it or the label is missing.
    const TextParameter* LineToShow(const platform::Label* label, const TextEvent& event, int n) const;
    // An empty label heading for `full_text` (its lines are laid out for it from the first
    // code point on), the line not complete, and no reveal of an earlier line running.
    void StartLine(platform::Label& label, std::string full_text);
    platform::Routine TextScroll(platform::Label* label, std::string row);

    float default_wait = 0.02f;
    platform::RoutineHandle row_reveal;
};

}  // namespace hoshi
