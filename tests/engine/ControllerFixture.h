#pragma once
#include <string>

#include "FrameFixture.h"
#include "app/PlayDriver.h"
#include "engine/frame/GameManager.h"
#include "engine/frame/ScreenManager.h"
#include "platform/input/Input.h"

namespace hoshi::test {

// The test stage "Stage00" (content/scenes/Stage00.json) loaded under any scene name, so that
// the name sets the stage number, with pointer input and a play driver whose taps go through
// the real hit tests.
class ControllerFixture : public FrameFixture {
protected:
    platform::Input input;
    PlayDriver driver{engine, input};

    ControllerFixture();
    ~ControllerFixture() override;

    // `controller` takes the place of the scene's Manager00 (a registered type derived from it).
    void LoadTestStage(const std::string& scene_name, const std::string& controller = "Manager00");
    // Runs the start-up sequence to its end (a little over 4.5 s).
    void RunStart() { engine.RunFor(kStartSeconds); }

    GameManager& Manager();
    ScreenManager& Screens() { return *Manager().screen; }
    int NowScreen() { return Screens().now_screen; }

    static constexpr double kStartSeconds = 4.6;
};

}  // namespace hoshi::test
