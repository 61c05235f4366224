/*
 * Splits the lock between taps and frames. A tap advances one entry of btncnt, shows that frame
 * and lets BtnCheck compare the whole row with the solution. Update then times how long the match
 * has lasted and calls Open, whose isok flag ends the timing for good.
 */
#include "stages/DialInput.h"

#include "effects/SpriteController.h"
#include "engine/frame/GameEngine.h"
#include "engine/frame/UpscreenManager.h"
#include "platform/core/Time.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "sound/SoundManager.h"

namespace hoshi {

using namespace platform;

// btncnt is declared before rule_ and so is initialised first, which lets it read the answer count
// before the rule is moved away. Every dial is counted from frame 0.
DialInput::DialInput(DialRule rule) : btncnt(rule.answers.size(), 0), rule_(std::move(rule)) {}

void DialInput::Describe(TypeBuilder<DialInput>& t) {
    t.field("mana", &DialInput::mana);
    t.field("okevent", &DialInput::okevent);
    t.field("btns", &DialInput::btns);
    t.field("btncols", &DialInput::btncols);
    t.field("btnobj", &DialInput::btnobj);
    t.op("OnBtn", &DialInput::OnBtn);
    t.op("BtnCheck", &DialInput::BtnCheck);
}

void DialInput::Awake() {
    if (btns.size() != rule_.answers.size())
        Debug::LogError(TypeName() + " " + Object()->Path() + ": " + std::to_string(btns.size()) +
                        " dials for a solution of " + std::to_string(rule_.answers.size()) + " values; it can never open");
}

void DialInput::OnBtn(int num) {
    // The index must fit both lists, since btns comes from the scene and btncnt from the rule.
    if (num < 0 || static_cast<std::size_t>(num) >= btns.size() || static_cast<std::size_t>(num) >= btncnt.size() ||
        !btns[num]) {
        Debug::LogError(TypeName() + " " + Object()->Path() + ": no dial " + std::to_string(num) + " (it has " +
                        std::to_string(btns.size()) + " dials and " + std::to_string(btncnt.size()) + " values)");
        return;
    }
    SoundManager::Instance().playSE(rule_.tap_cue);
    if (rule_.press_flash && static_cast<std::size_t>(num) < btnobj.size() && btnobj[num])
        StartRoutine(Flash(btnobj[num]));
    SpriteController& dial = *btns[num];
    const int frames = static_cast<int>(dial.sprite.size());
    btncnt[num] += 1;
    // With 4 pictures, frame 3 goes to 4 and wraps to 0. A dial without pictures stays at 0.
    if (btncnt[num] >= frames) btncnt[num] = 0;
    dial.ChangeNum(btncnt[num]);
    BtnCheck();
}

void DialInput::BtnCheck() {
    isclear = btncnt == rule_.answers;
    // Only a mismatch clears the time; a tap that leaves the solution showing, as on a dial with
    // one picture, lets the wait go on.
    if (!isclear) nontime = 0;
}

Routine DialInput::Flash(SceneObject* picture) {
    picture->SetActive(false);
    co_await WaitSeconds{kPressFlash};
    picture->SetActive(true);
}

bool DialInput::OwnViewIsOpen() const {
    return mana && mana->up_screen && mana->up_screen->now_up() == rule_.zoom_view;
}

void DialInput::Update() {
    // Tested before anything else, so time gathered in the open view is lost as soon as another
    // one covers it.
    if (!OwnViewIsOpen()) {
        nontime = 0;
        return;
    }
    if (!isclear || isok) return;
    // Frame times add up: at 0.25 s a frame, the second matching frame reaches 0.5 and opens the
    // lock.
    nontime += Time::deltaTime;
    if (nontime >= kHoldSeconds) Open();
}

void DialInput::Open() {
    // Set first, so Update cannot open the lock again. OnBtn does not look at isok; the disabled
    // touch areas are what keep taps away afterwards.
    isok = true;
    if (!rule_.unlock_cue.empty()) SoundManager::Instance().playSE(rule_.unlock_cue);
    for (Component* col : btncols)
        if (col) col->SetEnabled(false);
    okevent.Invoke();
}

}  // namespace hoshi
