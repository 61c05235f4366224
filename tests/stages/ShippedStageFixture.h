#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/frame/GameManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/frame/Engine.h"
#include "platform/log/Debug.h"
#include "platform/ui/UiSystem.h"
#include "support/TestContent.h"

namespace hoshi::test {

// A shipped stage scene, sound on the silent backend, run past its opening remark and with
// every view and dialogue closed again, so each test starts where a player does. A stage's
// fixture derives from this with its scene's name and takes its controller from `stage`.
class ShippedStageFixture : public ::testing::Test {
protected:
    TestContent data;
    platform::Engine engine{platform::EngineOptions{RepoContent()}};
    platform::UiSystem ui_system;
    platform::SilentAudioBackend* silent = nullptr;
    std::unique_ptr<platform::Audio> audio;
    platform::CaptureSink log;
    GameManager* stage = nullptr;

    explicit ShippedStageFixture(std::string scene);
    ~ShippedStageFixture() override;

    // Loads the stage afresh and plays it to the first screen.
    void Reload();
    void Frames(int n);
    void Seconds(float s);
    platform::SceneObject* Path(const std::string& path);
    bool Shown(const std::string& path);
    // How many times the cue has started on the silent backend.
    int Plays(const std::string& cue) const;
    // Whether the cue's last start is still sounding (no stop of its voice since).
    bool Sounding(const std::string& cue) const;

    // The frame's back and close buttons: back one level, then the controller's back hook.
    void Back();
    // Puts the item into the bar and takes it in hand.
    void HoldItem(const std::string& item);
    bool InBar(const std::string& item) const;
    // The dialogue shown now: its event's name and the line index, or "" when closed.
    std::string Dialogue() const;
    // The zoom view on top, "" when none is open.
    std::string TopView() const;

private:
    std::string scene_;
};

}  // namespace hoshi::test
