/*
 * Brings up a complete stage on a real engine and gives tests short ways to run frames and to read
 * what the player would see and hear. The constructor installs the UI system, a preference store
 * and the silent audio before Reload loads the scene and plays it to its starting point, and the
 * destructor takes them out again. The remaining helpers go through stage for game state and
 * through the silent backend's call log for sound.
 */
#include "stages/ShippedStageFixture.h"

#include <algorithm>

#include "app/Registration.h"
#include "engine/dialogue/TextEvent.h"
#include "engine/dialogue/UI_Text.h"
#include "engine/frame/UpscreenManager.h"
#include "engine/items/ItemManager.h"
#include "engine/panels/BtnManager.h"
#include "engine/panels/UI_Toolbar.h"
#include "engine/panels/UIManager.h"
#include "platform/audio/CueTable.h"
#include "platform/loading/SceneManager.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Screen.h"

namespace hoshi::test {

ShippedStageFixture::ShippedStageFixture(std::string scene) : scene_(std::move(scene)) {
    RegisterAllTypes();
    platform::Screen::Reset();
    engine.AddSystem(&ui_system);
    platform::PrefStore::SetDefault(platform::PrefStore::Open(data.Dir() / "prefs.sqlite"));
    auto backend = std::make_unique<platform::SilentAudioBackend>();
    silent = backend.get();
    audio = std::make_unique<platform::Audio>(platform::CueTable::Load(RepoContent() + "/sound/cues.json"),
                                              std::move(backend));
    // Voices free up as their clips end only while the toolkit runs with the frames.
    engine.AddSystem(audio.get());
    // If an ASSERT in Reload fails here, gtest skips the test body. Called from a test body,
    // Reload returns early and the test carries on.
    Reload();
}

void ShippedStageFixture::Reload() {
    ASSERT_TRUE(engine.Scenes().LoadNow(scene_));
    stage = engine.Scenes().Find("GameManager")->GetComponent<GameManager>();
    ASSERT_NE(stage, nullptr) << scene_ << " has no stage controller on GameManager";
    Seconds(6);
    stage->UpscreenClose(true);
    Frames(1);
    // Cleared last, so Plays and Sounding take no account of start-up or of closing the views.
    silent->ClearCalls();
}

ShippedStageFixture::~ShippedStageFixture() {
    // The engine holds plain addresses of both systems and is destroyed after them, so each is
    // removed before it goes.
    engine.RemoveSystem(audio.get());
    audio.reset();
    platform::PrefStore::SetDefault(nullptr);
    engine.RemoveSystem(&ui_system);
    platform::Screen::Reset();
}

void ShippedStageFixture::Frames(int n) {
    for (int i = 0; i < n; ++i) engine.StepFixed();
}

// The cast drops part frames and the extra one makes up for it: 0.5 s gives 31 frames.
void ShippedStageFixture::Seconds(float s) { Frames(static_cast<int>(s * 60) + 1); }

platform::SceneObject* ShippedStageFixture::Path(const std::string& path) {
    // The failure is not fatal and null is still returned, so callers must check, as Shown does.
    platform::SceneObject* o = engine.Scenes().FindPath(path);
    EXPECT_NE(o, nullptr) << "no object " << path;
    return o;
}

bool ShippedStageFixture::Shown(const std::string& path) {
    platform::SceneObject* o = Path(path);
    return o && o->ActiveSelf();
}

int ShippedStageFixture::Plays(const std::string& cue) const {
    // Spaces on both sides match the whole cue name, so "put" does not count a longer name
    // containing it.
    return static_cast<int>(std::count_if(silent->Calls().begin(), silent->Calls().end(), [&](const std::string& c) {
        return c.rfind("play ", 0) == 0 && c.find(" " + cue + " ") != std::string::npos;
    }));
}

bool ShippedStageFixture::Sounding(const std::string& cue) const {
    const auto& calls = silent->Calls();
    // Holds the voice of the cue's latest start: "play 3 get ..." gives "3". A "stop 3", or
    // another cue started on voice 3, empties it, so what is left at the end is still sounding.
    std::string voice;
    for (const std::string& c : calls) {
        const bool play = c.rfind("play ", 0) == 0;
        if (play && c.find(" " + cue + " ") != std::string::npos)
            voice = c.substr(5, c.find(' ', 5) - 5);
        else if (!voice.empty() && (c == "stop " + voice || (play && c.rfind("play " + voice + " ", 0) == 0)))
            voice.clear();
    }
    return !voice.empty();
}

void ShippedStageFixture::Back() {
    stage->btn->BtnBack();
    Frames(2);
}

void ShippedStageFixture::HoldItem(const std::string& item) {
    stage->ItemGet(item, true, false);
    Frames(1);
}

bool ShippedStageFixture::InBar(const std::string& item) const {
    const auto& slots = stage->item->box_state;
    return std::find(slots.begin(), slots.end(), item) != slots.end();
}

std::string ShippedStageFixture::Dialogue() const {
    const UI_Text* text = stage->ui->text;
    // A current event is not enough; the text frame must be active too, or the dialogue counts as
    // closed.
    if (!text->now_event || !stage->ui->tool->bottom.text_frame->ActiveSelf()) return "";
    return text->now_event->event_name + " " + std::to_string(stage->text_pointer);
}

std::string ShippedStageFixture::TopView() const { return stage->up_screen->isUp ? stage->up_screen->now_up() : ""; }

}  // namespace hoshi::test
