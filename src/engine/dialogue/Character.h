#pragma once
#include <string>
#include <vector>

#include "engine/dialogue/SelectCharacter.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

namespace hoshi {

// A speaker's portrait set: its left-position portrait, its expression overlays (indexed by
// SelectCharaFace) and the name the back log shows for it.
struct Character {
    std::string name;
    platform::SceneObject* sprite = nullptr;
    SelectCharacter tag = SelectCharacter::End;
    std::vector<platform::SceneObject*> face;

    static void Describe(platform::TypeBuilder<Character>& t) {
        t.field("name", &Character::name);
        t.field("sprite", &Character::sprite);
        t.field("tag", &Character::tag);
        t.field("face", &Character::face);
    }
};

}  // namespace hoshi
