#pragma once
#include <string>

#include "platform/core/Math.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class Camera;
}

namespace hoshi {

// The base of the pooled effect objects: shorthand for its own object's placement, the
// positions it had when created, and placement under a new parent. In this engine an object
// is its own transform, so the cached object and CacheTransform are the same object.
// Rotations are Euler angles in degrees.
class BaseObject : public platform::Component {
public:
    static void Describe(platform::TypeBuilder<BaseObject>& /*t*/) {}

    // The creation step: records both initial positions. Derived classes that override it
    // call it first.
    void Awake() override;

    platform::SceneObject* CachedObject() const { return Object(); }
    platform::SceneObject* CacheTransform() const { return Object(); }
    // Active in the hierarchy; IsActive is the object's own flag.
    bool Active() const;
    bool IsActive() const;
    void SetIsActive(bool active);
    platform::SceneObject* Parent() const;
    platform::Vec3 Position() const;
    void SetPosition(platform::Vec3 world);
    platform::Vec3 LocalPosition() const;
    void SetLocalPosition(platform::Vec3 local);
    platform::Vec3 LocalScale() const;
    void SetLocalScale(platform::Vec3 scale);
    platform::Vec3 LocalRotation() const;
    void SetLocalRotation(platform::Vec3 degrees);
    const std::string& Name() const;
    void SetName(const std::string& name);
    // Where the object's world position shows on that camera's screen (virtual pixels).
    platform::Vec2 ScreenPosition(const platform::Camera& camera) const;
    platform::Vec3 InitPosition() const { return init_position_; }
    platform::Vec3 InitLocalPosition() const { return init_local_position_; }

    // Parents the object to `parent` keeping its placement relative to the new parent, then
    // sets the local position, scale (default 1, 1, 1) and rotation (default none), in that
    // order. The shorter forms fill in the defaults and call the full one. (A form with a
    // rotation and no scale would have the signature of the scale form; write the scale.)
    virtual void SetTransForm(platform::SceneObject* parent, platform::Vec3 localpos);
    virtual void SetTransForm(platform::SceneObject* parent, platform::Vec3 localpos, platform::Vec3 scale);
    virtual void SetTransForm(platform::SceneObject* parent, platform::Vec3 localpos, platform::Vec3 scale,
                              platform::Vec3 rotation);

protected:
    void SetInitPosition(platform::Vec3 world) { init_position_ = world; }
    void SetInitLocalPosition(platform::Vec3 local) { init_local_position_ = local; }

private:
    platform::Vec3 init_position_;
    platform::Vec3 init_local_position_;
};

}  // namespace hoshi
