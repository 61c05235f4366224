/*
 * Plays the shipped result scene in simulated time and checks which UI objects are active, which
 * scene is current and which addresses get opened. SetUp writes the title and the prefabs into the
 * content before loading the scene; each test then advances the clock with RunFor and looks
 * between the steps. Opened addresses land in a record shared through UrlOpener, so it is cleared
 * before and after each test.
 */
#include "scenes/Result.h"

#include <gtest/gtest.h>

#include "engine/StageFixture.h"
#include "platform/device/UrlOpener.h"
#include "platform/settings/Settings.h"
#include "platform/ui/TweenAlpha.h"

namespace hoshi::test {
namespace {

using namespace platform;

// The shipped result scene over an empty title.
class ResultTest : public StageFixture {
protected:
    void SetUp() override {
        content.Write("scenes/Title.json", R"({"objects": [{"name": "Empty"}]})");
        for (const char* prefab : {"prefabs/Questionnaire.json", "prefabs/QuestionnairePage.json"})
            content.Write(prefab, ReadRepoContent(prefab));
        Load("Result", ReadRepoContent("scenes/Result.json"));
        UrlOpener::ClearRecorded();
    }
    void TearDown() override { UrlOpener::ClearRecorded(); }
    void RunFor(double seconds) { engine.RunFor(seconds); }
    // A missing object counts as hidden, so the timing test also sees each of its paths shown at
    // some moment.
    bool Shown(const std::string& path) { return Path(path) && Path(path)->ActiveSelf(); }
};

// The block stays until the words and the buttons are all shown: 2 + 3 + 2 + 1.2 s.
TEST_F(ResultTest, TheButtonsBecomePressableAfterEightPointTwoSeconds) {
    // The checks bracket the steps: 4.9 and 5.1 s around the text at 5, 7.1 after the buttons at
    // 7, 8.1 and 8.3 around the end of the block at 8.2.
    RunFor(4.9);
    EXPECT_FALSE(Shown("UI Root/Content/Text"));
    RunFor(0.2);
    EXPECT_TRUE(Shown("UI Root/Content/Text"));
    EXPECT_FALSE(Shown("UI Root/Content/Btns"));
    RunFor(2.0);
    EXPECT_TRUE(Shown("UI Root/Content/Btns"));
    EXPECT_TRUE(Shown("UI Root/Block"));
    RunFor(1.0);
    EXPECT_TRUE(Shown("UI Root/Block"));
    RunFor(0.2);
    EXPECT_FALSE(Shown("UI Root/Block"));
}

// Home blocks at once, fades out over 2 s and loads the title 3 s after the press.
TEST_F(ResultTest, HomeLoadsTheTitleThreeSecondsAfterThePress) {
    // By 8.5 s the opening block is down, so the block seen after OnHome comes from the press.
    RunFor(8.5);
    Result* result = Find<Result>("Result");
    ASSERT_NE(result, nullptr);
    result->OnHome();
    EXPECT_TRUE(Shown("UI Root/Block"));
    EXPECT_FLOAT_EQ(result->fade->duration, 2.0f);
    RunFor(2.9);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Result");
    RunFor(0.2);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Title");
}

TEST_F(ResultTest, TheLinksOpenTheirSettings) {
    Settings::Set("social.line", "https://social.example.invalid/line/test");
    Settings::Set("links.other_game", "https://apps.example.invalid/other");
    RunFor(0.1);
    Result* result = Find<Result>("Result");
    ASSERT_NE(result, nullptr);
    result->OnLineFriends();
    result->OnTamaribe();
    ASSERT_EQ(UrlOpener::Recorded().size(), 2u);
    EXPECT_EQ(UrlOpener::Recorded()[0], "https://social.example.invalid/line/test");
    EXPECT_EQ(UrlOpener::Recorded()[1], "https://apps.example.invalid/other");
}

}  // namespace
}  // namespace hoshi::test
