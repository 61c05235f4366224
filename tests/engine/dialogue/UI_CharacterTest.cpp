/*
 * Checks how UI_Character shows, lights and hides speakers in the left, right and centre
 * positions. On the left each speaker has an object of their own that is switched on or off; right
 * and centre are one shared sprite each, enabled, coloured and given the speaker's picture. The
 * entries under "setting" tie a speaker to a name, a picture and faces, and a speaker without an
 * entry leaves everything as it was. The fixture loads the scene in its constructor, so each test
 * starts with both portraits and both sprites hidden.
 */
#include <gtest/gtest.h>

#include "engine/dialogue/UI_Character.h"
#include "engine/StageFixture.h"

namespace hoshi::test {
namespace {

using platform::Color;

// Right and centre start disabled and half grey, so a test that finds them white knows they were
// lit. 葵 has an empty face list, and the name 葵ちゃん differs from the tag 葵, which lets a test tell
// the two apart.
constexpr const char* kScene = R"({"objects": [{"name": "Chara", "components": [{"type": "UI_Character",
    "chara_left": ["@Chara/Miharu", "@Chara/Aoi"],
    "chara_right": "@Chara/Right#Sprite2D", "chara_center": "@Chara/Center#Sprite2D",
    "setting": [
      {"name": "美春", "sprite": "@Chara/Miharu", "tag": "美春",
       "face": ["@Chara/Miharu/normal", "@Chara/Miharu/angry", "@Chara/Miharu/laugh", "@Chara/Miharu/sad"]},
      {"name": "葵ちゃん", "sprite": "@Chara/Aoi", "tag": "葵", "face": []}]}],
  "children": [
    {"name": "Miharu", "active": false, "components": [{"type": "Sprite2D", "sprite": "chara_美春"}], "children": [
      {"name": "normal"}, {"name": "angry", "active": false}, {"name": "laugh", "active": false}, {"name": "sad", "active": false}]},
    {"name": "Aoi", "active": false, "components": [{"type": "Sprite2D", "sprite": "chara_葵"}]},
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

    // Nothing is hidden in between: showing 美春 on the left must itself put 葵 away.
    chara->CharacterShow(SelectCharacter::美春, "Left");
    chara->CharaFaceChange(SelectCharacter::美春, SelectCharaFace::laugh, "Left");
    EXPECT_TRUE(Shown("Miharu"));
    EXPECT_FALSE(Shown("Aoi"));
    EXPECT_TRUE(Shown("Miharu/laugh"));
    EXPECT_FALSE(Shown("Miharu/normal"));

    chara->CharacterHide("all");
    EXPECT_FALSE(Shown("Miharu"));
}

TEST_F(UI_CharacterTest, RightAndCentreSpritesLightUpAndHideByGroup) {
    struct HideCase {
        const char* group;
        bool left, right, center;  // still shown afterwards
    };
    // A group clears its own position and "all" clears the three of them; an unknown group such as
    // "nobody" hides nothing.
    const HideCase cases[] = {
        {"all", false, false, false},
        {"left", false, true, true},
        {"right", true, false, true},
        {"center", true, true, false},
        {"nobody", true, true, true},
    };
    for (const HideCase& c : cases) {
        SCOPED_TRACE(c.group);
        chara->CharacterShow(SelectCharacter::美春, "Left");
        chara->CharacterShow(SelectCharacter::葵, "Right");
        // The centre gets no CharacterShow here, so the face change alone has to enable its sprite
        // and turn it white.
        chara->CharaFaceChange(SelectCharacter::美春, SelectCharaFace::normal, "Center");
        EXPECT_EQ(chara->chara_right->color, (Color{1, 1, 1, 1}));
        EXPECT_EQ(chara->chara_center->color, (Color{1, 1, 1, 1}));
        chara->CharacterHide(c.group);
        EXPECT_EQ(Shown("Miharu"), c.left);
        EXPECT_EQ(chara->chara_right->Enabled(), c.right);
        EXPECT_EQ(chara->chara_center->Enabled(), c.center);
        // Clears what the row left visible, so the next row cannot pass on leftovers.
        chara->CharacterHide("all");
    }
}

// One right sprite serves every speaker: it shows the picture of the one it shows.
TEST_F(UI_CharacterTest, TheRightSpriteTakesTheSpeakersPicture) {
    chara->CharacterShow(SelectCharacter::葵, "Right");
    EXPECT_EQ(chara->chara_right->sprite_name, "chara_葵");
    chara->CharacterHide("right");
    // The sprite still carries 葵's picture from before it was hidden, so showing 美春 has to replace
    // it.
    chara->CharacterShow(SelectCharacter::美春, "Right");
    EXPECT_EQ(chara->chara_right->sprite_name, "chara_美春");
}

TEST_F(UI_CharacterTest, ASpeakerWithoutAnEntryShowsNothingAndHasNoName) {
    // Both calls are tried in each position, because a face change can light a sprite without a
    // CharacterShow.
    for (const char* position : {"Left", "Right", "Center", "None", "TextOnly"}) {
        chara->CharacterShow(SelectCharacter::弥生, position);
        chara->CharaFaceChange(SelectCharacter::弥生, SelectCharaFace::sad, position);
    }
    EXPECT_FALSE(Shown("Miharu"));
    EXPECT_FALSE(Shown("Aoi"));
    EXPECT_FALSE(chara->chara_right->Enabled());
    EXPECT_FALSE(chara->chara_center->Enabled());
    EXPECT_EQ(chara->CharacterName(SelectCharacter::弥生), "");
    // The displayed name comes from the entry's "name", not from its tag.
    EXPECT_EQ(chara->CharacterName(SelectCharacter::葵), "葵ちゃん");
}

}  // namespace
}  // namespace hoshi::test
