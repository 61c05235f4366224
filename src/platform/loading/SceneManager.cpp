/*
 * Owns the loaded scenes and changes them at set points. LoadScene, UnloadScene and Destroy only
 * fill queues, which ApplyPendingLoads and FlushDestroys drain later, unloads before loads. Queued
 * and immediate loads meet in Apply: it builds the new scene, tears down the old ones for a Single
 * load, makes the new one live and then tells the listeners. Slot 0 holds the persistent scene
 * from construction on and takes new objects when no scene is active.
 */
#include "platform/loading/SceneManager.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/log/Debug.h"
#include "platform/reflect/ContentError.h"

namespace hoshi::platform {

SceneManager::SceneManager(std::string assets_dir) : loader_(std::move(assets_dir)) {
    scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad", true));
    scenes_.front()->GoLive();
}

SceneManager::~SceneManager() { TearDownAll(); }

// Scenes go in reverse load order, the persistent one last; it is then made live again, so the
// manager stays usable. Emptying the queues at the end also drops requests made during the
// teardown itself.
void SceneManager::TearDownAll() {
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) (*it)->TearDown();
    scenes_.resize(1);
    scenes_.front()->GoLive();
    pending_.clear();
    pending_unloads_.clear();
    doomed_objects_.clear();
    doomed_components_.clear();
}

void SceneManager::LoadScene(const std::string& name, LoadMode mode) {
    if (!loader_.SceneExists(name)) {
        Debug::LogError("scene \"" + name + "\" not found (" + loader_.ScenePath(name) + "); nothing loads");
        return;
    }
    pending_.push_back({name, mode});
}

bool SceneManager::LoadNow(const std::string& name, LoadMode mode) {
    if (!loader_.SceneExists(name)) {
        Debug::LogError("scene \"" + name + "\" not found (" + loader_.ScenePath(name) + "); nothing loads");
        return false;
    }
    return Apply({name, mode});
}

void SceneManager::UnloadScene(const std::string& name) {
    if (name == active_name_) {
        Debug::LogWarning("scene \"" + name + "\" is the active scene; it is not unloaded");
        return;
    }
    pending_unloads_.push_back(name);
}

void SceneManager::ApplyPendingLoads() {
    auto unloads = std::move(pending_unloads_);
    pending_unloads_.clear();
    for (const std::string& name : unloads) {
        // Starting at index 1 keeps the persistent scene from being unloaded by name.
        auto it = std::find_if(scenes_.begin() + 1, scenes_.end(), [&](auto& s) { return s->Name() == name; });
        if (it == scenes_.end()) continue;
        FlushDestroys();
        (*it)->TearDown();
        scenes_.erase(it);
    }
    // The queue is taken out first, so a load requested while these are applied waits for the next
    // call instead of growing the vector being walked.
    auto requests = std::move(pending_);
    pending_.clear();
    for (auto& r : requests) Apply(r);
}

bool SceneManager::Apply(const Request& request) {
    std::unique_ptr<Scene> scene;
    try {
        // Built before anything is torn down, so a ContentError leaves the loaded scenes in place.
        scene = loader_.LoadScene(request.name);
    } catch (const ContentError& e) {
        Debug::LogError(std::string("scene \"") + request.name + "\" not loaded: " + e.what());
        return false;
    }
    if (request.mode == LoadMode::Single) {
        FlushDestroys();
        // Works from the back and stops at the persistent scene: with persistent, A and B loaded,
        // B goes, then A.
        while (scenes_.size() > 1) {
            scenes_.back()->TearDown();
            scenes_.pop_back();
        }
        active_name_ = request.name;
        Time::timeSinceLevelLoad = 0;
    }
    Scene* s = scene.get();
    // Listed before going live, so code run by GoLive can already find the scene through the
    // manager.
    scenes_.push_back(std::move(scene));
    SceneObject::TreeChanged();
    s->GoLive();
    // Walks a copy because a handler may register another listener, which can reallocate the
    // vector; the newcomer first hears of the next load.
    auto listeners = listeners_;
    for (auto& l : listeners)
        if (l.owner) l.handler(request.name, request.mode);
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [](auto& l) { return !l.owner; }),
                     listeners_.end());
    return true;
}

Scene* SceneManager::ActiveScene() const {
    for (std::size_t i = 1; i < scenes_.size(); ++i)
        if (scenes_[i]->Name() == active_name_) return scenes_[i].get();
    return nullptr;
}

SceneObject* SceneManager::Find(std::string_view name) const {
    for (auto& s : scenes_)
        if (auto* o = s->Find(name)) return o;
    return nullptr;
}

SceneObject* SceneManager::FindPath(std::string_view path) const {
    for (auto& s : scenes_)
        if (auto* o = s->FindPath(path)) return o;
    return nullptr;
}

SceneObject* SceneManager::CreateObject(const std::string& name, SceneObject* parent) {
    auto obj = std::make_unique<SceneObject>(name);
    if (parent) return parent->AddChild(std::move(obj));
    Scene* target = ActiveScene() ? ActiveScene() : scenes_.front().get();
    return target->AddRoot(std::move(obj));
}

SceneObject* SceneManager::Instantiate(const std::string& prefab, SceneObject* parent) {
    Scene* target = parent ? parent->GetScene() : ActiveScene();
    // Reached when the parent belongs to no scene, or when there is neither a parent nor an active
    // scene.
    if (!target) target = scenes_.front().get();
    std::unique_ptr<SceneObject> obj;
    try {
        obj = loader_.InstantiatePrefab(prefab, target);
    } catch (const ContentError& e) {
        Debug::LogError(std::string("prefab \"") + prefab + "\" not instantiated: " + e.what());
        return nullptr;
    }
    return parent ? parent->AddChild(std::move(obj)) : target->AddRoot(std::move(obj));
}

void SceneManager::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    if (object->Parent()) object->SetParent(nullptr, true);
    Scene* from = object->GetScene();
    if (!from || from->Persistent()) return;
    auto owned = from->TakeRoot(object);
    if (owned) scenes_.front()->AddRoot(std::move(owned));
}

// The pending mark makes a second call for the same object do nothing.
void SceneManager::Destroy(SceneObject* object) {
    if (!object || object->DestroyPending()) return;
    object->MarkDestroyPending();
    doomed_objects_.emplace_back(object);
}

void SceneManager::Destroy(Component* component) {
    if (component) doomed_components_.emplace_back(component);
}

void SceneManager::FlushDestroys() {
    auto comps = std::move(doomed_components_);
    doomed_components_.clear();
    for (auto& ref : comps)
        if (Component* c = ref.Get()) c->Object()->RemoveComponent(c);
    // Taken only after the components are gone, so objects queued during their removal still fall
    // in this pass.
    auto objects = std::move(doomed_objects_);
    doomed_objects_.clear();
    for (auto& ref : objects) {
        SceneObject* o = ref.Get();
        if (!o) continue;  // went with an ancestor
        // Teardown runs before detaching, while the object still has its parent and scene.
        o->TearDown();
        if (SceneObject* parent = o->Parent())
            parent->DetachChild(o);
        else if (Scene* s = o->GetScene())
            s->TakeRoot(o);
    }
}

void SceneManager::OnSceneLoaded(Tracked* owner, LoadedHandler handler) {
    listeners_.push_back({Ref<Tracked>(owner), std::move(handler)});
}

}  // namespace hoshi::platform
