/*
 * Keeps a UTF-8 value and the label that mirrors it in step. SetValue, Type and Backspace each
 * build a new string and hand it to Changed, which stores it, redraws and fires on_change. Limits
 * count code points, while the cuts are made in bytes.
 */
#include "platform/ui/InputField.h"

#include "platform/ui/Label.h"

namespace hoshi::platform {
namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t CodePoints(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

// The byte length of the first `count` code points of `s`.
std::size_t PrefixBytes(std::string_view s, std::size_t count) {
    // Stops at a lead byte, so no character is split: for "éa" and a count of 1, i passes both
    // bytes of é and stops at 2.
    std::size_t i = 0;
    for (std::size_t seen = 0; i < s.size(); ++i) {
        if (!IsContinuation(s[i]) && seen++ == count) break;
    }
    return i;
}

}  // namespace

void InputField::Describe(TypeBuilder<InputField>& t) {
    t.field("value", &InputField::value);
    t.field("label", &InputField::label);
    t.field("character_limit", &InputField::character_limit);
    t.field("on_change", &InputField::on_change);
    t.op("SetValue", &InputField::SetValue);
}

void InputField::Start() { ShowOnLabel(); }

void InputField::ShowOnLabel() {
    if (label) label->text = value + composition_;
}

void InputField::Compose(std::string_view text) {
    composition_ = text;
    ShowOnLabel();
}

void InputField::SetValue(const std::string& text) {
    // With no limit the byte size serves, as a string never has more code points than bytes.
    const std::size_t limit = character_limit > 0 ? static_cast<std::size_t>(character_limit) : text.size();
    Changed(text.substr(0, PrefixBytes(text, limit)));
}

void InputField::Type(std::string_view text) {
    composition_.clear();
    // Redraws here because Changed returns early when the limit leaves nothing to append.
    ShowOnLabel();
    std::string next = value;
    if (character_limit > 0) {
        const std::size_t have = CodePoints(value);
        // A value already at or over the limit gets no room; the unsigned subtraction would
        // otherwise wrap.
        const std::size_t room = have < static_cast<std::size_t>(character_limit)
                                     ? static_cast<std::size_t>(character_limit) - have
                                     : 0;
        text = text.substr(0, PrefixBytes(text, room));
    }
    next.append(text);
    Changed(std::move(next));
}

void InputField::Backspace() {
    if (value.empty()) return;
    std::size_t end = value.size() - 1;
    while (end > 0 && IsContinuation(value[end])) --end;
    Changed(value.substr(0, end));
}

void InputField::Changed(std::string text) {
    if (text == value) return;
    // Stored and shown before the event, so handlers read the new value.
    value = std::move(text);
    ShowOnLabel();
    on_change.Invoke();
}

InputField* InputField::Focus() { return dynamic_cast<InputField*>(TextEntry::Focus()); }

void InputField::SetFocus(bool focused) {
    if (focused)
        TextEntry::SetFocus(this, this);
    else if (Focused())
        TextEntry::SetFocus(nullptr, nullptr);
}

void InputField::OnDisable() { SetFocus(false); }

}  // namespace hoshi::platform
