/*
 * Checks that dialogue events kept in separate JSON files reach GameEngine's stage_text through
 * "$include", in list order, with given fields parsed and absent ones defaulted. Each test writes
 * its content files before the scene is loaded, because the load is what reads them. The second
 * test calls the scene loader itself so that it can catch the ContentError and read its message.
 */
#include <gtest/gtest.h>

#include "engine/frame/GameEngine.h"
#include "platform/reflect/ContentError.h"
#include "StageFixture.h"

namespace hoshi::test {
namespace {

using platform::Color;

// The order of the includes fixes the indices both tests rely on: 共通セリフ is stage_text[0], ステージ01開始
// is stage_text[1].
constexpr const char* kScene = R"({"objects": [{"name": "Game", "components": [{"type": "GameEngine",
  "stage_text": [{"$include": "text/共通セリフ.json"}, {"$include": "text/ステージ01開始.json"}]}]}]})";

class TextEventFileTest : public StageFixture {};

// Dialogue lives in one file per event; scenes pull the files into their list by include.
TEST_F(TextEventFileTest, ScenesPullEventFilesIntoTheirList) {
    // Inside the raw string \n stays two characters, and JSON parsing turns it into the line break
    // expected below.
    content.Write("text/共通セリフ.json", R"({"event_name": "共通セリフ", "parameters": [
      {"character": "美春", "charaface": "laugh", "situation": "Multi_Right", "text_position": 2,
       "text_color": [1, 0.5, 0, 1], "text": "鍵を拾った\n#Cさん",
       "tags": [{"target": "鍵", "tag_code": "[ff0000]"}, {"target": "ちりん", "tag_code": "chirin"}]},
      {"character": "End"}]})");
    content.Write("text/ステージ01開始.json",
                  R"({"event_name": "ステージ01開始", "text_log": false, "parameters": [{"character": "System", "text": "…"}]})");
    Load("Events", kScene);

    const auto& events = Find<GameEngine>("Game")->stage_text;
    ASSERT_EQ(events.size(), 2u);
    const TextEvent& common = events[0];
    EXPECT_EQ(common.event_name, "共通セリフ");
    EXPECT_TRUE(common.text_log);
    ASSERT_EQ(common.parameters.size(), 2u);
    const TextParameter& line = common.parameters[0];
    EXPECT_EQ(line.character, SelectCharacter::美春);
    EXPECT_EQ(line.charaface, SelectCharaFace::laugh);
    EXPECT_EQ(line.situation, SelectSituation::Multi_Right);
    EXPECT_EQ(line.text_position, 2);
    EXPECT_EQ(line.text_color, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(line.text, "鍵を拾った\n#Cさん");
    ASSERT_EQ(line.tags.size(), 2u);
    EXPECT_EQ(line.tags[1].tag_code, "chirin");

    // The file gives only "character" here, so every other value checked comes from the defaults.
    const TextParameter& end = common.parameters[1];  // defaults
    EXPECT_EQ(end.character, SelectCharacter::End);
    EXPECT_EQ(end.charaface, SelectCharaFace::normal);
    EXPECT_EQ(end.situation, SelectSituation::Single_Left);
    EXPECT_EQ(end.text_color, (Color{1, 1, 1, 1}));

    EXPECT_FALSE(events[1].text_log);
    EXPECT_EQ(events[1].parameters[0].character, SelectCharacter::System);
}

TEST_F(TextEventFileTest, AnUnknownSpeakerFailsTheLoadWithItsPlace) {
    content.Write("text/共通セリフ.json", R"({"event_name": "共通セリフ", "parameters": [{"character": "美秋"}]})");
    content.Write("text/ステージ01開始.json", R"({"event_name": "ステージ01開始"})");
    content.Write("scenes/Events.json", kScene);
    try {
        engine.Scenes().Loader().LoadScene("Events");
        FAIL() << "the scene loaded";
    } catch (const platform::ContentError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("\"美秋\" is not a value of SelectCharacter"), std::string::npos) << what;
        // The place is a path with indices from zero: first event, first line, then the field at
        // fault.
        EXPECT_NE(what.find("stage_text/0/parameters/0/character"), std::string::npos) << what;
    }
}

}  // namespace
}  // namespace hoshi::test
