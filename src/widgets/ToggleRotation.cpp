/*
 * Steps an object through a list of angles, either by assigning the rotation or by playing a
 * tween. Both parts use roll_state as an index into change_rotation and ask HasAngles first, since
 * an empty list would mean a modulo by zero or an index without an element. In the animated part
 * Change_Rotation picks the start and end angles and Turn plays them.
 */
#include "widgets/ToggleRotation.h"

#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TweenRotation.h"
#include "widgets/TouchArea.h"

namespace hoshi {
namespace {

// The list has to have an angle to turn to; an empty one is a content slip, named here.
bool HasAngles(const platform::Component& part, const std::vector<platform::Vec3>& angles) {
    if (!angles.empty()) return true;
    platform::Debug::LogWarning(part.TypeName() + " " + part.Object()->Path() +
                                ": change_rotation is empty, so there is no angle to turn to; ignored");
    return false;
}

}  // namespace

void ToggleRotation::Describe(platform::TypeBuilder<ToggleRotation>& t) {
    t.field("roll_state", &ToggleRotation::roll_state);
    t.field("target_object", &ToggleRotation::target_object);
    t.field("change_rotation", &ToggleRotation::change_rotation);
    t.op("Change_Rotation", &ToggleRotation::Change_Rotation);
}

void ToggleRotation::Change_Rotation() {
    if (!HasAngles(*this, change_rotation)) return;
    // The index moves before it is used: with three angles and roll_state 0 the first call applies
    // entry 1, and from 2 it wraps to (2 + 1) % 3 = 0.
    roll_state = (roll_state + 1) % static_cast<int>(change_rotation.size());
    platform::SceneObject* target = target_object ? target_object : Object();
    target->rotation = change_rotation[static_cast<std::size_t>(roll_state)];
}

void ToggleRotation_Anime::Describe(platform::TypeBuilder<ToggleRotation_Anime>& t) {
    t.field("roll_state", &ToggleRotation_Anime::roll_state);
    t.field("target_object", &ToggleRotation_Anime::target_object);
    t.field("change_rotation", &ToggleRotation_Anime::change_rotation);
    t.op("Change_Rotation", &ToggleRotation_Anime::Change_Rotation);
}

void ToggleRotation_Anime::Change_Rotation() {
    if (!HasAngles(*this, change_rotation)) return;
    if (!target_object) {
        platform::Debug::LogWarning("ToggleRotation_Anime " + Object()->Path() + ": no target_object to turn; ignored");
        return;
    }
    const int count = static_cast<int>(change_rotation.size());
    // roll_state is a registered field and can hold a value outside the list, so it is brought
    // back to 0 before it serves as an index.
    if (roll_state < 0 || roll_state >= count) roll_state = 0;
    pre_roll_state = roll_state;
    // With three angles, state 1 turns from entry 1 to entry 2. State 2 gives 2 + 1 = 3, which
    // reaches count, so the turn goes to entry 0. A list of one angle takes this branch on every
    // call.
    if (roll_state + 1 >= count) {
        roll_state = 0;
        StartRoutine(Turn(target_object->rotation, change_rotation[0]));
    } else {
        ++roll_state;
        StartRoutine(Turn(change_rotation[static_cast<std::size_t>(pre_roll_state)],
                          change_rotation[static_cast<std::size_t>(roll_state)]));
    }
}

platform::Routine ToggleRotation_Anime::Turn(platform::Vec3 from, platform::Vec3 to) {
    auto* tween = target_object->GetComponent<platform::TweenRotation>();
    if (!tween) {
        platform::Debug::LogWarning("ToggleRotation_Anime " + Object()->Path() + ": " + target_object->Path() +
                                    " has no TweenRotation; turned at once");
        target_object->rotation = to;
        co_return;
    }
    tween->from = from;
    tween->to = to;
    tween->ResetToBeginning();
    SetTouchArea(target_object, false);
    tween->SetEnabled(true);
    tween->PlayForward();
    // The wait uses the tween's own duration, so the touch area comes back after that time and not
    // on a signal from the tween.
    co_await platform::WaitSeconds{tween->duration};
    SetTouchArea(target_object, true);
}

}  // namespace hoshi
