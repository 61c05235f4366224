#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentCast.h"

namespace hoshi::platform {

class Scene;

// A named element of a scene: transform, layer, tag, children and components. Objects are
// owned by their parent (or, at the root, by their scene).
class SceneObject : public Tracked {
public:
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // "UI Root/Toolbar/Top": the names from the scene root down.
    std::string Path() const;

    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    // Runs OnEnable/OnDisable (and a pending Awake) for the subtree whose activity changes;
    // deactivation ends the routines of its components.
    void SetActive(bool active);

    // "UI" or "Default"; inherited from the parent unless set here.
    const std::string& Layer() const;
    // Whether the layer is set here rather than inherited.
    bool HasOwnLayer() const { return layer_.has_value(); }
    void SetLayer(std::string layer) {
        layer_ = std::move(layer);
        TreeChanged();
    }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // Transform. Rotation is Euler degrees.
    Vec3 position;
    Vec3 rotation;
    Vec3 scale{1, 1, 1};
    // The authored rectangle of the object (widgets and touch areas default to it).
    Vec2 size;

    Mat4 LocalMatrix() const { return Mat4::TRS(position, rotation, scale); }
    Mat4 WorldMatrix() const;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 world);
    Vec3 WorldScale() const { return WorldMatrix().LossyScale(); }

    // Hierarchy.
    SceneObject* Parent() const { return parent_; }
    Scene* GetScene() const;
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject* ChildAt(std::size_t i) const { return children_[i].get(); }
    int SiblingIndex() const;
    SceneObject* Child(std::string_view name) const;
    // A path of child names below this object ("Toolbar/Top"); "" is this object.
    SceneObject* FindPath(std::string_view path) const;
    // Pre-order search of the subtree (this object first), inactive objects included.
    SceneObject* FindInSubtree(std::string_view name);
    SceneObject* AddChild(std::unique_ptr<SceneObject> child);
    // Moves this object under `parent` (null: to the root of its scene). Keeps the world
    // position when `keep_world` is set.
    void SetParent(SceneObject* parent, bool keep_world = false);

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AttachComponent(std::unique_ptr<Component> component);
    std::size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(std::size_t i) const { return components_[i].get(); }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool include_inactive = false) {
        if (!include_inactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& c : children_)
            if (auto* t = c->GetComponentInChildren<T>(include_inactive)) return t;
        return nullptr;
    }
    template <class T>
    void CollectComponents(std::vector<T*>& out, bool include_inactive) {
        if (!include_inactive && !active_) return;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        for (auto& c : children_) c->CollectComponents(out, include_inactive);
    }

    // Engine use: lifecycle.
    bool IsLive() const;
    // Runs Awake and OnEnable for the subtree as the scene goes live (or the object is added
    // to a live scene).
    void GoLive();
    // Ends the subtree: OnDisable, OnDestroy, routines stopped, handles cleared.
    void TearDown();
    bool DestroyPending() const { return destroy_pending_; }
    void MarkDestroyPending() { destroy_pending_ = true; }
    std::unique_ptr<SceneObject> DetachChild(SceneObject* child);
    void SetSceneOfRoot(Scene* scene) { scene_ = scene; }
    void RemoveComponent(Component* component);
    void ComponentEnabledChanged(Component* component);
    // A count that moves whenever any object's own active flag, layer, children, components or
    // place in a scene change (or an object goes): while it stands still, a list of components taken
    // from the active trees is still whole and every object on it is still active. The frame
    // loop uses it to keep its component list from one frame to the next.
    static std::uint64_t TreeVersion() { return tree_version_; }
    static void TreeChanged() { ++tree_version_; }

private:
    void ActivityChanged(bool now_active);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);

    std::string name_;
    bool active_ = true;
    bool destroy_pending_ = false;
    std::optional<std::string> layer_;
    std::string tag_;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    static inline std::uint64_t tree_version_ = 0;
};

}  // namespace hoshi::platform
