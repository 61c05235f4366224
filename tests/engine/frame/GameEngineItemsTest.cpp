#include <gtest/gtest.h>

#include <algorithm>

#include "engine/StageScene.h"

namespace hoshi::test {
namespace {

class GameEngineItemsTest : public StageScene {
protected:
    GameEngineItemsTest() {
        LoadStage({{"会話", R"([{"character": "美春", "text": "長いセリフがまだ続いている"}, {"character": "End"}])"}});
    }
    // A tap on a slot through its button, and the frame after it.
    void TapSlot(int slot) {
        game->btn->BtnItemSelect(Path("UI/Items/Slot" + std::to_string(slot)));
        Frames(1);
    }
    bool Played(const std::string& cue) {
        const auto& calls = sound->Calls();
        return std::any_of(calls.begin(), calls.end(),
                           [&](const std::string& c) { return c.find(" " + cue + " ") != std::string::npos; });
    }
};

TEST_F(GameEngineItemsTest, GivingPlaysGetOnlyWhenAsked) {
    game->ItemGet("item_a", false, false);
    Frames(1);
    EXPECT_FALSE(Played("get"));
    game->ItemGet("item_b", false, true);
    Frames(1);
    EXPECT_TRUE(Played("get"));
    EXPECT_EQ(items->box_state, (std::vector<std::string>{"item_a", "item_b", "none"}));
    EXPECT_EQ(items->item_state, "");
}

// First tap: in hand. Second: its zoom view and its description. Third: out of hand, the
// view stays open.
TEST_F(GameEngineItemsTest, ThreeTapsTakeLookAtAndPutDownAnItem) {
    game->ItemGet("item_a", false, false);
    TapSlot(0);
    EXPECT_EQ(items->item_state, "item_a_use");
    EXPECT_EQ(ups->now_up(), "");

    TapSlot(0);
    EXPECT_EQ(items->item_state, "item_a_up");
    EXPECT_EQ(ups->now_up(), "item_a");
    EXPECT_TRUE(TextFrameShown());
    EXPECT_EQ(label->text, "古い鍵");
    EXPECT_TRUE(BackShown());
    EXPECT_FALSE(text->name_box->ActiveSelf());

    TapSlot(0);
    EXPECT_EQ(items->item_state, "");
    EXPECT_FALSE(items->item_select[0]->ActiveSelf());
    EXPECT_EQ(ups->now_up(), "item_a");
}

TEST_F(GameEngineItemsTest, AnItemWithoutADescriptionOpensItsViewWithTheFrameHidden) {
    game->ItemGet("item_c", false, false);
    TapSlot(0);
    TapSlot(0);
    EXPECT_EQ(ups->now_up(), "item_c");
    EXPECT_FALSE(TextFrameShown());
}

// Looking at a second item closes the first item's view and the dialogue open over it; the
// dialogue's reveal stops, so nothing of it is written into the new description.
TEST_F(GameEngineItemsTest, LookingAtASecondItemClosesTheFirstViewAndTheDialogue) {
    game->ItemGet("item_a", false, false);
    game->ItemGet("item_b", false, false);
    TapSlot(0);
    TapSlot(0);
    game->TextShow("会話", 0, true);
    Frames(2);
    ASSERT_FALSE(text->text_completed);

    game->ItemSelect(1);
    game->ItemSelect(1);
    EXPECT_EQ(ups->up_data(), (std::vector<std::string>{"item_b"}));
    EXPECT_EQ(text->now_event, nullptr);
    EXPECT_EQ(label->text, "電池");
    Frames(60);
    EXPECT_EQ(label->text, "電池");
}

// Item slots ignore taps while a dialogue block runs and react again once it ends.
TEST_F(GameEngineItemsTest, SlotsWaitForTheEndOfTheDialogueBlock) {
    game->ItemGet("item_a", false, false);
    game->TextShow("会話", 0, true);
    TapSlot(0);
    EXPECT_EQ(items->item_state, "");
    FinishLine();
    EXPECT_TRUE(CloseShown());
    TapSlot(0);
    EXPECT_EQ(items->item_state, "item_a_use");
}

TEST_F(GameEngineItemsTest, ASlotWithoutANumberSelectsNothing) {
    game->ItemGet("item_a", false, false);
    TapSlot(0);
    TapSlot(0);
    auto* stray = Make("SlotX");
    const auto lines = log.Lines().size();
    game->btn->BtnItemSelect(stray);
    game->ItemSelect(-1);
    EXPECT_EQ(items->item_state, "item_a_up");
    EXPECT_EQ(ups->up_data(), (std::vector<std::string>{"item_a"}));
    EXPECT_EQ(log.Lines().size(), lines);
}

}  // namespace
}  // namespace hoshi::test
