#include <gtest/gtest.h>

#include "effects/FadeManagerLib.h"
#include "engine/ControllerFixture.h"
#include "engine/frame/UpscreenManager.h"
#include "scenes/OpeningManager.h"

namespace hoshi::test {
namespace {

using namespace platform;

// The opening on the stage frame: the test stage under the name "Openning" (stage number
// -1), with OpeningManager in place of its controller (and without the one binding of the
// test stage's own operation), and the opening text added to its dialogue.
class OpeningManagerTest : public ControllerFixture {
protected:
    void SetUp() override {
        content.Write("text/オープニングセリフ.json", ReadRepoContent("text/オープニングセリフ.json"));
        WriteEmptyScene("Stage01");
        std::string scene = ReadRepoContent("scenes/Stage00.json");
        Replace(scene, R"({"target": "@Controller#Manager00", "op": "GetDummy"},)", "");
        Replace(scene, R"({"$include": "text/共通セリフ.json"},)",
                R"({"$include": "text/共通セリフ.json"}, {"$include": "text/オープニングセリフ.json"},)");
        Replace(scene, "Manager00", "OpeningManager");
        Load("Openning", scene);
    }
    static void Replace(std::string& text, const std::string& what, const std::string& with) {
        ASSERT_NE(text.find(what), std::string::npos) << "Stage00.json has no " << what;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
            text.replace(at, what.size(), with);
    }
    OpeningManager& Opening() { return static_cast<OpeningManager&>(Manager()); }
};

// A back press before the text has started changes nothing; once it runs, the fourth back or
// close press moves to Stage01 (without the frame's fade-out: the opening is no stage; the
// faded load covers it for a second instead); later presses change nothing.
TEST_F(OpeningManagerTest, TheFourthBackAfterTheTextStartedMovesToStageOne) {
    Opening().BackBtnAction();
    EXPECT_EQ(Opening().opcnt, 0);
    RunStart();
    engine.RunFor(0.1);
    EXPECT_EQ(GameEngine::StageNum(), -1);
    EXPECT_EQ(Opening().opcnt, 1);
    EXPECT_EQ(Opening().up_screen->now_up(), "Up_Text");
    EXPECT_EQ(Plays("gameplay"), 1);
    EXPECT_TRUE(Shown("StageFrame/UI Root/Toolbar/Bottom/TextFrame"));
    EXPECT_FALSE(log.Contains("no dialogue event"));
    for (int press = 2; press <= 4; ++press) {
        Opening().BackBtnAction();
        EXPECT_EQ(Opening().opcnt, press);
    }
    Frames(2);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Openning");
    Opening().BackBtnAction();
    EXPECT_EQ(Opening().opcnt, 5);
    Opening().BackBtnAction();
    EXPECT_EQ(Opening().opcnt, 5);
    Frames(2);
    EXPECT_TRUE(FadeManagerLib::Instance().isFading);
    engine.RunFor(GameEngine::kStoryCoverSeconds);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Stage01");
}

}  // namespace
}  // namespace hoshi::test
