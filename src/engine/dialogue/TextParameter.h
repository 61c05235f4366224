#pragma once
#include <string>
#include <vector>

#include "engine/dialogue/SelectCharaFace.h"
#include "engine/dialogue/SelectCharacter.h"
#include "engine/dialogue/SelectSituation.h"
#include "engine/dialogue/TextTag.h"
#include "platform/core/Math.h"
#include "platform/reflect/TypeRegistry.h"

namespace hoshi {

// One line of a dialogue event. "\n" in `text` separates its rows; "#C" stands for the
// player's name.
struct TextParameter {
    SelectCharacter character = SelectCharacter::End;
    SelectCharaFace charaface = SelectCharaFace::normal;
    SelectSituation situation = SelectSituation::Single_Left;
    int text_position = 0;  // kept from the authoring tool; nothing reads it
    platform::Color text_color{1, 1, 1, 1};
    std::string text;
    std::vector<TextTag> tags;

    static void Describe(platform::TypeBuilder<TextParameter>& t) {
        t.field("character", &TextParameter::character);
        t.field("charaface", &TextParameter::charaface);
        t.field("situation", &TextParameter::situation);
        t.field("text_position", &TextParameter::text_position);
        t.field("text_color", &TextParameter::text_color);
        t.field("text", &TextParameter::text);
        t.field("tags", &TextParameter::tags);
    }
};

}  // namespace hoshi
