#pragma once
#include <string>
#include <vector>

#include "engine/dialogue/TextEvent.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi {

class UI_Text;

// The dialogue of the story scenes that have no stage frame (the opening, the ending): the
// same records and text widget as a stage's dialogue, but no portraits, a tap button of the
// scene's own, and a tap after the block's last line closes the frame.
//
// The line runner reads the line after the one it shows: when that is the block's `End` (or
// past the event's last line) `text_event_check` goes up and the next TextChange closes.
// The speaker's name plate is the text widget's `name_box`, hidden for `System` lines.
class StoryDialogue : public platform::Component {
public:
    platform::SceneObject* text_frame = nullptr;
    std::vector<TextEvent> stage_text;
    UI_Text* text = nullptr;
    platform::SceneObject* tapbtn = nullptr;

    bool text_event_check = false;  // the block's last line is on screen
    int text_pointer = 0;

    static void Describe(platform::TypeBuilder<StoryDialogue>& t);

    // Opens the event's block at `text_num` (-1 is 0). An unknown event leaves the frame
    // shown and empty, with a log line.
    void TextShow(const std::string& text_name, int text_num, bool btnact);
    // Completes the line being revealed, shows the next one, or after the last line closes
    // the frame.
    void TextChange();

protected:
    // A line finished revealing in a block opened with `btnact`.
    virtual void LineRevealed() {}

private:
    platform::Routine LineRun(const TextEvent& event, int n, std::string mode, bool btnact);
};

}  // namespace hoshi
