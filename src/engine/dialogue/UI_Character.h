#pragma once
#include <string>
#include <vector>

#include "engine/dialogue/Character.h"
#include "engine/dialogue/SelectCharaFace.h"
#include "engine/dialogue/SelectCharacter.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite2D.h"

namespace hoshi {

// The dialogue portraits: one left-position portrait per `setting` entry (same index), and one
// sprite each for the right and centre positions, which take the picture of the speaker they
// show. Positions are "Left", "Right", "Center", "None" and "TextOnly". The portraits stand
// in the text frame's face windows (the centre one in the left window) and show only while
// a line of their speaker is up: see GameEngine::TextCharacter.
class UI_Character : public platform::Component {
public:
    std::vector<platform::SceneObject*> chara_left;
    platform::Sprite2D* chara_right = nullptr;
    platform::Sprite2D* chara_center = nullptr;
    platform::Label* name_labels = nullptr;  // kept for the scene layout; nothing writes it
    std::vector<Character> setting;

    static void Describe(platform::TypeBuilder<UI_Character>& t);

    void CharacterShow(SelectCharacter speaker, const std::string& position);
    // `group`: "all", "left", "right" or "center"; "all" hides every portrait.
    void CharacterHide(const std::string& group);
    // A portrait stands in the left face window (a left or the centre one) / the right one.
    bool LeftSideShown() const;
    bool RightSideShown() const;
    void CharaFaceChange(SelectCharacter speaker, SelectCharaFace face, const std::string& position);
    void CharacterSpot(const std::string& position);
    // The back-log name of the speaker; "" when no entry has it.
    std::string CharacterName(SelectCharacter speaker) const;
    void InitName(int stage);

private:
    // The index of the first entry with that tag; -1 for none.
    int Find(SelectCharacter speaker) const;

    int stage_num = 0;
};

}  // namespace hoshi
