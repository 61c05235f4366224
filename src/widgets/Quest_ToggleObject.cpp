/*
 * Keeps one integer state per toggle, advances it on a tap and renders it in the way mode selects.
 * input_num runs parallel to input_objs and is sized in Start, so before that any toggle index is
 * refused. ToggleInput routes a code to a reset, a check or a single step; Show redraws one toggle
 * from its stored state, and Combination turns the states into the text that ToggleCheck compares.
 * Once input_state is "input_clear", ToggleInput and ToggleCheck do nothing more.
 */
#include "widgets/Quest_ToggleObject.h"

#include "effects/SpriteController.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/SpriteWidget.h"
#include "widgets/TouchArea.h"

namespace hoshi {

void Quest_ToggleObject::RegisterEnums() {
    platform::TypeRegistry::Global().AddEnum<Mode>(
        "Quest_ToggleObject.Mode",
        {{"Sprite", Mode::Sprite}, {"Color", Mode::Color}, {"Position", Mode::Position}, {"Rotation", Mode::Rotation}});
}

void Quest_ToggleObject::Describe(platform::TypeBuilder<Quest_ToggleObject>& t) {
    t.field("mode", &Quest_ToggleObject::mode);
    t.field("input_objs", &Quest_ToggleObject::input_objs);
    t.field("btn_ok", &Quest_ToggleObject::btn_ok);
    t.field("btn_reset", &Quest_ToggleObject::btn_reset);
    t.field("change_transform", &Quest_ToggleObject::change_transform);
    t.field("change_color", &Quest_ToggleObject::change_color);
    t.field("answer_text", &Quest_ToggleObject::answer_text);
    t.field("input_max", &Quest_ToggleObject::input_max);
    t.field("clear", &Quest_ToggleObject::clear);
    t.op("ToggleInput", &Quest_ToggleObject::ToggleInput);
    t.op("ToggleCheck", &Quest_ToggleObject::ToggleCheck);
    t.op("TenkeyReset", &Quest_ToggleObject::TenkeyReset);
    t.op("TenkeyClear", &Quest_ToggleObject::TenkeyClear);
}

// The states start at 0 without a call to Show, so the objects keep the look the scene gave them
// until a tap or a reset.
void Quest_ToggleObject::Start() { input_num.assign(input_objs.size(), 0); }

void Quest_ToggleObject::Guard(const std::string& what) const {
    platform::Debug::LogWarning("Quest_ToggleObject " + Object()->Path() + ": " + what + "; ignored");
}

void Quest_ToggleObject::ToggleInput(int index) {
    // A solved set stays solved: a check would report the success again, a reset would turn
    // the answer away on toggles that no longer react.
    if (input_state == "input_clear") return;
    // Tested before the range check, so 100 and 101 stay commands whatever the number of toggles.
    if (index == kReset) {
        TenkeyReset();
        return;
    }
    if (index == kCheck) {
        ToggleCheck();
        return;
    }
    if (index < 0 || index >= static_cast<int>(input_num.size())) {
        Guard("toggle " + std::to_string(index) + " is not one of its " + std::to_string(input_num.size()) + " toggles");
        return;
    }
    // Guards the modulo below, which would divide by zero for an input_max of 0.
    if (input_max <= 0) {
        Guard("input_max is " + std::to_string(input_max) + ", so a toggle has no state to turn to");
        return;
    }
    int& state = input_num[static_cast<std::size_t>(index)];
    // With input_max 3 the state runs 0, 1, 2 and back to 0.
    state = (state + 1) % input_max;
    Show(static_cast<std::size_t>(index));
}

void Quest_ToggleObject::Show(std::size_t index) {
    platform::SceneObject* toggle = input_objs[index];
    if (!toggle) return;
    const int state = input_num[index];
    const auto s = static_cast<std::size_t>(state);
    // A break leads to the warning after the switch, while a return skips it. The state was stored
    // before the call, so a toggle without a matching look keeps its old one but still counts with
    // the new state in the check.
    switch (mode) {
        case Mode::Sprite:
            if (auto* strip = toggle->GetComponent<SpriteController>()) strip->ChangeNum(state);
            return;
        case Mode::Color:
            if (s >= change_color.size()) break;
            if (platform::SpriteWidget* sprite = FirstSprite(toggle)) sprite->color = change_color[s];
            return;
        case Mode::Position:
            if (s >= change_transform.size()) break;
            toggle->position = change_transform[s];
            return;
        case Mode::Rotation:
            if (s >= change_transform.size()) break;
            toggle->rotation = change_transform[s];
            return;
    }
    Guard("state " + std::to_string(state) + " of " + toggle->Name() + " has no look in its list");
}

std::string Quest_ToggleObject::Combination() const {
    std::string text;
    // Nothing separates or pads the numbers, so with input_max up to 10 answer_text needs exactly
    // one digit per toggle.
    for (int state : input_num) text += std::to_string(state);
    return text;
}

void Quest_ToggleObject::ToggleCheck() {
    if (input_state == "input_clear" || Combination() != answer_text) return;
    input_state = "input_clear";
    TenkeyClear();
}

void Quest_ToggleObject::TenkeyClear() {
    // Repeated here because TenkeyClear is also an operation of its own and can solve the set
    // without a check.
    input_state = "input_clear";
    for (platform::SceneObject* toggle : input_objs) SetTouchArea(toggle, false);
    clear.Invoke();
}

void Quest_ToggleObject::TenkeyReset() {
    for (std::size_t i = 0; i < input_num.size(); ++i) {
        // The zero has to be stored first, since Show reads the state from input_num.
        input_num[i] = 0;
        Show(i);
    }
}

}  // namespace hoshi
