// The action button on the shipped frame (stage 1's scene): one place and one look per role,
// and each press does what its label says.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/items/ItemManager.h"
#include "engine/panels/BtnManager.h"
#include "engine/panels/UIManager.h"
#include "engine/panels/UI_Toolbar.h"
#include "engine/frame/UpscreenManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/UISprite.h"
#include "stages/stage01/Stage01Fixture.h"

namespace hoshi::test {
namespace {

using ActionButtonTest = Stage01Fixture;

struct Role {
    const char* name;
    float x;            // where the button stands in the bottom bar
    const char* label;
};
const Role kNext{"Tap", 220, "次へ ▶"};
const Role kClose{"Close", 220, "× 閉じる"};
const Role kBack{"Back", 0, "▼ もどる"};

// Walks a remark inside a close-up and back out; after each step exactly one action button
// shows, at its role's place, with its role's label.
TEST_F(ActionButtonTest, EachRoleHasOnePlaceAndOneLook) {
    UI_Toolbar& tool = *game->ui->tool;
    struct Step {
        const char* what;
        std::function<void()> act;
        const Role* role;  // null: the action group is put away (back in the room)
        std::string view;  // the zoom view open after the step
    };
    const auto finish = [&] { Frames(90); };
    const Step steps[] = {
        {"a close-up opens", [&] { game->UpscreenShow("UP_Scr00_shelf", "upscreen", false); Frames(2); }, &kBack, "UP_Scr00_shelf"},
        {"a remark starts in it", [&] { game->TanaLockAction(); Frames(1); }, &kNext, "UP_Scr00_shelf"},
        {"its last line is shown", finish, &kClose, "UP_Scr00_shelf"},
        {"close closes the remark, not the view", [&] { game->btn->BtnClose(); Frames(2); }, &kBack, "UP_Scr00_shelf"},
        {"back leaves the view", [&] { Back(); }, nullptr, ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(game->up_screen->now_up(), step.view);
        EXPECT_EQ(tool.action.obj->ActiveInHierarchy(), step.role != nullptr);
        for (const Role* role : {&kNext, &kClose, &kBack}) {
            platform::SceneObject* button = tool.action.obj->Child(role->name);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->ActiveSelf(), role == step.role) << role->name;
            EXPECT_FLOAT_EQ(button->position.x, role->x) << role->name;
            EXPECT_EQ(button->Child("Caption")->GetComponent<platform::Label>()->text, role->label) << role->name;
        }
    }
}

// Close and back differ in label, icon and colour, so a player never takes one for the other.
TEST_F(ActionButtonTest, CloseAndBackLookDifferent) {
    UI_Toolbar& tool = *game->ui->tool;
    const auto look = [](platform::SceneObject* button) {
        return std::make_pair(button->Child("Caption")->GetComponent<platform::Label>()->text,
                              button->GetComponent<platform::UISprite>()->color);
    };
    const auto [close_label, close_color] = look(tool.action.btn_close);
    const auto [back_label, back_color] = look(tool.action.btn_back);
    const auto [next_label, next_color] = look(tool.action.btn_tap);
    EXPECT_NE(close_label.substr(0, close_label.find(' ')), back_label.substr(0, back_label.find(' ')));
    EXPECT_FALSE(close_color == back_color);
    EXPECT_FALSE(close_color == next_color);
}

// Looking at an item: its description and "back"; one back closes both and leaves the item
// in hand, so one more tap on it looks again. The hint line says what the next tap does.
TEST_F(ActionButtonTest, BackFromAnItemsLookLeavesItInHand) {
    ItemManager& items = *game->item;
    game->ItemGet("item_key", false, false);
    const auto hint = [&] {
        return items.hint_label->Object()->ActiveSelf() ? items.hint_label->text : std::string("(hidden)");
    };
    EXPECT_EQ(hint(), "(hidden)");
    game->btn->BtnItemSelect(items.item_box[0]);
    Frames(2);
    EXPECT_EQ(items.item_state, "item_key_use");
    EXPECT_EQ(hint(), items.hint_hold);
    game->btn->BtnItemSelect(items.item_box[0]);
    Frames(2);
    EXPECT_EQ(items.item_state, "item_key_up");
    EXPECT_EQ(hint(), items.hint_look);
    EXPECT_TRUE(Shown("StageFrame/UI Root/Toolbar/Bottom/TextFrame"));
    EXPECT_TRUE(game->ui->tool->action.btn_back->ActiveSelf());

    Back();
    EXPECT_FALSE(game->up_screen->isUp);
    EXPECT_FALSE(Shown("StageFrame/UI Root/Toolbar/Bottom/TextFrame"));
    EXPECT_EQ(items.item_state, "item_key_use");
    EXPECT_TRUE(Shown("StageFrame/UI Root/ItemBar/Slot0/ItemSelect"));
    EXPECT_EQ(hint(), items.hint_hold);

    game->btn->BtnItemSelect(items.item_box[0]);
    Frames(2);
    EXPECT_EQ(items.item_state, "item_key_up");
    EXPECT_EQ(game->up_screen->now_up(), "item_key");
    game->btn->BtnItemSelect(items.item_box[0]);
    Frames(2);
    EXPECT_EQ(items.item_state, "");
    EXPECT_EQ(hint(), "(hidden)");
}

}  // namespace
}  // namespace hoshi::test
