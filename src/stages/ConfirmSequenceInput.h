#pragma once
#include <vector>

#include "platform/reflect/EventSlot.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi {

class GameEngine;

// What tells one confirm-sequence lock from another: its solution, and whether a wrong try
// speaks up (the failure event and the "error" cue) or only clears.
struct ConfirmSequenceRule {
    std::vector<int> answers;
    bool loud_failure = false;
};

// A lock of press buttons checked by a separate confirm button. Each press appends the
// button's number and greys it, and the row is locked for kPressLock; the confirm compares
// the whole list with the solution: the lock opens once (cue "open_lock", the row off,
// `okevent`), or the list is cleared and the row greyed and locked for kFailLock. Each stage's
// lock derives from this with its own rule.
class ConfirmSequenceInput : public platform::Component {
public:
    static constexpr float kPressLock = 0.1f;
    static constexpr float kFailLock = 0.5f;

    GameEngine* mana = nullptr;
    platform::EventSlot okevent;
    platform::EventSlot ngevent;
    std::vector<platform::SceneObject*> btns;
    std::vector<platform::Component*> btncols;
    platform::SceneObject* okbtn = nullptr;
    std::vector<int> pushes;
    bool isclear = false;

    static void Describe(platform::TypeBuilder<ConfirmSequenceInput>& t);

    void OnBtn(int num);
    void OnOkBtn();
    void Reset() { pushes.clear(); }

protected:
    explicit ConfirmSequenceInput(ConfirmSequenceRule rule) : rule_(std::move(rule)) {}

private:
    platform::Routine ReleaseAfterPress(int num);
    platform::Routine ReleaseAfterFailure();
    // Ends a pending release, so that it cannot unlock a row that has just been locked again.
    void CancelRelease();

    ConfirmSequenceRule rule_;
    platform::RoutineHandle release_;
};

}  // namespace hoshi
