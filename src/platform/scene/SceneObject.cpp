/*
 * Implements the object tree: ownership of children and components, activity, hook order, lookup
 * and transforms. An object is active when it and all its ancestors have active_ set, and live
 * when its root belongs to a live scene; activation hooks run when both hold. ActivityChanged
 * carries a change down the tree, while the per-component flags awoken_ and enabled_called_ keep
 * Awake single and OnEnable paired with OnDisable. Structural changes call TreeChanged before any
 * hooks they trigger.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <exception>

#include "platform/log/Debug.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Scene.h"

namespace hoshi::platform {
namespace {

const std::string kDefaultLayer = "Default";

// Component hooks are the game's code: one that throws is logged and the frame goes on.
template <class Fn>
void Guarded(Component* c, const char* hook, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogError(std::string(hook) + " of " + c->TypeName() + " on " +
                        (c->Object() ? c->Object()->Path() : std::string("?")) + " failed: " + e.what());
    }
}

void StopRoutinesOf(Component* c) {
    if (auto* s = RoutineScheduler::CurrentOrNull()) s->StopOwnedBy(c);
}

}  // namespace

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() { TreeChanged(); }

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

const std::string& SceneObject::Layer() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o->layer_) return *o->layer_;
    return kDefaultLayer;
}

// Only a root's scene_ counts, so a detached subtree has no scene and is not live.
Scene* SceneObject::GetScene() const {
    const SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

bool SceneObject::IsLive() const {
    Scene* s = GetScene();
    return s && s->Live();
}

void SceneObject::SetActive(bool active) {
    if (active_ == active) return;
    const bool was = ActiveInHierarchy();
    active_ = active;
    TreeChanged();
    const bool now = ActiveInHierarchy();
    // Activating a child under an inactive parent leaves was and now both false, so no hook runs;
    // the child gets its hooks when the parent is activated.
    if (was != now && IsLive()) ActivityChanged(now);
}

void SceneObject::EnableComponent(Component* c) {
    if (c->enabled_ && !c->enabled_called_ && !c->destroying_) {
        // Set before the hook, so that an OnEnable which disables its own component still gets the
        // matching OnDisable.
        c->enabled_called_ = true;
        Guarded(c, "OnEnable", [c] { c->OnEnable(); });
    }
}

void SceneObject::DisableComponent(Component* c) {
    if (c->enabled_called_) {
        c->enabled_called_ = false;
        Guarded(c, "OnDisable", [c] { c->OnDisable(); });
    }
}

void SceneObject::ActivityChanged(bool now_active) {
    // Hooks may add or remove components and children: walk copies, through weak handles.
    std::vector<Ref<Component>> comps;
    comps.reserve(components_.size());
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        Component* c = ref.Get();
        if (!c) continue;
        if (now_active) {
            if (!ActiveInHierarchy()) return;  // an earlier hook deactivated us again
            if (!c->awoken_) {
                c->awoken_ = true;
                Guarded(c, "Awake", [c] { c->Awake(); });
            }
            // Awake may have destroyed the component or deactivated the object, so both are
            // checked again.
            if (ref && ActiveInHierarchy()) EnableComponent(c);
        } else {
            DisableComponent(c);
            // Routines stop here even for a component that was already disabled, as disabling
            // alone leaves them running.
            StopRoutinesOf(c);
        }
    }
    std::vector<Ref<SceneObject>> kids;
    kids.reserve(children_.size());
    for (auto& k : children_) kids.emplace_back(k.get());
    // A child with active_ off was inactive before and after, so its subtree is skipped. One that
    // a hook moved elsewhere is skipped as well.
    for (auto& ref : kids)
        if (SceneObject* k = ref.Get(); k && k->active_ && k->parent_ == this) k->ActivityChanged(now_active);
}

void SceneObject::GoLive() {
    if (ActiveInHierarchy()) ActivityChanged(true);
}

void SceneObject::ComponentEnabledChanged(Component* c) {
    // A component that has not had Awake only keeps the new flag; OnEnable follows Awake when the
    // object becomes active.
    if (!c->awoken_ || !IsLive() || !ActiveInHierarchy()) return;
    if (c->enabled_)
        EnableComponent(c);
    else
        DisableComponent(c);
}

// On an object that is not live or not active no hook runs yet; ActivityChanged runs Awake and
// OnEnable later.
Component* SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->object_ = this;
    components_.push_back(std::move(component));
    TreeChanged();
    if (IsLive() && ActiveInHierarchy()) {
        c->awoken_ = true;
        Guarded(c, "Awake", [c] { c->Awake(); });
        if (c->Alive() && ActiveInHierarchy()) EnableComponent(c);
    }
    return c;
}

void SceneObject::RemoveComponent(Component* c) {
    // Set first, so that a hook which enables the component again cannot trigger another OnEnable.
    c->destroying_ = true;
    DisableComponent(c);
    StopRoutinesOf(c);
    // A component that never had Awake gets no OnDestroy either.
    if (c->awoken_) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
    c->MarkDead();
    // Looked up after the hooks, since they may have changed components_.
    auto it = std::find_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
    if (it != components_.end()) components_.erase(it);
    TreeChanged();
}

void SceneObject::TearDown() {
    destroy_pending_ = true;
    TreeChanged();
    // Two passes: each component of this object is disabled and its routines stopped before the
    // first OnDestroy runs. Nothing is freed here; that is left to whoever owns the object.
    for (auto& c : components_) {
        c->destroying_ = true;
        DisableComponent(c.get());
        StopRoutinesOf(c.get());
    }
    for (auto& c : components_) {
        Component* raw = c.get();
        if (raw->awoken_) Guarded(raw, "OnDestroy", [raw] { raw->OnDestroy(); });
        raw->MarkDead();
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->TearDown();
    MarkDead();
}

// A root gives 0 whatever its place in the scene's list.
int SceneObject::SiblingIndex() const {
    if (!parent_) return 0;
    for (std::size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return -1;
}

SceneObject* SceneObject::Child(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Takes one name per turn: "A/B" finds child "A", then "B" below it. An empty path gives this
// object, and a missing name ends the loop with null.
SceneObject* SceneObject::FindPath(std::string_view path) const {
    const SceneObject* o = this;
    while (!path.empty() && o) {
        auto slash = path.find('/');
        o = o->Child(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(o);
}

SceneObject* SceneObject::FindInSubtree(std::string_view name) {
    if (name_ == name) return this;
    for (auto& c : children_)
        if (auto* found = c->FindInSubtree(name)) return found;
    return nullptr;
}

SceneObject* SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    SceneObject* c = child.get();
    c->parent_ = this;
    c->scene_ = nullptr;
    children_.push_back(std::move(child));
    TreeChanged();
    if (c->IsLive() && c->ActiveInHierarchy()) c->ActivityChanged(true);
    return c;
}

// Runs no hooks; the caller owns the result and must attach it again or let it be destroyed.
std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [child](auto& p) { return p.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<SceneObject> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    TreeChanged();
    return out;
}

void SceneObject::SetParent(SceneObject* parent, bool keep_world) {
    if (parent == parent_) return;
    // The walk starts at the new parent itself, so making an object its own parent is refused too.
    for (SceneObject* p = parent; p; p = p->parent_)
        if (p == this) {
            Debug::LogError("SetParent: " + Path() + " cannot become a child of its own descendant");
            return;
        }
    // These are read before detaching, because the detached object has no parent or scene to take
    // them from.
    const Vec3 world = WorldPosition();
    const bool was_active = ActiveInHierarchy();
    const bool was_live = IsLive();
    Scene* scene = GetScene();
    std::unique_ptr<SceneObject> self =
        parent_ ? parent_->DetachChild(this) : (scene ? scene->TakeRoot(this) : nullptr);
    // An object with neither parent nor scene is held by its creator, so there is no ownership to
    // move; AddChild takes such an object.
    if (!self) return;
    // Attach without running hooks, then report one activity change at most.
    if (parent) {
        self->parent_ = parent;
        parent->children_.push_back(std::move(self));
        TreeChanged();
    } else if (scene) {
        scene_ = scene;
        scene->AddRoot(std::move(self));
    }
    // Must follow the attachment, as it converts through the new parent's matrix. Only the
    // position is kept, not world rotation or scale.
    if (keep_world) SetWorldPosition(world);
    const bool now_active = ActiveInHierarchy();
    // Moving between two active places in a live scene gives no activity change here.
    if (IsLive() && (was_active != now_active || !was_live) && now_active) ActivityChanged(true);
    if (was_live && was_active && !now_active) ActivityChanged(false);
}

// The local matrix applies first, then each ancestor's up to the root. Nothing is cached, so the
// cost grows with depth.
Mat4 SceneObject::WorldMatrix() const {
    return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 SceneObject::WorldPosition() const {
    return parent_ ? parent_->WorldMatrix().TransformPoint(position) : position;
}

void SceneObject::SetWorldPosition(Vec3 world) {
    // With an unrotated, unscaled parent at (10, 0, 0), world (12, 0, 0) becomes local (2, 0, 0).
    position = parent_ ? parent_->WorldMatrix().Inverse().TransformPoint(world) : world;
}

}  // namespace hoshi::platform
