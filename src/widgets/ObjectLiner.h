#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"
#include "platform/ui/Tween.h"

namespace hoshi {

class AddEventDelegate;

// Moves its object onto `target_obj` over `time` seconds each time it becomes active (and
// enabled), following the target if it moves; on arrival it runs `completed_event` (the
// object's own AddEventDelegate when none is set) and disables itself, so it runs once until
// something enables it again. A `time` of 0 or less jumps at once and runs no event.
class ObjectLiner : public platform::Component {
public:
    enum class AnimationTyoe { Constant = 0, Curve = 1 };

    AnimationTyoe type = AnimationTyoe::Constant;
    platform::SceneObject* target_obj = nullptr;
    float time = 1;
    std::vector<platform::CurveKey> curve;  // the eased share of the way at each share of the time
    AddEventDelegate* completed_event = nullptr;
    float starttime = 0;
    platform::Vec3 start;
    platform::SceneObject* this_obj = nullptr;

    static void Describe(platform::TypeBuilder<ObjectLiner>& t);
    static void RegisterEnums();

    void OnEnable() override;
    void Update() override;
};

}  // namespace hoshi
