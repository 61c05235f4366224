/*
 * Fills and empties the item slots and tracks which item is in hand. InitItem must run first: it
 * builds item_sprite, item_select and box_state with one entry per item_box slot, and the other
 * methods use one index across these lists. ItemEnable and ItemDisable change a slot's content and
 * leave the hand to ChangeItemState, which sets item_state, pre_item_state and the highlight and
 * refreshes the hint line through ShowHint.
 */
#include "engine/items/ItemManager.h"

#include <charconv>

#include "platform/space/BoxCollider2D.h"
#include "platform/log/Debug.h"

namespace hoshi {

using platform::BoxCollider2D;
using platform::Debug;
using platform::SceneObject;
using platform::SpriteWidget;

namespace {

void SetTouchable(SceneObject* slot, bool touchable) {
    if (!slot) return;
    if (auto* area = slot->GetComponent<BoxCollider2D>()) area->SetEnabled(touchable);
}

void Show(SceneObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

void ItemManager::Describe(platform::TypeBuilder<ItemManager>& t) {
    t.field("item_setting", &ItemManager::item_setting);
    t.field("item_box", &ItemManager::item_box);
    t.field("hint_label", &ItemManager::hint_label);
    t.field("hint_hold", &ItemManager::hint_hold);
    t.field("hint_look", &ItemManager::hint_look);
    t.op("InitItem", &ItemManager::InitItem);
    t.op("ItemDisable", &ItemManager::ItemDisable);
    t.op("ItemAllReset", &ItemManager::ItemAllReset);
}

// Joins the digits wherever they stand: "Item_03" gives 3 and "Box1_2" gives 12. A number too
// large for int gives -1 as well.
int ItemManager::SlotIndex(const std::string& slot_name) {
    std::string digits;
    for (char c : slot_name)
        if (c >= '0' && c <= '9') digits += c;
    int index = -1;
    if (digits.empty()) return -1;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    return error == std::errc() ? index : -1;
}

// Removing an item only disables the sprite, so an emptied slot still returns the name it showed
// last.
std::string ItemManager::SlotItem(int slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= item_sprite.size() || !item_sprite[slot]) return "";
    return item_sprite[slot]->sprite_name;
}

void ItemManager::InitItem() {
    item_sprite.clear();
    item_select.clear();
    box_state.clear();
    for (SceneObject* slot : item_box) {
        SceneObject* item = slot ? slot->Child("Item") : nullptr;
        SpriteWidget* sprite = item ? item->GetComponent<SpriteWidget>() : nullptr;
        SceneObject* select = slot ? slot->Child("ItemSelect") : nullptr;
        if (!sprite || !select)
            Debug::LogWarning("item slot " + (slot ? slot->Path() : std::string("(none)")) +
                              " lacks an \"Item\" sprite or an \"ItemSelect\" child; it stays unused");
        // Null entries are kept so that later slots keep their index; ItemEnable passes over a
        // slot whose sprite is null.
        item_sprite.push_back(sprite);
        item_select.push_back(select);
        box_state.emplace_back("none");
        if (sprite) sprite->SetEnabled(false);
        Show(select, false);
        SetTouchable(slot, false);
    }
}

void ItemManager::ItemEnable(const std::string& item_name, bool use) {
    for (std::size_t i = 0; i < item_sprite.size(); ++i) {
        SpriteWidget* sprite = item_sprite[i];
        // The first free slot is taken. The bar is not searched for the item, so adding it twice
        // fills two slots.
        if (!sprite || sprite->Enabled()) continue;
        box_state[i] = item_name;
        sprite->sprite_name = item_name;
        sprite->SetEnabled(true);
        SetTouchable(item_box[i], true);
        // box_state[i] must be set by now, because ChangeItemState builds item_state from it.
        if (use) ChangeItemState(static_cast<int>(i), "use");
        return;
    }
    Debug::Log("その番号のアイテムはデータに存在しません");
}

void ItemManager::ItemDisable(const std::string& item_name) {
    for (std::size_t i = 0; i < box_state.size(); ++i) {
        if (box_state[i] != item_name) continue;
        // This empties the hand whichever slot's item was in it.
        ChangeItemState(static_cast<int>(i), "none");
        box_state[i] = "none";
        if (item_sprite[i]) item_sprite[i]->SetEnabled(false);
        SetTouchable(item_box[i], false);
        return;
    }
    Debug::Log("その番号のアイテムはボックスに存在しません");
}

// Repeated taps on a slot holding item_denchi give item_denchi_use, then item_denchi_up, then an
// empty hand, and so round again. A tap on another slot takes that slot's item in hand at once,
// because the slot differs from pre_item_state.
void ItemManager::ChangeItemState(int slot, const std::string& state) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= box_state.size()) return;
    const std::string& item = box_state[slot];
    Debug::Log(item);
    for (SceneObject* select : item_select) Show(select, false);
    if (state == "none") {
        item_state.clear();
        // With -1 here, the next tap on the same slot counts as a first tap.
        pre_item_state = -1;
        ShowHint();
        return;
    }
    if (state == "use") {
        item_state = item + "_use";
    } else if (state == "up") {
        item_state = item + "_up";
    } else if (slot != pre_item_state) {
        item_state = item + "_use";
    } else if (item_state == item + "_up") {
        item_state.clear();
        pre_item_state = -1;
        ShowHint();
        return;
    } else {
        item_state = item + "_up";
    }
    Show(item_select[slot], true);
    pre_item_state = slot;
    ShowHint();
}

void ItemManager::LookEnded(const std::string& open_view) {
    const std::string item = SlotItem(pre_item_state);
    // The hand changes only if the item was being looked at and the open view is not the item's
    // own, which is recognised by having the item's name.
    if (item.empty() || item_state != item + "_up" || open_view == item) return;
    item_state = item + "_use";
    ShowHint();
}

void ItemManager::ShowHint() {
    if (!hint_label) return;
    const bool looking = item_state.ends_with("_up");
    hint_label->text = item_state.empty() ? std::string() : looking ? hint_look : hint_hold;
    Show(hint_label->Object(), !item_state.empty());
}

void ItemManager::ItemAllReset() {
    item_state.clear();
    pre_item_state = -1;
    for (std::size_t i = 0; i < box_state.size(); ++i) {
        Show(item_select[i], false);
        box_state[i] = "none";
        if (item_sprite[i]) item_sprite[i]->SetEnabled(false);
        SetTouchable(item_box[i], false);
    }
    ShowHint();
}

}  // namespace hoshi
