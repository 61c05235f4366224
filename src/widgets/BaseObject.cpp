/*
 * Passes placement, name and activity calls straight on to the owning object, so the only state
 * kept here is the pair of initial positions. World positions go through the object's functions,
 * while local position, scale and rotation are its plain fields. The SetTransForm forms chain from
 * the shortest to the full one through virtual calls, so an override of the full form also takes
 * effect for the shorter ones.
 */
#include "widgets/BaseObject.h"

#include "platform/space/Camera.h"
#include "platform/scene/SceneObject.h"

namespace hoshi {

using platform::SceneObject;
using platform::Vec3;

// Both positions are taken at the same moment. After a later change of parent, the local one still
// refers to the parent the object had here.
void BaseObject::Awake() {
    init_position_ = Object()->WorldPosition();
    init_local_position_ = Object()->position;
}

bool BaseObject::Active() const { return Object()->ActiveInHierarchy(); }

bool BaseObject::IsActive() const { return Object()->ActiveSelf(); }

void BaseObject::SetIsActive(bool active) { Object()->SetActive(active); }

SceneObject* BaseObject::Parent() const { return Object()->Parent(); }

Vec3 BaseObject::Position() const { return Object()->WorldPosition(); }

void BaseObject::SetPosition(Vec3 world) { Object()->SetWorldPosition(world); }

Vec3 BaseObject::LocalPosition() const { return Object()->position; }

void BaseObject::SetLocalPosition(Vec3 local) { Object()->position = local; }

Vec3 BaseObject::LocalScale() const { return Object()->scale; }

void BaseObject::SetLocalScale(Vec3 scale) { Object()->scale = scale; }

Vec3 BaseObject::LocalRotation() const { return Object()->rotation; }

void BaseObject::SetLocalRotation(Vec3 degrees) { Object()->rotation = degrees; }

const std::string& BaseObject::Name() const { return Object()->Name(); }

void BaseObject::SetName(const std::string& name) { Object()->SetName(name); }

platform::Vec2 BaseObject::ScreenPosition(const platform::Camera& camera) const {
    return camera.WorldToScreen(Object()->WorldPosition());
}

void BaseObject::SetTransForm(SceneObject* parent, Vec3 localpos) { SetTransForm(parent, localpos, {1, 1, 1}); }

void BaseObject::SetTransForm(SceneObject* parent, Vec3 localpos, Vec3 scale) {
    SetTransForm(parent, localpos, scale, {0, 0, 0});
}

void BaseObject::SetTransForm(SceneObject* parent, Vec3 localpos, Vec3 scale, Vec3 rotation) {
    Object()->SetParent(parent, false);
    // Local values count from the parent, so they are written once the new parent is in place. All
    // three are overwritten, whatever placement the object had before.
    Object()->position = localpos;
    Object()->scale = scale;
    Object()->rotation = rotation;
}

}  // namespace hoshi
