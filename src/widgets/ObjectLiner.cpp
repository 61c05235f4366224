/*
 * Moves an object to a target by time, using the component's enabled flag as its running state.
 * OnEnable records the start time and position that Update depends on, and Update blends from
 * there until the time is up and switches the component off. The start stays fixed during a run
 * while the goal is read every frame.
 */
#include "widgets/ObjectLiner.h"

#include <algorithm>

#include "core/AddEventDelegate.h"
#include "platform/core/Time.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"

namespace hoshi {

void ObjectLiner::RegisterEnums() {
    platform::TypeRegistry::Global().AddEnum<AnimationTyoe>(
        "ObjectLiner.AnimationTyoe", {{"Constant", AnimationTyoe::Constant}, {"Curve", AnimationTyoe::Curve}});
}

void ObjectLiner::Describe(platform::TypeBuilder<ObjectLiner>& t) {
    // "type" names the component in a scene file, so the field goes by another name there.
    t.field("animation_type", &ObjectLiner::type);
    t.field("target_obj", &ObjectLiner::target_obj);
    t.field("time", &ObjectLiner::time);
    t.field("curve", &ObjectLiner::curve);
    t.field("completed_event", &ObjectLiner::completed_event);
}

void ObjectLiner::OnEnable() {
    this_obj = Object();
    // Without a target there is no goal for Update to read, so the component switches off with a
    // warning.
    if (!target_obj) {
        platform::Debug::LogWarning("ObjectLiner " + this_obj->Path() + ": no target_obj; it stays where it is");
        SetEnabled(false);
        return;
    }
    // Also keeps Update from dividing by zero.
    if (time <= 0) {
        this_obj->SetWorldPosition(target_obj->WorldPosition());
        SetEnabled(false);
        return;
    }
    // The component found here is kept in the field, so later runs use it without another search.
    if (!completed_event) completed_event = this_obj->GetComponent<AddEventDelegate>();
    starttime = platform::Time::time;
    start = this_obj->WorldPosition();
}

void ObjectLiner::Update() {
    const float t = (platform::Time::time - starttime) / time;
    const platform::Vec3 goal = target_obj->WorldPosition();
    if (t >= 1) {
        // Sets the exact goal instead of a blended value, and does so before the event, which
        // therefore finds the object in place.
        this_obj->SetWorldPosition(goal);
        if (completed_event) completed_event->StartEvent();
        SetEnabled(false);
        return;
    }
    const float u = type == AnimationTyoe::Curve ? platform::CurveValue(curve, t) : t;
    // With time 2, half a second gives t = 0.25, a quarter of the way on Constant. A curve value
    // outside 0 to 1 is held at the nearer end, so a curve cannot overshoot the goal.
    this_obj->SetWorldPosition(start + (goal - start) * std::clamp(u, 0.0f, 1.0f));
}

}  // namespace hoshi
