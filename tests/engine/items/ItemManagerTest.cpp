/*
 * Tests the item bar on generated scenes whose slot count each test picks. ItemEnable and
 * ItemDisable fill and free slots, and ChangeItemState takes the taps. Results are read from
 * vectors that share the slot number as index, and from item_state, which holds the item's name
 * plus "_use" or "_up", or "" for an empty hand. Bar has to run first in each ItemManagerTest,
 * because it loads the scene and sets the items pointer.
 */
#include <gtest/gtest.h>

#include "engine/items/ItemManager.h"
#include "platform/space/BoxCollider2D.h"
#include "platform/ui/UISprite.h"
#include "engine/StageFixture.h"

namespace hoshi::test {
namespace {

using platform::BoxCollider2D;

// A bar of `slots` slots named "Slot0", "Slot1", …, each with its sprite, highlight and touch area.
std::string ItemBar(int slots) {
    // Only item_box is set in the JSON, so the component has to fill item_sprite and item_select
    // itself.
    std::string refs, children;
    for (int i = 0; i < slots; ++i) {
        const std::string name = "Slot" + std::to_string(i);
        // The comma goes before each entry but the first, as JSON allows no trailing one: two
        // slots give "@Items/Slot0", "@Items/Slot1". The inner parentheses make the right side a
        // std::string first; without them two char pointers would be added, which does not
        // compile.
        refs += (i ? ", " : "") + ("\"@Items/" + name + "\"");
        children += (i ? ", " : "") + ("{\"name\": \"" + name + "\", \"size\": [80, 80], \"components\": [{\"type\": "
                                      "\"BoxCollider2D\"}], \"children\": [{\"name\": \"Item\", \"components\": "
                                      "[{\"type\": \"UISprite\"}]}, {\"name\": \"ItemSelect\"}]}");
    }
    return R"({"objects": [{"name": "Items", "components": [{"type": "ItemManager", "item_box": [)" + refs +
           R"(]}], "children": [)" + children + "]}]}";
}

class ItemManagerTest : public StageFixture {
protected:
    ItemManager* items = nullptr;

