#pragma once
#include <string>
#include <string_view>

#include "platform/input/PointerHandler.h"
#include "platform/input/TapOperations.h"
#include "platform/input/TextEntry.h"
#include "platform/reflect/EventSlot.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {

class Label;

// A text field. A click on its touch area focuses it (one field has the focus at a time);
// typed text goes to the focused field. `value` is shown on `label` (when set) and
// `on_change` is invoked after each change. `character_limit` counts code points; 0 is no
// limit. While an input method composes a word (Japanese kana on their way to kanji), the
// text being composed is shown after `value` on the label but is not part of `value`; the
// word typed at the end arrives through Type, which ends the composition.
class InputField : public Component, public PointerHandler, public TapOperations, public TextEntry {
public:
    std::string value;
    Label* label = nullptr;
    int character_limit = 0;
    EventSlot on_change;

    static void Describe(TypeBuilder<InputField>& t);

    void SetValue(const std::string& text);
    // Appends UTF-8 text, as far as the limit lets it.
    void Type(std::string_view text) override;
    // Removes the last code point.
    void Backspace() override;
    void Compose(std::string_view text) override;
    const std::string& Composition() const override { return composition_; }

    bool Focused() const { return Focus() == this; }
    void SetFocus(bool focused);
    // The field that has the focus; null when none has (or it has gone).
    static InputField* Focus();

    void OnClick() override { SetFocus(true); }
    bool InvokesOnTap(std::string_view op, const std::string* arg) const override {
        return on_change.Calls(op, arg);
    }
    void Start() override;
    void OnDisable() override;

private:
    void Changed(std::string text);
    void ShowOnLabel();

    std::string composition_;
};

}  // namespace hoshi::platform
