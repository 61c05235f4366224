/*
 * Loads a small JSON scene with one ItemBag and presses its button twice, once to open and once to
 * close. OnBag changes some state at once, while the collider's return and, on closing, the hiding
 * of the base need engine time, so the checks alternate between presses and RunFor.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/items/ItemBag.h"
#include "engine/StageFixture.h"

namespace hoshi::test {
namespace {

constexpr const char* kScene = R"({"objects": [{"name": "Bag", "components": [{"type": "ItemBag",
    "bagbase": "@Bag/Base", "bagicon": "@Bag/Icon#Sprite2D", "bagiconcol": "@Bag/Icon#BoxCollider2D",
    "items": ["@Bag/Base/Slot0#TweenPosition", "@Bag/Base/Slot1#TweenPosition"]}],
  "children": [
    {"name": "Icon", "size": [80, 80], "components": [{"type": "Sprite2D"}, {"type": "BoxCollider2D"}]},
    {"name": "Base", "active": false, "children": [
      {"name": "Slot0", "components": [{"type": "TweenPosition", "enabled": false, "from": [0, 0], "to": [100, 0], "duration": 0.2}]},
      {"name": "Slot1", "components": [{"type": "TweenPosition", "enabled": false, "from": [0, 0], "to": [200, 0], "duration": 0.2}]}]}]}]})";

class ItemBagTest : public StageFixture {};

TEST_F(ItemBagTest, OpensAndClosesWithTheButtonLockedWhileTheSlotsSlide) {
    Load("Bag", kScene);
    auto* bag = Find<ItemBag>("Bag");
    auto* base = Path("Bag/Base");
    auto* slot1 = Path("Bag/Base/Slot1");

    bag->OnBag();
    const auto lines = log.Lines();
    // std::count compares whole lines, so a longer line that merely contains a w does not count.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "w"), 1);
    EXPECT_TRUE(bag->IsOpen());
    EXPECT_TRUE(base->ActiveSelf());
    EXPECT_FALSE(bag->bagicon->Enabled());
    EXPECT_FALSE(bag->bagiconcol->Enabled());
    engine.RunFor(0.1);
    EXPECT_TRUE(bag->bagiconcol->Enabled());
    // This brings the total to 0.3 s, past the scene's 0.2 s tween, so Slot1 rests at its "to" x.
    engine.RunFor(0.2);
    EXPECT_FLOAT_EQ(slot1->position.x, 200);

    bag->OnBag();
    EXPECT_FALSE(bag->IsOpen());
    EXPECT_TRUE(bag->bagicon->Enabled());
    EXPECT_FALSE(bag->bagiconcol->Enabled());
    EXPECT_TRUE(base->ActiveSelf());
    engine.RunFor(0.1);
    EXPECT_FALSE(base->ActiveSelf());
    EXPECT_TRUE(bag->bagiconcol->Enabled());
}

}  // namespace
}  // namespace hoshi::test
