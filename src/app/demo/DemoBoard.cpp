/*
 * Offers two fields and two operations to scene content by name: one operation plays a cue and
 * logs its length, the other builds a label's text from an input field.
 */
#include "app/demo/DemoBoard.h"

#include <cstdio>

#include "platform/audio/Audio.h"
#include "platform/log/Debug.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace hoshi {

using namespace platform;

void DemoBoard::Describe(TypeBuilder<DemoBoard>& t) {
    t.field("name_field", &DemoBoard::name_field);
    t.field("greeting", &DemoBoard::greeting);
    t.op("PlayCue", &DemoBoard::PlayCue);
    t.op("Greet", &DemoBoard::Greet);
}

void DemoBoard::PlayCue(const std::string& cue) {
    Audio* audio = Audio::Current();
    if (!audio) {
        Debug::LogWarning("demo: no sound, so no cue " + cue);
        return;
    }
    char length[32];
    // PlayCue both starts the cue and returns its length, so it is called once.
    std::snprintf(length, sizeof length, "%.2f", audio->PlayCue(cue));
    Debug::Log("demo: cue " + cue + " (" + length + " s)");
}

void DemoBoard::Greet() {
    if (!greeting || !name_field) return;
    const std::string& name = name_field->value;
    // "Hana" gives "[ffd060]ようこそ[-]、Hanaさん"; an empty field gives the prompt instead.
    greeting->text = name.empty() ? "名前を入力してね" : "[ffd060]ようこそ[-]、" + name + "さん";
}

}  // namespace hoshi
