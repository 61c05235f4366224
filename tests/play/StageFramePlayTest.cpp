#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "app/PlayDriver.h"
#include "app/Registration.h"
#include "platform/audio/Audio.h"
#include "platform/audio/CueTable.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/UiSystem.h"
#include "support/TestContent.h"

namespace hoshi {
namespace {

using namespace platform;

// The tryout of the stage frame, played from the shipped content with taps through the real
// hit tests: a blocker left up, a hidden button or a dead touch area fails the script.
TEST(StageFramePlayTest, TheTryoutPlaysFromItsStartToARetry) {
    RegisterAllTypes();
    test::TestContent data;
    PrefStore::SetDefault(PrefStore::Open(data.Dir() / "prefs.sqlite"));
    CaptureSink log;
    Engine engine(EngineOptions{test::RepoContent()});
    Input input;
    UiSystem ui;
    Audio audio(CueTable::Load(test::RepoContent() + "/sound/cues.json"), std::make_unique<SilentAudioBackend>());
    engine.AddSystem(&input);
    engine.AddSystem(&ui);
    engine.AddSystem(&audio);
    ASSERT_TRUE(engine.Scenes().LoadNow("Stage09"));

    std::ifstream in(std::string(HOSHI_SOURCE_DIR) + "/tests/play/stage_frame.play");
    std::stringstream script;
    script << in.rdbuf();
    PlayDriver driver(engine, input);
    const PlayResult result = driver.RunText(script.str());
    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_EQ(PrefStore::Default().GetString("ClearStage9"), "Clear");

    engine.Scenes().TearDownAll();
    engine.RemoveSystem(&audio);
    engine.RemoveSystem(&ui);
    engine.RemoveSystem(&input);
    PrefStore::SetDefault(nullptr);
}

}  // namespace
}  // namespace hoshi
