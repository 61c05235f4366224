/*
 * Runs a lock of buttons that judges itself after every press. OnBtn stores the number and
 * switches the row off; AfterPress, started as a routine, compares the stored list with the
 * answers, reports a failed full attempt and gives the row back. pushcount tells how far the
 * attempt has got and stays at full length until the release, which keeps further presses out. A
 * lock with a zoom view leaves the opening to Update, which times the hold; otherwise AfterPress
 * calls Open itself.
 */
#include "stages/PressSequenceInput.h"

#include "engine/frame/GameEngine.h"
#include "engine/frame/UpscreenManager.h"
#include "platform/core/Time.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "sound/SoundManager.h"
#include "stages/ButtonRow.h"

namespace hoshi {

using namespace platform;

PressSequenceInput::PressSequenceInput(PressSequenceRule rule) : rule_(std::move(rule)) { Reset(); }

void PressSequenceInput::Describe(TypeBuilder<PressSequenceInput>& t) {
    t.field("mana", &PressSequenceInput::mana);
    t.field("okevent", &PressSequenceInput::okevent);
    t.field("btncols", &PressSequenceInput::btncols);
    t.op("OnBtn", &PressSequenceInput::OnBtn);
    t.op("Reset", &PressSequenceInput::Reset);
}

void PressSequenceInput::Reset() {
    pushcount = 0;
    if (rule_.prefill)
        btncnt.assign(rule_.answers.size(), *rule_.prefill);
    else
        btncnt.clear();
}

void PressSequenceInput::Mark(SceneObject* button, bool marked) const {
    if (rule_.hide_pressed) {
        if (button) button->SetActive(!marked);
    } else {
        ButtonRow::Tint(button, marked);
    }
}

void PressSequenceInput::MarkAll(bool marked) const {
    for (SceneObject* button : push_btn) Mark(button, marked);
}

void PressSequenceInput::OnBtn(int num) {
    // Turns the button's number into an index into push_btn: with first_number 1, button 3 gives
    // 2.
    const int picture = num - rule_.first_number;
    // A growing list that matches is final, while fixed slots may still be overwritten by pressing
    // on, which can undo the match until the lock opens.
    if (isclear && !rule_.prefill) return;
    if (isok || Complete()) return;
    if (picture < 0 || static_cast<std::size_t>(picture) >= push_btn.size()) {
        Debug::LogError(TypeName() + " " + Object()->Path() + ": no button " + std::to_string(num) + " (it has " +
                        std::to_string(push_btn.size()) + ", the first numbered " +
                        std::to_string(rule_.first_number) + ")");
        return;
    }
    SoundManager::Instance().playSE("tap");
    if (rule_.close_dialogue && mana) mana->TextClose();
    const int stored = num + rule_.stored_offset;
    // pushcount is below the number of answers here, so the write stays inside the slots.
    if (rule_.prefill)
        btncnt[pushcount] = stored;
    else
        btncnt.push_back(stored);
    pushcount += 1;
    Mark(push_btn[picture], true);
    ButtonRow::EnableAll(btncols, false);
    StartRoutine(AfterPress(picture));
}

Routine PressSequenceInput::AfterPress(int picture) {
    co_await WaitSeconds{kPressLock};
    Mark(push_btn[picture], false);
    const bool complete = Complete();
    const bool match = btncnt == rule_.answers;
    if (match) {
        isclear = true;
        // Without a view to hold for, the completing press opens the lock.
        if (rule_.zoom_view.empty()) {
            Open();
            co_return;
        }
    } else {
        isclear = false;
        nontime = 0;
        if (complete) {
            MarkAll(true);
            if (!rule_.error_cue.empty()) SoundManager::Instance().playSE(rule_.error_cue);
            // The presses start again; the attempt still counts as complete until the release.
            btncnt = rule_.prefill ? std::vector<int>(rule_.answers.size(), *rule_.prefill) : std::vector<int>();
            ngevent.Invoke();
        }
    }
    if (!complete && rule_.zoom_view.empty()) {
        ButtonRow::EnableAll(btncols, true);
        co_return;
    }
    if (rule_.release_after_check > 0) co_await WaitSeconds{rule_.release_after_check};
    if (complete) {
        // With the default delays a full attempt is released 0.7 s after its last press: 0.1 lock,
        // 0.1 after the check, 0.5 here.
        co_await WaitSeconds{rule_.release_after_failure};
        pushcount = 0;
    }
    // A lock that opened during the wait keeps its row off.
    if (isok) co_return;
    MarkAll(false);
    ButtonRow::EnableAll(btncols, true);
}

void PressSequenceInput::Update() {
    if (rule_.zoom_view.empty()) return;
    // Leaving the view throws the time away, so the 0.5 s must be one unbroken stay.
    if (!mana || !mana->up_screen || mana->up_screen->now_up() != rule_.zoom_view) {
        nontime = 0;
        return;
    }
    if (!isclear || isok) return;
    nontime += Time::deltaTime;
    if (nontime >= kHoldSeconds) Open();
}

void PressSequenceInput::Open() {
    // Set before the event fires, so that handlers already find the lock open and presses refused.
    isok = true;
    isclear = true;
    SoundManager::Instance().playSE("open_lock");
    ButtonRow::EnableAll(btncols, false);
    okevent.Invoke();
}

}  // namespace hoshi
