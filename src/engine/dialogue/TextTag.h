#pragma once
#include <string>

#include "platform/reflect/TypeRegistry.h"

namespace hoshi {

// An inline decoration of a dialogue line. `target` is the word, or "word/context" to decorate
// the word only inside that phrase. `tag_code` holding "[" is markup: "[w<seconds>]" sets the
// reveal speed of the word, anything else (a colour such as "[ff0000]") colours it. Without
// "[" it is a gimmick marker the line hands to the tap button ("chirin").
struct TextTag {
    std::string target;
    std::string tag_code;

    static void Describe(platform::TypeBuilder<TextTag>& t) {
        t.field("target", &TextTag::target);
        t.field("tag_code", &TextTag::tag_code);
    }
};

}  // namespace hoshi
