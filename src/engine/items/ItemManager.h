#pragma once
#include <string>
#include <vector>

#include "engine/items/ItemSetting.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpriteWidget.h"

namespace hoshi {

// The item bar of a stage: fixed slots, each showing one item or nothing, and the item in
// hand. A slot object has a child "Item" (the item's sprite, named like the item), a child
// "ItemSelect" (the in-hand highlight) and a 2D touch area; a slot is empty exactly when its
// sprite is disabled. Slot objects carry their 0-based index in their name's digits.
//
// The hand (`item_state`) is "" (nothing), item + "_use" (taken in hand) or item + "_up"
// (being looked at): an item counts as in hand when `item_state` holds its name + "_u".
// Nothing of the bar is saved; every stage starts empty.
//
// The hint line says what the next tap on the held item does: `hint_hold` while it is only
// in hand (look at it), `hint_look` while it is looked at (put it down); it is hidden while
// the hand is empty.
class ItemManager : public platform::Component {
public:
    ItemSetting item_setting;
    std::vector<platform::SceneObject*> item_box;
    // Built by InitItem from the slots.
    std::vector<platform::SpriteWidget*> item_sprite;
    std::vector<platform::SceneObject*> item_select;
    std::vector<std::string> box_state;  // "none" or the item held
    std::string item_state;
    int pre_item_state = -1;  // the slot that last changed the hand; -1 for none
    platform::Label* hint_label = nullptr;
    std::string hint_hold;
    std::string hint_look;

    static void Describe(platform::TypeBuilder<ItemManager>& t);

    void InitItem();
    void ItemEnable(const std::string& item_name, bool use);
    void ItemDisable(const std::string& item_name);
    // `state`: "none", "use", "up", or anything else for a tap on the slot.
    void ChangeItemState(int slot, const std::string& state);
    void ItemAllReset();
    // The view of the item looked at has closed (`open_view` is the one open now, "" for
    // none): the item stays in hand, so the next tap on it looks again.
    void LookEnded(const std::string& open_view);

    // The index carried by a slot object's name: its digits read as one decimal number; -1
    // when it has none.
    static int SlotIndex(const std::string& slot_name);
    // The item a slot shows (its sprite's name); "" for an index outside the bar.
    std::string SlotItem(int slot) const;

private:
    void ShowHint();
};

}  // namespace hoshi
