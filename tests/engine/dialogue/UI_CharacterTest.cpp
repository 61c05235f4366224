#include <gtest/gtest.h>

#include "engine/dialogue/UI_Character.h"
#include "engine/StageFixture.h"

namespace hoshi::test {
namespace {

using platform::Color;

constexpr const char* kScene = R"({"objects": [{"name": "Chara", "components": [{"type": "UI_Character",
    "chara_left": ["@Chara/Miharu", "@Chara/Aoi"],
    "chara_right": "@Chara/Right#Sprite2D", "chara_center": "@Chara/Center#Sprite2D",
    "setting": [
      {"name": "美春", "sprite": "@Chara/Miharu", "tag": "美春",
       "face": ["@Chara/Miharu/normal", "@Chara/Miharu/angry", "@Chara/Miharu/laugh", "@Chara/Miharu/sad"]},
      {"name": "葵ちゃん", "sprite": "@Chara/Aoi", "tag": "葵", "face": []}]}],
  "children": [
    {"name": "Miharu", "active": false, "children": [
      {"name": "normal"}, {"name": "angry", "active": false}, {"name": "laugh", "active": false}, {"name": "sad", "active": false}]},
    {"name": "Aoi", "active": false},
    {"name": "Right", "components": [{"type": "Sprite2D", "enabled": false, "color": [0.5, 0.5, 0.5, 1]}]},
    {"name": "Center", "components": [{"type": "Sprite2D", "enabled": false, "color": [0.5, 0.5, 0.5, 1]}]}]}]})";

class UI_CharacterTest : public StageFixture {
protected:
    UI_Character* chara = nullptr;
    UI_CharacterTest() {
        Load("Chara", kScene);
        chara = Find<UI_Character>("Chara");
    }
    bool Shown(const std::string& path) { return Path("Chara/" + path)->ActiveSelf(); }
};

TEST_F(UI_CharacterTest, TheLeftPositionShowsOnePortraitWithItsFace) {
    chara->CharacterShow(SelectCharacter::葵, "Left");
    EXPECT_TRUE(Shown("Aoi"));
    EXPECT_FALSE(Shown("Miharu"));

    chara->CharacterShow(SelectCharacter::美春, "Left");
    chara->CharaFaceChange(SelectCharacter::美春, SelectCharaFace::laugh, "Left");
    EXPECT_TRUE(Shown("Miharu"));
    EXPECT_FALSE(Shown("Aoi"));
    EXPECT_TRUE(Shown("Miharu/laugh"));
    EXPECT_FALSE(Shown("Miharu/normal"));

    chara->CharacterHide("all");
    EXPECT_FALSE(Shown("Miharu"));
}

TEST_F(UI_CharacterTest, RightAndCentreSpritesLightUpAndNoGroupHidesThem) {
    chara->CharacterShow(SelectCharacter::葵, "Right");
    EXPECT_TRUE(chara->chara_right->Enabled());
    EXPECT_EQ(chara->chara_right->color, (Color{1, 1, 1, 1}));
    EXPECT_FALSE(chara->chara_center->Enabled());

    chara->CharaFaceChange(SelectCharacter::美春, SelectCharaFace::normal, "Center");
    EXPECT_TRUE(chara->chara_center->Enabled());
    EXPECT_EQ(chara->chara_center->color, (Color{1, 1, 1, 1}));

    for (const char* group : {"right", "center", "all"}) chara->CharacterHide(group);
    EXPECT_TRUE(chara->chara_right->Enabled());
    EXPECT_TRUE(chara->chara_center->Enabled());
}

TEST_F(UI_CharacterTest, ASpeakerWithoutAnEntryShowsNothingAndHasNoName) {
    for (const char* position : {"Left", "Right", "Center", "None", "TextOnly"}) {
        chara->CharacterShow(SelectCharacter::弥生, position);
        chara->CharaFaceChange(SelectCharacter::弥生, SelectCharaFace::sad, position);
    }
    EXPECT_FALSE(Shown("Miharu"));
    EXPECT_FALSE(Shown("Aoi"));
    EXPECT_FALSE(chara->chara_right->Enabled());
    EXPECT_FALSE(chara->chara_center->Enabled());
    EXPECT_EQ(chara->CharacterName(SelectCharacter::弥生), "");
    EXPECT_EQ(chara->CharacterName(SelectCharacter::葵), "葵ちゃん");
}

}  // namespace
}  // namespace hoshi::test
