/*
 * Switches the dialogue portraits on and off by speaker and position. A speaker is first looked up
 * in `setting`, and the index found there also picks the object in `chara_left`, so the two lists
 * must keep the same order. Left portraits are separate objects switched by their active state,
 * while right and centre are one shared sprite each, switched by its enabled flag. Position names
 * are capitalised, but the group names CharacterHide compares are lower case.
 */
#include "engine/dialogue/UI_Character.h"

namespace hoshi {

using platform::SceneObject;

void UI_Character::Describe(platform::TypeBuilder<UI_Character>& t) {
    t.field("chara_left", &UI_Character::chara_left);
    t.field("chara_right", &UI_Character::chara_right);
    t.field("chara_center", &UI_Character::chara_center);
    t.field("name_labels", &UI_Character::name_labels);
    t.field("setting", &UI_Character::setting);
    t.op("CharacterHide", &UI_Character::CharacterHide);
    t.op("CharacterSpot", &UI_Character::CharacterSpot);
    t.op("InitName", &UI_Character::InitName);
}

int UI_Character::Find(SelectCharacter speaker) const {
    // The first match wins, so a later entry with the same tag is never reached.
    for (std::size_t i = 0; i < setting.size(); ++i)
        if (setting[i].tag == speaker) return static_cast<int>(i);
    return -1;
}

void UI_Character::CharacterShow(SelectCharacter speaker, const std::string& position) {
    const int entry = Find(speaker);
    if (entry < 0) return;
    if (position == "None") {
        CharacterSpot("None");
    } else if (position == "Left") {
        // The previous speaker's portrait has to go off first, since each left portrait is its own
        // object. A speaker without one leaves the left position empty.
        CharacterHide("left");
        if (static_cast<std::size_t>(entry) < chara_left.size() && chara_left[entry])
            chara_left[entry]->SetActive(true);
    } else if (position == "Right" || position == "Center") {
        platform::Sprite2D* sprite = position == "Right" ? chara_right : chara_center;
        if (!sprite) return;
        // One sprite serves every speaker on that side: it takes the speaker's own picture.
        const SceneObject* own = setting[entry].sprite;
        // If the speaker has no object, or the object has no Sprite2D, the shared sprite keeps the
        // picture it already had.
        if (const auto* picture = own ? own->GetComponent<platform::Sprite2D>() : nullptr)
            sprite->sprite_name = picture->sprite_name;
        // The colour is reset only when the sprite comes on; one already enabled just changes
        // picture.
        if (!sprite->Enabled()) {
            sprite->SetEnabled(true);
            CharacterSpot(position);
        }
    }
}

void UI_Character::CharacterHide(const std::string& group) {
    if (group == "all" || group == "left")
        for (SceneObject* portrait : chara_left)
            if (portrait) portrait->SetActive(false);
    if ((group == "all" || group == "right") && chara_right) chara_right->SetEnabled(false);
    if ((group == "all" || group == "center") && chara_center) chara_center->SetEnabled(false);
}

bool UI_Character::LeftSideShown() const {
    for (const SceneObject* portrait : chara_left)
        if (portrait && portrait->ActiveSelf()) return true;
    return chara_center && chara_center->Enabled();
}

bool UI_Character::RightSideShown() const { return chara_right && chara_right->Enabled(); }

void UI_Character::CharaFaceChange(SelectCharacter speaker, SelectCharaFace face, const std::string& position) {
    const int entry = Find(speaker);
    if (entry < 0) return;
    if (position == "None") {
        CharacterSpot("None");
    } else if (position == "Left") {
        const auto index = static_cast<std::size_t>(face);
        std::vector<SceneObject*>& faces = setting[entry].face;
        // A value outside this range leaves the overlays untouched. One inside it first hides them
        // all, so sad (3) with only two overlays ends with none showing.
        if (face >= SelectCharaFace::normal && face <= SelectCharaFace::sad) {
            for (SceneObject* overlay : faces)
                if (overlay) overlay->SetActive(false);
            if (index < faces.size() && faces[index]) faces[index]->SetActive(true);
        }
        CharacterSpot("Left");
    } else if (position == "Right" || position == "Center") {
        // Only enables the sprite; its picture stays as CharacterShow last left it.
        if (auto* sprite = position == "Right" ? chara_right : chara_center) sprite->SetEnabled(true);
        CharacterSpot(position);
    }
}

void UI_Character::CharacterSpot(const std::string& position) {
    // "Left" and "None" select no sprite, so for them the call changes nothing.
    platform::Sprite2D* sprite = position == "Right" ? chara_right : position == "Center" ? chara_center : nullptr;
    if (sprite) sprite->color = platform::Color{1, 1, 1, 1};
}

std::string UI_Character::CharacterName(SelectCharacter speaker) const {
    const int entry = Find(speaker);
    return entry < 0 ? std::string() : setting[entry].name;
}

void UI_Character::InitName(int stage) { stage_num = stage; }

}  // namespace hoshi
