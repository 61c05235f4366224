#pragma once
#include <memory>
#include <string>

#include "FakeServices.h"
#include "StageFixture.h"
#include "engine/frame/GameEngine.h"
#include "engine/panels/UIManager.h"
#include "engine/frame/UpscreenManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudioBackend.h"

namespace hoshi::test {

// A stage scene on the shipped frame prefab, with sound on the silent backend and the
// services replaced by fakes. Scenes have four screens (Screen_00 … Screen_03) and three
// zoom views of their own (A, B, C) besides the frame's shared ones.
class FrameFixture : public StageFixture {
protected:
    InstalledFakes fakes;
    platform::SilentAudioBackend* silent = nullptr;
    std::unique_ptr<platform::Audio> audio;

    FrameFixture();
    ~FrameFixture() override;

    // Writes and loads a stage scene called `name`. `set` is extra overrides of the frame
    // instance (R"("Managers#UIManager": {"tool": null})" takes the toolbar away). The loader
    // keeps files it has read, so a name stands for one scene in a test.
    void LoadFrameScene(const std::string& name, const std::string& set = "");
    // A scene with nothing in it, so that scene changes have somewhere to go.
    void WriteEmptyScene(const std::string& name);

    GameEngine& Game();
    UIManager& Ui() { return *Game().ui; }
    UpscreenManager& Ups() { return *Game().up_screen; }
    bool Shown(const std::string& path);
    // Starts a routine of the controller, as a button or a stage controller does.
    void Start(platform::Routine routine) { Game().StartRoutine(std::move(routine)); }

    // How many times the cue has started on the silent backend.
    int Plays(const std::string& cue) const;
    int Banner(const std::string& call) const;
};

}  // namespace hoshi::test
