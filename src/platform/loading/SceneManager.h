#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/loading/SceneLoader.h"

namespace hoshi::platform {

enum class LoadMode { Single, Additive };

// The loaded scenes. Index 0 is always the persistent scene (objects marked
// DontDestroyOnLoad), then the others in load order; lookups and the frame walk go in that
// order. Loads and destroys requested during a frame take effect at its end.
class SceneManager {
public:
    explicit SceneManager(std::string assets_dir);
    ~SceneManager();

    SceneLoader& Loader() { return loader_; }

    // Queues a load for the end of the frame. An unknown name is logged and nothing loads.
    void LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
    // Loads at once (start-up and tests). False, with the error logged, when the scene is
    // unknown or malformed; the scenes already loaded stay as they are.
    bool LoadNow(const std::string& name, LoadMode mode = LoadMode::Single);
    // Queues the unload of an additively loaded scene for the end of the frame, before the
    // loads queued with it. The active and the persistent scene are refused with a log line.
    void UnloadScene(const std::string& name);
    void ApplyPendingLoads();
    bool LoadPending() const { return !pending_.empty() || !pending_unloads_.empty(); }

    const std::string& ActiveSceneName() const { return active_name_; }
    Scene* ActiveScene() const;
    Scene& PersistentScene() { return *scenes_.front(); }
    std::size_t SceneCount() const { return scenes_.size(); }
    Scene* SceneAt(std::size_t i) const { return scenes_[i].get(); }

    // First match in scene and tree order, inactive objects included.
    SceneObject* Find(std::string_view name) const;
    // "Root/Child/…" from a root of any loaded scene.
    SceneObject* FindPath(std::string_view path) const;
    template <class T>
    std::vector<T*> FindComponents(bool include_inactive = true) const {
        std::vector<T*> out;
        for (auto& s : scenes_)
            for (std::size_t i = 0; i < s->RootCount(); ++i) s->RootAt(i)->CollectComponents(out, include_inactive);
        return out;
    }
    template <class T>
    T* FindComponent(bool include_inactive = true) const {
        auto all = FindComponents<T>(include_inactive);
        return all.empty() ? nullptr : all.front();
    }

    // A new object at the root of the active scene (or under `parent`), live at once.
    SceneObject* CreateObject(const std::string& name, SceneObject* parent = nullptr);
    // A prefab instance under `parent` (or at the root of the active scene), live at once;
    // null with the error logged when the prefab cannot be built.
    SceneObject* Instantiate(const std::string& prefab, SceneObject* parent = nullptr);
    void DontDestroyOnLoad(SceneObject* object);
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    void FlushDestroys();

    // Called after a scene has gone live (its Awakes ran), with its name and the mode.
    using LoadedHandler = std::function<void(const std::string&, LoadMode)>;
    // The handler is dropped when `owner` dies.
    void OnSceneLoaded(Tracked* owner, LoadedHandler handler);

    void TearDownAll();

private:
    struct Request {
        std::string name;
        LoadMode mode;
    };
    struct Listener {
        Ref<Tracked> owner;
        LoadedHandler handler;
    };
    bool Apply(const Request& request);

    SceneLoader loader_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::string active_name_;
    std::vector<Request> pending_;
    std::vector<std::string> pending_unloads_;
    std::vector<Ref<SceneObject>> doomed_objects_;
    std::vector<Ref<Component>> doomed_components_;
    std::vector<Listener> listeners_;
};

}  // namespace hoshi::platform
