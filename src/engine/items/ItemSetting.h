#pragma once
#include <string>
#include <vector>

#include "engine/items/ItemData.h"
#include "platform/reflect/TypeRegistry.h"

namespace hoshi {

using ItemDataList = std::vector<ItemData>;

// The item descriptions of a stage; content keeps them in their own file under content/text/.
struct ItemSetting {
    ItemDataList data;

    // The first record for the item; null when it has none.
    const ItemData* Find(const std::string& item_name) const {
        for (const auto& d : data)
            if (d.sprite_name == item_name) return &d;
        return nullptr;
    }

    static void Describe(platform::TypeBuilder<ItemSetting>& t) { t.field("data", &ItemSetting::data); }
};

}  // namespace hoshi
