/*
 * Connects a component to its object and to the routine scheduler. Changes to the enabled flag go
 * to the SceneObject, which decides whether hooks run, and routines are started with the component
 * as owner so they can be stopped together. A process-wide table maps each recorded C++ type to
 * its name for messages.
 */
#include "platform/scene/Component.h"

#include <unordered_map>

#include "platform/log/Debug.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/SceneObject.h"

namespace hoshi::platform {

Component::~Component() = default;

// Without an object only the flag changes; AttachComponent reads it later.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (object_) object_->ComponentEnabledChanged(this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && object_ && object_->ActiveInHierarchy(); }

namespace {

std::unordered_map<std::type_index, std::string>& TypeNames() {
    static std::unordered_map<std::type_index, std::string> names;
    return names;
}

}  // namespace

std::string Component::TypeName() const {
    auto it = TypeNames().find(std::type_index(typeid(*this)));
    return it == TypeNames().end() ? "?" : it->second;
}

void Component::RecordTypeName(std::type_index type, const std::string& name) { TypeNames()[type] = name; }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object_ || !object_->ActiveInHierarchy()) {
        Debug::LogWarning("routine not started: object " + (object_ ? object_->Path() : std::string("?")) +
                          " is inactive");
        // The refused routine is destroyed with the parameter, its body never run, and the empty
        // handle reads as done.
        return {};
    }
    return RoutineScheduler::Current().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (auto* s = RoutineScheduler::CurrentOrNull()) s->Stop(handle);
}

void Component::StopAllRoutines() {
    if (auto* s = RoutineScheduler::CurrentOrNull()) s->StopOwnedBy(this);
}

}  // namespace hoshi::platform
