#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/reflect/EventSlot.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi {

class GameEngine;

// What tells one self-checking press lock from another.
struct PressSequenceRule {
    std::vector<int> answers;
    // Fixed slots, pre-filled with this value, written one per press; without it the list of
    // presses grows and is decided when it is as long as the solution.
    std::optional<int> prefill;
    // With a view: the lock opens after the solution has shown for kHoldSeconds while that
    // view is open. Without one: at once, on the press that completes it.
    std::string zoom_view;
    // The number the first button passes to OnBtn (its picture is entry 0).
    int first_number = 0;
    // Added to a button's number before it is stored.
    int stored_offset = 0;
    // A pressed button is hidden while locked (otherwise it is greyed).
    bool hide_pressed = false;
    // Played when an attempt fails ("" for none).
    std::string error_cue;
    // Any open dialogue is closed by a press.
    bool close_dialogue = false;
    // After a press: the row comes back this long after the check, and after a failed
    // attempt this much later again.
    float release_after_check = 0.1f;
    float release_after_failure = 0.5f;
};

// A lock of press buttons checked after every press. Each press stores the button's number,
// marks the button and locks the row for kPressLock; then the presses are compared with the
// solution. A full attempt that is wrong marks every button, resets the presses and fires the
// failure event, and the row comes back after the rule's delays. Each stage's lock derives
// from this with its own rule; its scene-facing field names may differ (aliases in Describe).
class PressSequenceInput : public platform::Component {
public:
    static constexpr float kPressLock = 0.1f;
    static constexpr float kHoldSeconds = 0.5f;

    GameEngine* mana = nullptr;
    platform::EventSlot okevent;
    platform::EventSlot ngevent;
    std::vector<platform::Component*> btncols;
    std::vector<platform::SceneObject*> push_btn;  // the buttons' pictures, parallel to btncols
    std::vector<int> btncnt;                       // the presses of the current attempt
    bool isclear = false;
    bool isok = false;
    float nontime = 0;
    int pushcount = 0;

    static void Describe(platform::TypeBuilder<PressSequenceInput>& t);

    void OnBtn(int num);
    // Back to the first press of an attempt.
    void Reset();
    void Update() override;

protected:
    explicit PressSequenceInput(PressSequenceRule rule);

private:
    platform::Routine AfterPress(int picture);
    bool Complete() const { return pushcount >= static_cast<int>(rule_.answers.size()); }
    void Mark(platform::SceneObject* button, bool marked) const;
    void MarkAll(bool marked) const;
    void Open();

    PressSequenceRule rule_;
};

}  // namespace hoshi
