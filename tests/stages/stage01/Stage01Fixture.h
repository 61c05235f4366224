#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/frame/Engine.h"
#include "platform/log/Debug.h"
#include "platform/ui/UiSystem.h"
#include "stages/stage01/Manager01.h"
#include "support/TestContent.h"

namespace hoshi::test {

// The shipped Stage01 scene, sound on the silent backend, run past its opening remark and
// with every view and dialogue closed again, so each test starts in the room as a player does.
class Stage01Fixture : public ::testing::Test {
protected:
    TestContent data;
    platform::Engine engine{platform::EngineOptions{RepoContent()}};
    platform::UiSystem ui_system;
    platform::SilentAudioBackend* silent = nullptr;
    std::unique_ptr<platform::Audio> audio;
    platform::CaptureSink log;
    Manager01* game = nullptr;

    Stage01Fixture();
    ~Stage01Fixture() override;

    // Loads the stage afresh and plays it to the room.
    void Reload();
    void Frames(int n);
    platform::SceneObject* Path(const std::string& path);
    bool Shown(const std::string& path);
    // How many times the cue has started on the silent backend.
    int Plays(const std::string& cue) const;

    // The frame's back button: back one level, then the controller's back hook.
    void Back();
    // Puts the item into the bar and takes it in hand, as two taps on its slot would not
    // (the second tap would look at it).
    void HoldItem(const std::string& item);
    bool InBar(const std::string& item) const;
    // The dialogue shown now: its event's name and the line index, or "" when closed.
    std::string Dialogue() const;
};

}  // namespace hoshi::test