    void Bar(int slots) {
        Load("Items", ItemBar(slots));
        items = Find<ItemManager>("Items");
        items->InitItem();
    }
    // No range check here: the slot must be a valid index into item_select.
    bool Highlighted(int slot) { return items->item_select[slot]->ActiveSelf(); }
    bool Touchable(int slot) { return items->item_box[slot]->GetComponent<BoxCollider2D>()->Enabled(); }
    // Counts over the whole bar, so a highlight left behind on an earlier slot is noticed too.
    int HighlightCount() {
        int n = 0;
        for (std::size_t i = 0; i < items->item_select.size(); ++i) n += Highlighted(static_cast<int>(i));
        return n;
    }
};

TEST_F(ItemManagerTest, SlotsStartEmptyAndFreedSlotsAreReusedFirst) {
    Bar(4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(items->item_sprite[i]->Enabled());
        EXPECT_FALSE(Touchable(i));
        EXPECT_FALSE(Highlighted(i));
    }
    items->ItemEnable("item_a", false);
    items->ItemEnable("item_b", false);
    items->ItemEnable("item_c", false);
    // Frees slot 1 while slot 3 is still empty; item_d must then take 1, the lowest free slot, and
    // not 3.
    items->ItemDisable("item_b");
    EXPECT_FALSE(items->item_sprite[1]->Enabled());
    EXPECT_FALSE(Touchable(1));
    items->ItemEnable("item_d", false);

    EXPECT_EQ(items->box_state, (std::vector<std::string>{"item_a", "item_d", "item_c", "none"}));
    EXPECT_EQ(items->item_sprite[1]->sprite_name, "item_d");
    EXPECT_TRUE(items->item_sprite[1]->Enabled());
    EXPECT_TRUE(Touchable(1));
    EXPECT_EQ(items->item_state, "");
}

TEST_F(ItemManagerTest, AFullBarDropsTheItemAndAMissingItemIsNotRemoved) {
    Bar(2);
    items->ItemEnable("item_a", false);
    items->ItemEnable("item_b", false);
    items->ItemEnable("item_c", false);
    EXPECT_TRUE(log.Contains("その番号のアイテムはデータに存在しません"));
    EXPECT_EQ(items->box_state, (std::vector<std::string>{"item_a", "item_b"}));

    items->ItemDisable("item_c");
    EXPECT_TRUE(log.Contains("その番号のアイテムはボックスに存在しません"));
    EXPECT_EQ(items->box_state, (std::vector<std::string>{"item_a", "item_b"}));
}

// Taps go through ChangeItemState(slot, ""), as the item buttons do.
TEST_F(ItemManagerTest, TapsCycleTheHandThroughUseAndUp) {
    Bar(3);
    items->ItemEnable("item_a", false);
    items->ItemEnable("item_b", false);
    struct Tap {
        int slot;
        std::string hand;
        int highlighted;  // -1: none
    };
    // Repeated taps on one slot go "_use", "_up", empty hand. A tap on another slot starts that
    // item at "_use", even when the previous one stood at "_up", and moves the highlight along.
    // Slots -1 and 7 lie outside the three-slot bar and leave the hand as it was.
    const Tap taps[] = {
        {0, "item_a_use", 0}, {0, "item_a_up", 0}, {0, "", -1},       {0, "item_a_use", 0},
        {1, "item_b_use", 1}, {1, "item_b_up", 1}, {0, "item_a_use", 0}, {-1, "item_a_use", 0},
        {7, "item_a_use", 0},
    };
    int step = 0;
    for (const auto& tap : taps) {
        SCOPED_TRACE("tap " + std::to_string(step++) + " on slot " + std::to_string(tap.slot));
        const int lines_before = static_cast<int>(log.Lines().size());
        items->ChangeItemState(tap.slot, "");
        EXPECT_EQ(items->item_state, tap.hand);
        EXPECT_EQ(HighlightCount(), tap.highlighted < 0 ? 0 : 1);
        if (tap.highlighted >= 0) {
            EXPECT_TRUE(Highlighted(tap.highlighted));
        }
        if (tap.slot < 0 || tap.slot >= 3) {
            EXPECT_EQ(static_cast<int>(log.Lines().size()), lines_before);
        }
    }
}

TEST_F(ItemManagerTest, UsingTheItemInHandEmptiesTheHand) {
    Bar(3);
    items->ItemEnable("item_a", false);
    // Passing true puts the item in hand at once, as a first tap would; item_b lands in slot 1,
    // hence the highlight there.
    items->ItemEnable("item_b", true);
    EXPECT_EQ(items->item_state, "item_b_use");
    EXPECT_TRUE(Highlighted(1));
    items->ItemDisable("item_b");
    EXPECT_EQ(items->item_state, "");
    EXPECT_EQ(items->pre_item_state, -1);
    EXPECT_EQ(HighlightCount(), 0);
    // The next tap on the slot that held it starts over at "_use".
    items->ChangeItemState(0, "");
    EXPECT_EQ(items->item_state, "item_a_use");
}

TEST_F(ItemManagerTest, ResetEmptiesTheBarAndTheHand) {
    Bar(2);
    items->ItemEnable("item_a", true);
    items->ItemEnable("item_b", false);
    items->ItemAllReset();
    EXPECT_EQ(items->box_state, (std::vector<std::string>{"none", "none"}));
    EXPECT_EQ(items->item_state, "");
    EXPECT_EQ(HighlightCount(), 0);
    EXPECT_FALSE(items->item_sprite[0]->Enabled());
    EXPECT_FALSE(Touchable(0));
    items->ItemEnable("item_c", false);
    EXPECT_EQ(items->box_state[0], "item_c");
}

TEST(ItemSlotIndexTest, TheDigitsOfTheSlotNameFormTheIndex) {
    const std::pair<const char*, int> cases[] = {
        {"Slot0", 0}, {"item_box12", 12}, {"a1b2", 12}, {"Slot", -1}, {"", -1}, {"Slot99999999999999", -1},
    };
    // Digits are joined across letters, so "a1b2" gives 1 * 10 + 2 = 12. A name without digits, or
    // with a number too large for an int, gives -1.
    for (const auto& [name, index] : cases) EXPECT_EQ(ItemManager::SlotIndex(name), index) << name;
}

}  // namespace
}  // namespace hoshi::test
