/*
 * Drives buttons, triggers, toggles and input fields with presses and releases sent through Input.
 * Place builds a widget with a touch area, Tap sends the press, move and release with frames
 * between them, and the widgets' slots call Note on a Journal, which appends to the fixture's
 * lines. Tests then compare those lines, or the widgets' own state, with what the gesture should
 * cause.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/space/BoxCollider2D.h"
#include "platform/input/Input.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UISprite.h"
#include "UiFixture.h"

namespace hoshi::platform::test {
namespace {

// Writes down which of its operations were called, by the name of its object.
class Journal : public Component {
public:
    // Borrowed from the fixture; it has to be set before the first Note, which writes through it.
    std::vector<std::string>* lines = nullptr;
    void Note(const std::string& what) { lines->push_back(what); }
    // Slots name their operation as text, so "Note" here must match the string the tests pass to
    // Add.
    static void Describe(TypeBuilder<Journal>& t) { t.op("Note", &Journal::Note); }
};

// UI widgets with touch areas, pressed and released through the input layer's real dispatch.
class PointerWidgetsTest : public UiFixture {
protected:
    Input input;
    std::vector<std::string> lines;
    Journal* journal = nullptr;

    PointerWidgetsTest() {
        TypeRegistry::Global().Add<Journal>("PointerWidgetsTestJournal");
        engine.AddSystem(&input);
        journal = Make("journal")->AddComponent<Journal>();
        journal->lines = &lines;
    }
    // input is a member of this class and is destroyed before the UiFixture base, so the engine
    // has to let go of its address first.
    ~PointerWidgetsTest() override { engine.RemoveSystem(&input); }

    // A 100 × 100 UI sprite with a touch area at `pos`, carrying component C.
    template <class C>
    C* Place(const std::string& name, Vec2 pos, int depth = 0) {
        SceneObject* o = Make(name, nullptr, {100, 100});
        o->SetLayer("UI");
        o->position = {pos.x, pos.y, 0};
        o->AddComponent<UISprite>()->depth = depth;
        o->AddComponent<BoxCollider2D>();
        // The tested component goes on last, when the sprite and touch area it works with are
        // already on the object.
        return o->AddComponent<C>();
    }
    void Tap(Vec2 down, Vec2 up) {
        input.Press(down);
        // A frame after each step lets the engine handle press, move and release separately, as a
        // finger would produce them.
        Frames(1);
        if (!(down == up)) {
            input.Move(up);
            Frames(1);
        }
        input.Release(up);
        Frames(1);
    }
};

struct ClickCase {
    const char* name;
    Vec2 down, up;
    bool clicks;
};

TEST_F(PointerWidgetsTest, ButtonClicksOnReleaseOverTheSameWidget) {
    auto* button = Place<Button>("ok", {0, 0});
    button->on_click.Add(journal, "Note", OpArg::String("ok clicked"));
    // Gives the slide and the outside press a real widget to land on, 100 units clear of the
    // button's edge at x 50.
    Place<UISprite>("elsewhere", {200, 0});
    const ClickCase cases[] = {
        {"down and up on it", {0, 0}, {0, 0}, true},
        {"slides off before release", {0, 0}, {200, 0}, false},
        {"slides off the screen", {0, 0}, {0, 9999}, false},
        {"pressed elsewhere, released on it", {200, 0}, {0, 0}, false},
        {"moves within it", {-40, -40}, {40, 40}, true},
    };
    for (const ClickCase& c : cases) {
        // The rows share one button and one journal, so a click from the previous row must not be
        // counted in this one.
        lines.clear();
        Tap(c.down, c.up);
        EXPECT_EQ(lines.size(), c.clicks ? 1u : 0u) << c.name;
    }
}

TEST_F(PointerWidgetsTest, ButtonIsNotClickedUntilTheRelease) {
    auto* button = Place<Button>("ok", {0, 0});
    button->on_click.Add(journal, "Note", OpArg::String("clicked"));
    input.Press({0, 0});
    // Holding over several frames shows that time alone does not turn a press into a click.
    Frames(3);
    EXPECT_TRUE(lines.empty());
    input.Release({0, 0});
    Frames(1);
    EXPECT_EQ(lines, (std::vector<std::string>{"clicked"}));
}

TEST_F(PointerWidgetsTest, ButtonCoveredByAHigherWidgetIsNotClicked) {
    auto* button = Place<Button>("under", {0, 0}, 0);
    button->on_click.Add(journal, "Note", OpArg::String("under"));
    // The blocker has no slot to call, yet being in front is enough to keep the tap from the
    // button beneath.
    Place<UISprite>("blocker", {0, 0}, 5);
    Tap({0, 0}, {0, 0});
    EXPECT_TRUE(lines.empty());
}

TEST_F(PointerWidgetsTest, PressedColourLastsWhileHeld) {
    auto* button = Place<Button>("tinted", {0, 0});
    button->tint_on_press = true;
    button->pressed_color = {0.5f, 0.5f, 0.5f, 1};
    auto* sprite = button->Object()->GetComponent<UISprite>();
    // A colour of its own shows that the release brings back what the sprite had before the press,
    // not some default.
    sprite->color = {1, 0, 0, 1};
    input.Press({0, 0});
    Frames(1);
    EXPECT_EQ(sprite->color, (Color{0.5f, 0.5f, 0.5f, 1}));
    input.Move({300, 300});
    Frames(1);
    // The release happens outside the button, where no click follows, and the colour must still be
    // restored.
    input.Release({300, 300});
    Frames(1);
    EXPECT_EQ(sprite->color, (Color{1, 0, 0, 1}));
}

TEST_F(PointerWidgetsTest, EventTriggerReportsPressAndReleaseWherever) {
    auto* trigger = Place<EventTrigger>("pad", {0, 0});
    trigger->on_press.Add(journal, "Note", OpArg::String("down"));
    trigger->on_release.Add(journal, "Note", OpArg::String("up"));
    // The release is 300 units away from the pad and still reported, whereas a button would drop
    // its click.
    Tap({0, 0}, {300, 0});
    EXPECT_EQ(lines, (std::vector<std::string>{"down", "up"}));
}

TEST_F(PointerWidgetsTest, TapOperationsNameWhatATapCalls) {
    auto* button = Place<Button>("ok", {0, 0});
    button->on_click.Add(journal, "Note", OpArg::String("go"));
    auto* trigger = Place<EventTrigger>("pad", {200, 0});
    trigger->on_release.Add(journal, "Note", OpArg::String("lift"));
    const std::string go = "go", lift = "lift";
    // A null argument matches the operation whatever its argument is; a string has to match as
    // well. Nothing is tapped here, so the slots are only looked up.
    EXPECT_TRUE(button->InvokesOnTap("Note", nullptr));
    EXPECT_TRUE(button->InvokesOnTap("Note", &go));
    EXPECT_FALSE(button->InvokesOnTap("Note", &lift));
    EXPECT_FALSE(button->InvokesOnTap("Other", nullptr));
    EXPECT_TRUE(trigger->InvokesOnTap("Note", &lift));
}

TEST_F(PointerWidgetsTest, TogglesOfAGroupAreRadioButtons) {
    auto* a = Place<Toggle>("a", {-200, 0});
    auto* b = Place<Toggle>("b", {0, 0});
    auto* loose = Place<Toggle>("loose", {200, 0});
    // Sharing group 1 ties these two together, while "loose" keeps the default group and switches
    // on and off freely.
    a->group = b->group = 1;
    SceneObject* mark = Make("mark", b->Object());
    b->checkmark = mark;
    a->on_change.Add(journal, "Note", OpArg::String("a changed"));
    b->on_change.Add(journal, "Note", OpArg::String("b changed"));
    loose->on_change.Add(journal, "Note", OpArg::String("loose changed"));

    Tap({-200, 0}, {-200, 0});
    EXPECT_TRUE(a->value);
    EXPECT_EQ(Toggle::ActiveOf(1), a);
    Tap({0, 0}, {0, 0});
    EXPECT_FALSE(a->value);
    EXPECT_TRUE(b->value);
    EXPECT_TRUE(mark->ActiveSelf());
    Tap({0, 0}, {0, 0});  // clicking the one that is on keeps it on
    EXPECT_TRUE(b->value);
    Tap({200, 0}, {200, 0});
    Tap({200, 0}, {200, 0});
    EXPECT_FALSE(loose->value);
    // Turning b on first switches a off, so a reports a second time before b does. The repeated
    // tap on b changes nothing and adds no line.
    EXPECT_EQ(lines, (std::vector<std::string>{"a changed", "a changed", "b changed", "loose changed",
                                               "loose changed"}));
}

TEST_F(PointerWidgetsTest, InputFieldTakesFocusOnTapAndTypesByCodePoint) {
    auto* field = Place<InputField>("name", {0, 0});
    auto* other = Place<InputField>("other", {200, 0});
    SceneObject* shown = Make("shown");
    field->label = shown->AddComponent<Label>();
    // The limit counts code points, not bytes: the four kana accepted below take twelve bytes in
    // UTF-8.
    field->character_limit = 4;
    field->on_change.Add(journal, "Note", OpArg::String("changed"));

    EXPECT_EQ(InputField::Focus(), nullptr);
    Tap({0, 0}, {0, 0});
    EXPECT_TRUE(field->Focused());
    InputField::Focus()->Type("ほし");
    InputField::Focus()->Type("ふるX");  // the limit keeps two code points of it
    EXPECT_EQ(field->value, "ほしふる");
    EXPECT_EQ(field->label->text, "ほしふる");
    field->Type("more");  // full: no change, no report
    field->Backspace();
    EXPECT_EQ(field->value, "ほしふ");
    // Two calls to Type and the Backspace changed the value, which makes three reports; typing
    // into the full field added none.
    EXPECT_EQ(lines.size(), 3u);

    Tap({200, 0}, {200, 0});
    EXPECT_EQ(InputField::Focus(), other);
    // Focus is shared by the input fields, so switching off the focused one has to clear it, or
    // typing would still reach a hidden field.
    other->Object()->SetActive(false);
    EXPECT_EQ(InputField::Focus(), nullptr);
}

}  // namespace
}  // namespace hoshi::platform::test
