/*
 * Checks that a SpriteController built from scene JSON puts the chosen picture into its target
 * sprite and works out the current picture from that target. Each test starts with a freshly
 * loaded Dial scene, whose controller points at the Sprite2D on the same object. The tests then
 * choose by index or by name, swap or clear the targets, and look at the sprite's name and the
 * captured log.
 */
#include <gtest/gtest.h>

#include "effects/SpriteController.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Sprite2D.h"
#include "platform/ui/UiFixture.h"
#include "platform/log/Debug.h"

namespace hoshi::test {
namespace {

using platform::SceneObject;

// A dial of four pictures, the last two sharing a name in different folders.
constexpr const char* kDial = R"({"objects": [
  {"name": "dial", "components": [
    {"type": "Sprite2D", "sprite": "dial/zero"},
    {"type": "SpriteController", "sprite": ["dial/zero", "dial/one", "dial/two", "old/two"],
     "kit_2dsprite": "@dial#Sprite2D"}]}
]})";

class SpriteControllerTest : public platform::test::UiFixture {
protected:
    SceneObject* dial = nullptr;
    platform::Sprite2D* face = nullptr;
    SpriteController* pictures = nullptr;

    SpriteControllerTest() {
        content.Write("scenes/Dial.json", kDial);
        EXPECT_TRUE(engine.Scenes().LoadNow("Dial"));
        dial = engine.Scenes().Find("dial");
        face = dial->GetComponent<platform::Sprite2D>();
        pictures = dial->GetComponent<SpriteController>();
    }
};

TEST_F(SpriteControllerTest, ChangeNumShowsThePictureAndItsIndexReadsBack) {
    // The names are the last part of each path, so "dial/two" and "old/two" both give "two" and
    // the duplicate keeps its place in the list.
    EXPECT_EQ(pictures->name, (std::vector<std::string>{"zero", "one", "two", "two"}));
    pictures->ChangeNum(1);
    EXPECT_EQ(face->sprite_name, "dial/one");
    EXPECT_EQ(pictures->GetNowSprite(), "one");
    EXPECT_EQ(pictures->GetNowSpriteNum(), 1);
    // Two pictures of one name: the index read back is the first.
    pictures->ChangeNum(3);
    EXPECT_EQ(face->sprite_name, "old/two");
    EXPECT_EQ(pictures->GetNowSpriteNum(), 2);
}

TEST_F(SpriteControllerTest, ChangeByNameAndUnknownNames) {
    platform::CaptureSink log;
    pictures->Change("two");
    EXPECT_EQ(face->sprite_name, "dial/two");
    pictures->Change("seven");
    EXPECT_EQ(face->sprite_name, "dial/two");
    EXPECT_TRUE(log.Contains("Error: seven is not."));
    pictures->ChangeNum(9);
    EXPECT_EQ(face->sprite_name, "dial/two");
    EXPECT_TRUE(log.Contains("dial: no picture 9"));
    // Setting the sprite directly, past the controller, shows that the index is looked up from the
    // target: "lid" is in no entry, so it reads -1.
    face->sprite_name = "lid";
    EXPECT_EQ(pictures->GetNowSpriteNum(), -1);
}

TEST_F(SpriteControllerTest, EngineSpriteComesBeforeThe2DSpriteAndNoTargetReadsEmpty) {
    auto* engine_sprite = dial->AddComponent<platform::Sprite>();
    // With both targets set only the engine sprite changes; the 2D sprite keeps "dial/zero" from
    // the scene.
    pictures->engine_sprite = engine_sprite;
    pictures->ChangeNum(2);
    EXPECT_EQ(engine_sprite->sprite_name, "dial/two");
    EXPECT_EQ(face->sprite_name, "dial/zero");

    pictures->engine_sprite = nullptr;
    pictures->kit_2dsprite = nullptr;
    platform::CaptureSink log;
    // "one" is in the list, but with no target left it is logged like an unknown name.
    pictures->Change("one");
    EXPECT_TRUE(log.Contains("Error: one is not."));
    EXPECT_EQ(pictures->GetNowSprite(), "");
    EXPECT_EQ(pictures->GetNowSpriteNum(), -1);
}

}  // namespace
}  // namespace hoshi::test
