#pragma once
#include <string>

#include "platform/reflect/TypeRegistry.h"

namespace hoshi {

// The description of one item, shown when the player looks at it.
struct ItemData {
    std::string sprite_name;  // the item name ("item_denchi")
    std::string text;

    static void Describe(platform::TypeBuilder<ItemData>& t) {
        t.field("sprite_name", &ItemData::sprite_name);
        t.field("text", &ItemData::text);
    }
};

}  // namespace hoshi
