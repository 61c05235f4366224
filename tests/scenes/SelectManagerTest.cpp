#include <gtest/gtest.h>

#include <set>

#include "effects/CameraFade.h"
#include "effects/ImageFade.h"
#include "engine/panels/UI_Fade.h"
#include "platform/space/BoxCollider2D.h"
#include "platform/ui/Sprite2D.h"
#include "scenes/FrontFixture.h"
#include "scenes/SelectManager.h"

namespace hoshi::test {
namespace {

using namespace platform;

class SelectManagerTest : public FrontFixture {
protected:
    SelectManager& Select() { return *Find<SelectManager>("SelectManager"); }
    std::string Button(int stage) { return "UI Root/Stages/Stage0" + std::to_string(stage); }
    bool Open(int stage) {
        const bool touchable = Find<BoxCollider2D>(Button(stage))->Enabled();
        const bool white = Find<Sprite2D>(Button(stage))->color == Color{1, 1, 1, 1};
        EXPECT_EQ(touchable, white) << "stage " << stage << ": the picture and the touch area disagree";
        return touchable;
    }
    bool Marked(int stage) { return Shown(Button(stage) + "/Clear"); }
};

// Which buttons open and which marks show, from the saved clear keys alone (their values do
// not count): stage n + 1 opens with the key of stage n, stage 1 always.
TEST_F(SelectManagerTest, SavedClearsOpenButtonsAndShowMarks) {
    struct Case {
        std::set<int> saved;
        std::set<int> open;
    };
    const Case cases[] = {{{}, {1}}, {{3}, {1, 4}}, {{8}, {1}}, {{1, 2}, {1, 2, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.saved));
        PrefStore::Default().DeleteAll();
        for (int stage : c.saved) PrefStore::Default().SetString("ClearStage" + std::to_string(stage), stage == 2 ? "x" : "Clear");
        LoadRepoScene("Select");
        Frames(1);
        for (int stage = 1; stage <= SelectManager::kStages; ++stage) {
            EXPECT_EQ(Open(stage), c.open.count(stage) == 1) << "stage " << stage;
            EXPECT_EQ(Marked(stage), c.saved.count(stage) == 1) << "stage " << stage;
        }
        Frames(3);
        EXPECT_TRUE(Sounding("bgm_title"));
    }
}

// The first press wins, whatever is pressed in between: the cover closes over kLeaveSeconds
// and the scene loads under it, then the cover lifts over the stage.
TEST_F(SelectManagerTest, ASecondPressIsIgnoredAndTheLoadComesUnderTheCover) {
    for (const char* name : {"Stage01", "Title"}) WriteEmptyScene(name);
    LoadRepoScene("Select");
    Frames(1);
    Select().OnStageBtn(Path(Button(1)));
    EXPECT_TRUE(Select().btn_limiter);
    EXPECT_TRUE(CameraFade::IsActive);
    Select().OnHomeBtn();
    engine.RunFor(SelectManager::kLeaveSeconds / 2);
    Select().OnStageBtn(Path(Button(1)));
    engine.RunFor(SelectManager::kLeaveSeconds / 2 - 0.1);
    EXPECT_EQ(loads, 0);
    EXPECT_GT(CameraFade::Instance().Alpha(), 0.9);
    engine.RunFor(0.15);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Scene(), "Stage01");
    EXPECT_EQ(Plays("select"), 1);
    engine.RunFor(1 + SelectManager::kLeaveSeconds);
    EXPECT_FALSE(CameraFade::IsActive);
}

// An open stage whose scene is not built yet: a log line, no fade, no guard; home still works.
TEST_F(SelectManagerTest, AStageNotBuiltYetLeavesTheSelectUsable) {
    WriteEmptyScene("Title");
    PrefStore::Default().SetString("ClearStage1", "Clear");
    LoadRepoScene("Select");
    engine.RunFor(1.1);
    ASSERT_TRUE(Open(2));
    Select().OnStageBtn(Path(Button(2)));
    EXPECT_FALSE(Select().btn_limiter);
    EXPECT_TRUE(log.Contains("SelectManager: \"Stage02\" is a scene the game does not have; the player stays in Select"));
    engine.RunFor(0.5);
    EXPECT_FLOAT_EQ(Select().fade->i_fade->GetColor().a, 0);
    EXPECT_FALSE(CameraFade::IsActive);
    EXPECT_EQ(Plays("select"), 0);
    Select().OnHomeBtn();
    engine.RunFor(4.1);
    EXPECT_EQ(Scene(), "Title");
}

}  // namespace
}  // namespace hoshi::test
