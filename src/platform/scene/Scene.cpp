/*
 * Owns the root objects of one scene and finds objects by name or path. Roots added before GoLive
 * stay silent until it runs; roots added later go live at once. TearDown runs the closing hooks of
 * the whole scene and then frees it.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

namespace hoshi::platform {

Scene::Scene(std::string name, bool persistent) : name_(std::move(name)), persistent_(persistent) {}

Scene::~Scene() = default;

SceneObject* Scene::AddRoot(std::unique_ptr<SceneObject> object) {
    SceneObject* o = object.get();
    o->SetSceneOfRoot(this);
    roots_.push_back(std::move(object));
    SceneObject::TreeChanged();
    if (live_) o->GoLive();
    return o;
}

// Hands ownership to the caller without running hooks, or returns null when the object is not a
// root here.
std::unique_ptr<SceneObject> Scene::TakeRoot(SceneObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [object](auto& p) { return p.get() == object; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<SceneObject> out = std::move(*it);
    roots_.erase(it);
    out->SetSceneOfRoot(nullptr);
    SceneObject::TreeChanged();
    return out;
}

SceneObject* Scene::Root(std::string_view name) const {
    for (auto& r : roots_)
        if (r->Name() == name) return r.get();
    return nullptr;
}

SceneObject* Scene::FindPath(std::string_view path) const {
    auto slash = path.find('/');
    SceneObject* root = Root(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    // "Root/Child/Grandchild" looks up "Root" here and passes "Child/Grandchild" on.
    return root->FindPath(path.substr(slash + 1));
}

SceneObject* Scene::Find(std::string_view name) const {
    for (auto& r : roots_)
        if (auto* found = r->FindInSubtree(name)) return found;
    return nullptr;
}

void Scene::GoLive() {
    if (live_) return;
    live_ = true;
    for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->GoLive();
}

void Scene::TearDown() {
    for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->TearDown();
    live_ = false;
    // Roots are freed only after each has been torn down, so an OnDestroy hook can still reach the
    // others.
    roots_.clear();
    SceneObject::TreeChanged();
}

}  // namespace hoshi::platform
