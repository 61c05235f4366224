#include "platform/scene/Component.h"

#include "platform/log/Debug.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/SceneObject.h"

namespace hoshi::platform {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (object_) object_->ComponentEnabledChanged(this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && object_ && object_->ActiveInHierarchy(); }

std::string Component::TypeName() const {
    const TypeInfo* info = TypeRegistry::Global().Find(std::type_index(typeid(*this)));
    return info ? info->name : "?";
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object_ || !object_->ActiveInHierarchy()) {
        Debug::LogWarning("routine not started: object " + (object_ ? object_->Path() : std::string("?")) +
                          " is inactive");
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
