#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace hoshi::platform {

// One loaded scene: its name and its root objects, in file order. A scene is built whole,
// then goes live (Awake/OnEnable); a scene that failed to build never goes live.
class Scene {
public:
    explicit Scene(std::string name, bool persistent = false);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    bool Persistent() const { return persistent_; }
    bool Live() const { return live_; }

    std::size_t RootCount() const { return roots_.size(); }
    SceneObject* RootAt(std::size_t i) const { return roots_[i].get(); }
    SceneObject* AddRoot(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> TakeRoot(SceneObject* object);
    SceneObject* Root(std::string_view name) const;
    // "Root/Child/Grandchild".
    SceneObject* FindPath(std::string_view path) const;
    // Pre-order search of every root, inactive objects included.
    SceneObject* Find(std::string_view name) const;

    void GoLive();
    void TearDown();

private:
    std::string name_;
    bool persistent_;
    bool live_ = false;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace hoshi::platform
