/*
 * Collects digits into a string, mirrors them on display cells and compares the string with the
 * answer. TenkeyInput is the gate: it drops codes while input_state is non-empty, so the state set
 * by a check doubles as the lock. input_cnt is both the number of digits typed and the index of
 * the next display cell, so it has to move together with input_text. The check is a routine
 * because a wrong answer spans a wait, after which TenkeyReset reopens the pad.
 */
#include "widgets/Quest_Tenkey.h"

#include "effects/SpriteController.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "widgets/TouchArea.h"

namespace hoshi {

using platform::Debug;

void Quest_Tenkey::Describe(platform::TypeBuilder<Quest_Tenkey>& t) {
    t.field("input_obj", &Quest_Tenkey::input_obj);
    t.field("btn_check", &Quest_Tenkey::btn_check);
    t.field("btn_reset", &Quest_Tenkey::btn_reset);
    t.field("display_num", &Quest_Tenkey::display_num);
    t.field("answer_text", &Quest_Tenkey::answer_text);
    t.field("input_max", &Quest_Tenkey::input_max);
    t.field("autocheck", &Quest_Tenkey::autocheck);
    t.field("clear", &Quest_Tenkey::clear);
    t.field("ng", &Quest_Tenkey::ng);
    t.op("TenkeyInput", &Quest_Tenkey::TenkeyInput);
    t.op("TenkeyCheck", &Quest_Tenkey::TenkeyCheck);
    t.op("TenkeyReset", &Quest_Tenkey::TenkeyReset);
    t.op("TenkeyClear", &Quest_Tenkey::TenkeyClear);
}

void Quest_Tenkey::TenkeyInput(int code) {
    // A solved pad stays solved: its check key would report the success again and its reset
    // key would empty a display that must keep the answer. During the error second the keys
    // are off; a call from elsewhere waits its turn like a tap.
    if (!input_state.empty()) return;
    if (code == kReset) {
        TenkeyReset();
        return;
    }
    if (code == kCheck) {
        StartRoutine(TenkeyCheck());
        return;
    }
    if (code < 0 || code > 9) {
        Debug::LogWarning("Quest_Tenkey " + Object()->Path() + ": key code " + std::to_string(code) +
                          " is neither a digit, 100 nor 101; ignored");
        return;
    }
    if (input_cnt >= input_max) return;
    // Drawn before the count rises, because ShowDigit uses input_cnt as the cell index: the first
    // digit goes to cell 0.
    ShowDigit(code);
    ++input_cnt;
    input_text += std::to_string(code);
    // With autocheck and input_max 4, the fourth digit raises input_cnt to 4 and starts the check;
    // the check key can still start one earlier with fewer digits.
    if (autocheck && input_cnt == input_max) StartRoutine(TenkeyCheck());
}

void Quest_Tenkey::ShowDigit(int code) {
    if (display_num.empty()) return;
    // A digit without a cell is left undrawn but still counts: TenkeyInput appends it to the text
    // all the same.
    if (input_cnt >= static_cast<int>(display_num.size())) {
        Debug::LogWarning("Quest_Tenkey " + Object()->Path() + ": the display has " +
                          std::to_string(display_num.size()) + " cells for " + std::to_string(input_max) +
                          " digits; digit " + std::to_string(input_cnt + 1) + " is not shown");
        return;
    }
    platform::SceneObject* cell = display_num[static_cast<std::size_t>(input_cnt)];
    if (!cell) return;
    if (auto* strip = cell->GetComponent<SpriteController>()) strip->ChangeNum(code);
    SetSpriteShown(cell, true);
}

platform::Routine Quest_Tenkey::TenkeyCheck() {
    if (input_text == answer_text) {
        input_state = "input_clear";
        TenkeyClear();
        co_return;
    }
    // The state is set before ng runs, so a TenkeyInput call made from that slot is already
    // dropped.
    input_state = "input_ng";
    ng.Invoke();
    SetKeysLocked(true);
    co_await platform::WaitSeconds{kErrorSeconds};
    SetKeysLocked(false);
    // This also empties input_state, which is what lets TenkeyInput accept keys again.
    TenkeyReset();
}

void Quest_Tenkey::SetKeysLocked(bool locked) {
    for (platform::SceneObject* key : input_obj) {
        SetSpriteShown(key, locked);
        SetTouchArea(key, !locked);
    }
    for (platform::SceneObject* key : {btn_check, btn_reset}) {
        SetSpriteShown(key, locked);
        SetTouchArea(key, !locked);
    }
}

void Quest_Tenkey::TenkeyReset() {
    input_text.clear();
    input_state.clear();
    input_cnt = 0;
    for (platform::SceneObject* cell : display_num) SetSpriteShown(cell, false);
}

void Quest_Tenkey::TenkeyClear() {
    // Set here too, because TenkeyClear is registered as an operation and can solve the pad
    // without a check.
    input_state = "input_clear";
    for (platform::SceneObject* key : input_obj) SetTouchArea(key, false);
    SetTouchArea(btn_check, false);
    SetTouchArea(btn_reset, false);
    clear.Invoke();
}

}  // namespace hoshi
