/*
 * Boots the engine with the Stage01 scene for each test and gives helpers that step it, act on it
 * and read what the player would see or hear. The constructor puts the global state, preferences
 * and silent audio in place before Reload loads the stage, and the destructor takes them down
 * again. Frames steps the engine, so effects that need a later frame show up only after it has
 * run.
 */
#include "stages/stage01/Stage01Fixture.h"

#include <algorithm>

#include "app/Registration.h"
#include "engine/panels/BtnManager.h"
#include "engine/items/ItemManager.h"
#include "engine/dialogue/TextEvent.h"
#include "engine/panels/UIManager.h"
#include "engine/dialogue/UI_Text.h"
#include "engine/panels/UI_Toolbar.h"
#include "platform/audio/CueTable.h"
#include "platform/prefs/PrefStore.h"
#include "platform/loading/SceneManager.h"
#include "platform/ui/Screen.h"

namespace hoshi::test {

Stage01Fixture::Stage01Fixture() {
    RegisterAllTypes();
    platform::Screen::Reset();
    engine.AddSystem(&ui_system);
    platform::PrefStore::SetDefault(platform::PrefStore::Open(data.Dir() / "prefs.sqlite"));
    auto backend = std::make_unique<platform::SilentAudioBackend>();
    // The raw pointer must be taken before the move below leaves backend empty; Plays reads the
    // call log through it.
    silent = backend.get();
    audio = std::make_unique<platform::Audio>(platform::CueTable::Load(RepoContent() + "/sound/cues.json"),
                                              std::move(backend));
    Reload();
}

void Stage01Fixture::Reload() {
    ASSERT_TRUE(engine.Scenes().LoadNow("Stage01"));
    game = engine.Scenes().Find("GameManager")->GetComponent<Manager01>();
    Frames(6 * 60);
    game->UpscreenClose(true);
    Frames(1);
    // Sounds from the opening are dropped here, so Plays counts from the room onwards.
    silent->ClearCalls();
}

Stage01Fixture::~Stage01Fixture() {
    audio.reset();
    platform::PrefStore::SetDefault(nullptr);
    engine.RemoveSystem(&ui_system);
    platform::Screen::Reset();
}

void Stage01Fixture::Frames(int n) {
    for (int i = 0; i < n; ++i) engine.StepFixed();
}

platform::SceneObject* Stage01Fixture::Path(const std::string& path) {
    platform::SceneObject* o = engine.Scenes().FindPath(path);
    EXPECT_NE(o, nullptr) << "no object " << path;
    return o;
}

bool Stage01Fixture::Shown(const std::string& path) {
    platform::SceneObject* o = Path(path);
    return o && o->ActiveSelf();
}

int Stage01Fixture::Plays(const std::string& cue) const {
    return static_cast<int>(std::count_if(silent->Calls().begin(), silent->Calls().end(), [&](const std::string& c) {
        // The spaces around the cue make it match as a whole word: "get" does not count a call for
        // "get2".
        return c.rfind("play ", 0) == 0 && c.find(" " + cue + " ") != std::string::npos;
    }));
}

void Stage01Fixture::Back() {
    game->btn->BtnBack();
    Frames(2);
}

void Stage01Fixture::HoldItem(const std::string& item) {
    game->ItemGet(item, true, false);
    Frames(1);
}

bool Stage01Fixture::InBar(const std::string& item) const {
    const auto& slots = game->item->box_state;
    return std::find(slots.begin(), slots.end(), item) != slots.end();
}

std::string Stage01Fixture::Dialogue() const {
    const UI_Text* text = game->ui->text;
    if (!text->now_event || !game->ui->tool->bottom.text_frame->ActiveSelf()) return "";
    return text->now_event->event_name + " " + std::to_string(game->text_pointer);
}

}  // namespace hoshi::test
