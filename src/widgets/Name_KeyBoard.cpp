/*
 * Saves the entered name to the preferences and then signals completion; no text is refused.
 */
#include "widgets/Name_KeyBoard.h"

#include "platform/log/Debug.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Label.h"
#include "widgets/AnswerText.h"

namespace hoshi {

void Name_KeyBoard::Describe(platform::TypeBuilder<Name_KeyBoard>& t) {
    t.base<TextAnswerInput>();
    t.field("input_label", &Name_KeyBoard::input_label);
    t.field("init_text", &Name_KeyBoard::init_text);
    t.field("Ok", &Name_KeyBoard::Ok);
    t.op("InitInput", &Name_KeyBoard::InitInput);
}

void Name_KeyBoard::InitInput() { SetLabel(input_label, ""); }

void Name_KeyBoard::TextCheck() {
    // Unset and empty differ: with no text the default name is stored, while a text of spaces
    // alone is trimmed to an empty name.
    const std::string name = input_text ? TrimAnswer(*input_text) : kNoName;
    // Saved before Ok is invoked, so whatever Ok starts can already read the new name.
    platform::PrefStore::Default().SetString(kNameKey, name);
    platform::Debug::Log("名前を保存: 「" + name + "」");
    Ok.Invoke();
}

}  // namespace hoshi
