#pragma once
#include <string>
#include <string_view>

#include "platform/core/Ref.h"

namespace hoshi::platform {

// Whatever takes typed text (the UI toolkit's text field, one layer up): the window hands
// typed text and Backspace to the entry that has the keyboard focus. One entry has it at a
// time.
class TextEntry {
public:
    virtual void Type(std::string_view text) = 0;
    virtual void Backspace() = 0;
    // The input method's word in progress (kana on their way to kanji): shown, not yet typed.
    virtual void Compose(std::string_view text) = 0;
    // "" when no composition is under way.
    virtual const std::string& Composition() const = 0;

    // The entry with the focus; null when none has it or the object it belongs to has gone.
    static TextEntry* Focus();
    // Gives the focus to `entry`, which lives as long as `owner` (its component); null takes
    // it from whoever has it.
    static void SetFocus(TextEntry* entry, Tracked* owner);

protected:
    ~TextEntry() = default;
};

}  // namespace hoshi::platform
