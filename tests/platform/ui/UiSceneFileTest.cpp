/*
 * Loads one scene written as JSON and checks that the toolkit's components come out with the
 * fields, enum values, colours and references the text gives them. It then steps frames and
 * presses a button to see that the loaded event slots work too. The order of checks matters: the
 * first frame lets the input field overwrite the caption, so what the file says about the label is
 * read before it.
 */
#include <gtest/gtest.h>

#include "platform/loading/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TweenColor.h"
#include "platform/ui/UISprite.h"
#include "UiFixture.h"

namespace hoshi::platform::test {
namespace {

// The toolkit as scene files write it: every kind set by name, references resolved.
constexpr const char* kToolkitScene = R"({"objects": [
  {"name": "Materials", "components": [
    {"type": "Material", "texture": "stars", "texture_offset": [0, 0.5],
     "floats": [{"name": "_Alpha", "value": 0.25}]}]},
  {"name": "UI Root", "layer": "UI", "size": [640, 1136], "components": [
    {"type": "UISprite", "sprite": "frame", "depth": 2, "pivot": "TopLeft", "color": "#ff000080",
     "top_anchor": {"target": "Screen", "offset": -10}},
    {"type": "Panel", "alpha": 0.5}],
   "children": [
     {"name": "Caption", "size": [200, 0], "components": [
       {"type": "Label", "text": "[ff0000]鍵[-]を拾った", "font_size": 30, "character_spacing": 2,
        "line_spacing": 4, "align": "Center", "grow_height": true}]},
     {"name": "Ok", "size": [100, 60], "components": [
       {"type": "UISprite", "sprite": "ok"},
       {"type": "Button", "tint_on_press": true, "on_click": [{"target": "@UI Root/Fade", "op": "PlayForward"}]}]},
     {"name": "Fade", "components": [
       {"type": "Sprite", "sprite": "black", "material": "@Materials#Material"},
       {"type": "TweenColor", "enabled": false, "from": [0, 0, 0, 0], "to": [0, 0, 0, 1], "duration": 0.5,
        "style": "PingPong", "curve": "EaseInOut", "on_finished": [{"target": "@UI Root/Ok", "op": "SetActive", "arg": false}]}]},
     {"name": "Check", "components": [{"type": "Toggle", "value": true, "group": 2, "checkmark": "@UI Root/Check/Mark"}],
      "children": [{"name": "Mark", "active": false}]},
     {"name": "Name", "components": [{"type": "InputField", "value": "ほし", "character_limit": 8, "label": "@UI Root/Caption#Label"}]}
   ]}
]})";

class UiSceneFileTest : public UiFixture {};

TEST_F(UiSceneFileTest, EveryToolkitKindLoadsFromAScene) {
    // The scene goes into the fixture's content folder as scenes/Ui.json and is then loaded by its
    // bare name.
    content.Write("scenes/Ui.json", kToolkitScene);
    ASSERT_TRUE(engine.Scenes().LoadNow("Ui"));
    SceneManager& s = engine.Scenes();

    auto* frame = s.FindPath("UI Root")->GetComponent<UISprite>();
    EXPECT_EQ(frame->sprite_name, "frame");
    EXPECT_EQ(frame->depth, 2);
    EXPECT_EQ(frame->pivot, Pivot::TopLeft);
    // The last two digits of "#ff000080" are the alpha: hex 80 is 128 of 255.
    EXPECT_NEAR(frame->color.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(frame->top_anchor.target, AnchorTarget::Screen);
    EXPECT_EQ(frame->top_anchor.offset, -10);
    EXPECT_EQ(s.FindPath("UI Root")->GetComponent<Panel>()->alpha, 0.5f);

    auto* label = s.FindPath("UI Root/Caption")->GetComponent<Label>();
    // The colour tags in square brackets are markup and don't count as visible text.
    EXPECT_EQ(label->VisibleText(), U"鍵を拾った");
    EXPECT_EQ(label->align, TextAlign::Center);
    EXPECT_TRUE(label->grow_height);

    auto* fade = s.FindPath("UI Root/Fade")->GetComponent<TweenColor>();
    // The file turns it off, so it waits for the button instead of playing as soon as the scene
    // loads.
    EXPECT_FALSE(fade->Enabled());
    EXPECT_EQ(fade->style, TweenStyle::PingPong);
    EXPECT_EQ(fade->curve, TweenCurve::EaseInOut);
    auto* sprite = s.FindPath("UI Root/Fade")->GetComponent<Sprite>();
    // "@Materials#Material" names an object by path and, after the #, the component on it.
    ASSERT_NE(sprite->material, nullptr);
    // The sprite's own picture is "black", but a material with a texture takes precedence.
    EXPECT_EQ(sprite->PictureName(), "stars");
    EXPECT_FLOAT_EQ(sprite->material->DrawnAlpha(), 0.25f);

    auto* toggle = s.FindPath("UI Root/Check")->GetComponent<Toggle>();
    EXPECT_EQ(toggle->group, 2);
    auto* field = s.FindPath("UI Root/Name")->GetComponent<InputField>();
    // The reference must resolve to the very same component, not to a copy.
    EXPECT_EQ(field->label, label);
    // The toggle and the input field pass their values on when a frame runs, not while loading:
    // Mark is inactive in the file and the caption still holds its own text until now.
    Frames(1);
    EXPECT_TRUE(s.FindPath("UI Root/Check/Mark")->ActiveSelf());  // the checkmark follows the value
    EXPECT_EQ(label->text, "ほし");                                // the field shows its value

    // The button's slot plays the tween; the tween's slot hides the button when it ends.
    s.FindPath("UI Root/Ok")->GetComponent<Button>()->OnClick();
    EXPECT_TRUE(fade->Enabled());
    // The file's PingPong style goes on without finishing, so its on_finished slot would not fire;
    // one single run makes it end.
    fade->style = TweenStyle::Once;
    // Half a second is 30 frames at 60 a second, and one more allows for rounding in the sum of
    // steps.
    Frames(31);
    // The slot's "arg": false reached SetActive as its argument.
    EXPECT_FALSE(s.FindPath("UI Root/Ok")->ActiveSelf());
}

}  // namespace
}  // namespace hoshi::platform::test
