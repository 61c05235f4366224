#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/dialogue/TextParameter.h"
#include "platform/reflect/TypeRegistry.h"

namespace hoshi {

// A named dialogue event: blocks of lines, each block ended by a line whose speaker is `End`.
// A block is addressed by the event name and the index of its first line. Content keeps one
// event per file, content/text/<event_name>.json, pulled into a scene's `stage_text` with
// {"$include": "text/<event_name>.json"}.
struct TextEvent {
    std::string event_name;
    bool text_log = true;  // its lines go to the back log
    std::vector<TextParameter> parameters;

    // Whether line `n` closes a block: an `End` line, or any index outside the lines.
    bool IsEnd(int n) const {
        return n < 0 || static_cast<std::size_t>(n) >= parameters.size() ||
               parameters[static_cast<std::size_t>(n)].character == SelectCharacter::End;
    }

    // What is wrong with showing the block that starts at line `n`: no such line, an event
    // with no lines, or a block that runs to the last line without an `End`. Empty when the
    // block is sound.
    std::string BlockProblem(int n) const {
        if (parameters.empty()) return "the event has no lines";
        if (n < 0 || static_cast<std::size_t>(n) >= parameters.size())
            return "there is no line " + std::to_string(n) + " (lines 0 to " + std::to_string(parameters.size() - 1) + ")";
        for (std::size_t i = static_cast<std::size_t>(n); i < parameters.size(); ++i)
            if (parameters[i].character == SelectCharacter::End) return {};
        return "the block from line " + std::to_string(n) + " has no End line; it ends after the last line";
    }

    static void Describe(platform::TypeBuilder<TextEvent>& t) {
        t.field("event_name", &TextEvent::event_name);
        t.field("text_log", &TextEvent::text_log);
        t.field("parameters", &TextEvent::parameters);
    }
};

}  // namespace hoshi
