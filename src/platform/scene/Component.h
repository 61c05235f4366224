#pragma once
#include <string>
#include <typeindex>

#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace hoshi::platform {

class SceneObject;

// A behaviour attached to one scene object. The hooks follow the component engine's order:
// Awake when created (or when its object is first activated), OnEnable/OnDisable as the
// component and its object become active and enabled, Start (and StartAsync, a routine) on
// the first frame before the first Update, Update, LateUpdate, OnDestroy, and
// OnApplicationPause. All Awakes of a loaded scene run before any Start.
class Component : public Tracked {
public:
    ~Component() override;

    SceneObject* Object() const { return object_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // The registered type name (the name scene files use); "?" for an unregistered type.
    std::string TypeName() const;
    // The type registry (a layer above) hands each component type's name here as it
    // registers the type, so messages of the scene layer can name components.
    static void RecordTypeName(std::type_index type, const std::string& name);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual Routine StartAsync() { return {}; }
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Starts a routine owned by this component; its first step runs before this returns.
    // Refused with a warning when the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

private:
    friend class SceneObject;
    friend class Engine;
    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabled_called_ = false;  // OnEnable ran without a matching OnDisable
    bool started_ = false;
    bool destroying_ = false;
};

}  // namespace hoshi::platform
