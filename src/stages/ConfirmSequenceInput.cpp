/*
 * Collects presses in order and judges them only when the confirm button is used. Presses and
 * failed confirms both switch the row off and leave a timed routine to switch it on again. The two
 * share one handle, so at most one release is pending, and each new lock cancels the old one
 * first. Once isclear is set, no further press is recorded or checked.
 */
#include "stages/ConfirmSequenceInput.h"

#include "engine/frame/GameEngine.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "sound/SoundManager.h"
#include "stages/ButtonRow.h"

namespace hoshi {

using namespace platform;

void ConfirmSequenceInput::Describe(TypeBuilder<ConfirmSequenceInput>& t) {
    t.field("mana", &ConfirmSequenceInput::mana);
    t.field("okevent", &ConfirmSequenceInput::okevent);
    t.field("ngevent", &ConfirmSequenceInput::ngevent);
    t.field("btns", &ConfirmSequenceInput::btns);
    t.field("btncols", &ConfirmSequenceInput::btncols);
    t.field("okbtn", &ConfirmSequenceInput::okbtn);
    t.op("OnBtn", &ConfirmSequenceInput::OnBtn);
    t.op("OnOkBtn", &ConfirmSequenceInput::OnOkBtn);
    t.op("Reset", &ConfirmSequenceInput::Reset);
}

void ConfirmSequenceInput::OnBtn(int num) {
    if (isclear) return;
    if (num < 0 || static_cast<std::size_t>(num) >= btns.size()) {
        Debug::LogError(TypeName() + " " + Object()->Path() + ": no button " + std::to_string(num) + " (it has " +
                        std::to_string(btns.size()) + ")");
        return;
    }
    SoundManager::Instance().playSE("tap");
    if (mana) mana->TextClose();
    pushes.push_back(num);
    ButtonRow::Tint(btns[num], true);
    ButtonRow::EnableAll(btncols, false);
    CancelRelease();
    release_ = StartRoutine(ReleaseAfterPress(num));
}

// Uses the index OnBtn has already checked, so btns must not shrink during the wait.
Routine ConfirmSequenceInput::ReleaseAfterPress(int num) {
    co_await WaitSeconds{kPressLock};
    ButtonRow::Tint(btns[num], false);
    ButtonRow::EnableAll(btncols, true);
}

void ConfirmSequenceInput::OnOkBtn() {
    // Greyed before the isclear test, and only a failed try gives the colour back, so the confirm
    // button stays grey once the lock is open.
    ButtonRow::Tint(okbtn, true);
    if (isclear) return;
    // A press release may still be pending here. Left running, it would switch the row back on
    // within 0.1 s, cutting short the 0.5 s failure lock or reviving an opened row.
    CancelRelease();
    // Order and length both count: for a solution of 2, 0, 1 the presses 2, 0, 1 open it, while 0,
    // 2, 1 or 2, 0, 1, 1 fail.
    if (pushes == rule_.answers) {
        SoundManager::Instance().playSE("open_lock");
        // Set before okevent runs, so a handler that calls back into the lock finds it already
        // closed to input.
        isclear = true;
        ButtonRow::TintAll(btns, false);
        ButtonRow::EnableAll(btncols, false);
        okevent.Invoke();
        return;
    }
    pushes.clear();
    ButtonRow::TintAll(btns, true);
    ButtonRow::EnableAll(btncols, false);
    if (rule_.loud_failure) {
        ngevent.Invoke();
        SoundManager::Instance().playSE("error");
    }
    release_ = StartRoutine(ReleaseAfterFailure());
}

Routine ConfirmSequenceInput::ReleaseAfterFailure() {
    co_await WaitSeconds{kFailLock};
    ButtonRow::Tint(okbtn, false);
    ButtonRow::TintAll(btns, false);
    ButtonRow::EnableAll(btncols, true);
}

void ConfirmSequenceInput::CancelRelease() {
    StopRoutine(release_);
    release_ = {};
}

}  // namespace hoshi
