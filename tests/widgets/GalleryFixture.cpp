/*
 * Builds a silent, self-contained run of the gallery scene: engine systems, preferences in a
 * temporary folder, audio without sound, and a play driver that turns script lines into input.
 * Tests open a view, play a script, then inspect components or the captured log.
 */
#include "widgets/GalleryFixture.h"

#include "app/GamePlayCommands.h"
#include "app/GesturePlayCommands.h"
#include "app/Registration.h"
#include "platform/audio/CueTable.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/prefs/PrefStore.h"
#include "platform/loading/SceneManager.h"
#include "platform/ui/Screen.h"

namespace hoshi::test {

GalleryFixture::GalleryFixture() {
    RegisterAllTypes();
    platform::Screen::Reset();
    engine.AddSystem(&input);
    engine.AddSystem(&ui_system);
    platform::PrefStore::SetDefault(platform::PrefStore::Open(data.Dir() / "prefs.sqlite"));
    audio = std::make_unique<platform::Audio>(platform::CueTable::Load(RepoContent() + "/sound/cues.json"),
                                              std::make_unique<platform::SilentAudioBackend>());
    AddGamePlayCommands(driver, engine, data.DirString());
    AddGesturePlayCommands(driver, engine, input);
    Reload();
}

GalleryFixture::~GalleryFixture() {
    audio.reset();
    platform::PrefStore::SetDefault(nullptr);
    // Both systems are declared after the engine and destroyed before it, so they are removed
    // while they still exist.
    engine.RemoveSystem(&ui_system);
    engine.RemoveSystem(&input);
    platform::Screen::Reset();
}

void GalleryFixture::Reload() {
    ASSERT_TRUE(engine.Scenes().LoadNow("WidgetGallery"));
    game = engine.Scenes().Find("GameManager")->GetComponent<GalleryManager>();
    ASSERT_NE(game, nullptr);
    // Clearing after the wait drops the start-up lines, so Marked() counts only what the test
    // causes.
    driver.Wait(5);
    log.Clear();
}

void GalleryFixture::Play(const std::string& script) {
    const PlayResult r = driver.RunText(script);
    // A failed ASSERT returns from this function only; the calling test carries on unless it
    // checks for the failure.
    ASSERT_TRUE(r) << r.message;
}

// The button carries the same name as the view it opens, so "UP_pinch" serves for both.
void GalleryFixture::Open(const std::string& view) { Play("tap Screens/Screen_00/" + view); }

// A missing object fails the test but still returns null, so callers have to check before using
// it.
platform::SceneObject* GalleryFixture::Path(const std::string& path_below_views) {
    platform::SceneObject* o = engine.Scenes().FindPath(std::string(kViews) + path_below_views);
    EXPECT_NE(o, nullptr) << "no object " << path_below_views;
    return o;
}

}  // namespace hoshi::test
