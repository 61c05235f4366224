#include <gtest/gtest.h>

#include "engine/ControllerFixture.h"
#include "engine/frame/ScreenManager.h"
#include "platform/loading/SceneManager.h"
#include "stages/stage04/Manager04.h"

namespace hoshi::test {
namespace {

// Stage 3's 「次のステージへ」 leads here: "Next" from a stage-3 scene (the test stage under
// that name, while stage 3's own scene is being built) loads Stage04 with its controller, which
// starts in the classroom.
class Stage04EntryTest : public ControllerFixture {};

TEST_F(Stage04EntryTest, StageThreesNextLoadsStageFour) {
    for (const char* file : {"scenes/Stage04.json", "text/ステージ04開始.json", "text/ステージ04セリフ.json",
                             "text/アイテムゲット時St04.json", "text/アイテム説明St04.json"})
        content.Write(file, ReadRepoContent(file));
    LoadTestStage("Stage03");
    RunStart();
    ASSERT_EQ(GameEngine::StageNum(), 3);
    Manager().StartRoutine(Manager().SceneMove("Next"));
    engine.RunFor(2.5);
    ASSERT_EQ(engine.Scenes().ActiveSceneName(), "Stage04");
    EXPECT_EQ(GameEngine::StageNum(), 4);
    auto* four = Find<Manager04>("GameManager");
    ASSERT_NE(four, nullptr);
    engine.RunFor(kStartSeconds);
    EXPECT_EQ(four->screen->now_screen, 3);
}

}  // namespace
}  // namespace hoshi::test
