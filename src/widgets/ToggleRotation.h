#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class SceneObject;
}

namespace hoshi {

// A part that turns to the next of a list of angles on each tap, at once, wrapping to the
// first. It turns `target_object`, or its own object when none is set.
class ToggleRotation : public platform::Component {
public:
    int roll_state = 0;
    platform::SceneObject* target_object = nullptr;
    std::vector<platform::Vec3> change_rotation;

    static void Describe(platform::TypeBuilder<ToggleRotation>& t);

    void Change_Rotation();
    int RollState() const { return roll_state; }
};

// The same with an animated turn: the target's TweenRotation turns it from where it stands
// to the next angle, and the target's touch area is off until the turn has had its time, so
// taps during a turn are not counted. Wrapping turns back to the first angle from the
// target's current angles.
class ToggleRotation_Anime : public platform::Component {
public:
    int roll_state = 0;
    int pre_roll_state = 0;
    platform::SceneObject* target_object = nullptr;
    std::vector<platform::Vec3> change_rotation;

    static void Describe(platform::TypeBuilder<ToggleRotation_Anime>& t);

    void Change_Rotation();
    int RollState() const { return roll_state; }

private:
    platform::Routine Turn(platform::Vec3 from, platform::Vec3 to);
};

}  // namespace hoshi
