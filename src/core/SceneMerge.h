#pragma once
#include <set>
#include <string>
#include <vector>

#include "core/SceneData.h"
#include "core/Singleton.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"

namespace hoshi::platform {
class Scene;
class SceneObject;
}  // namespace hoshi::platform

namespace hoshi {

// Loads a list of scenes beside the active one and answers questions about the scenes of
// the build. A scene named in `loadscenes` that is already loaded is unloaded first, so each
// arrives fresh. `scenes` are the names loaded this way; the scenes themselves are looked up
// when asked for, so an unloaded one is never reached through a stale pointer.
class SceneMerge : public Singleton<SceneMerge> {
public:
    SceneData scenedata;
    std::vector<std::string> loadscenes;
    std::set<std::string> scenes;

    static void Describe(platform::TypeBuilder<SceneMerge>& t);

    void Awake() override;

    static platform::RoutineHandle LoadScenes();

    // The scene of that name loaded through LoadScenes; otherwise logged, and the active scene.
    platform::Scene* GetScene(const std::string& scenename) const;
    std::vector<platform::SceneObject*> GetSceneRootObject(const std::string& scenename) const;
    // Component T of the first root of the scene that has one.
    template <class T>
    T* GetSceneRootObjectComponent(const std::string& scenename) const {
        for (platform::SceneObject* root : GetSceneRootObject(scenename))
            if (T* t = root->GetComponent<T>()) return t;
        return nullptr;
    }

    static std::string GetActiveSceneName();
    // The active scene's name without "Stage", as a number; -1 when it is no stage.
    static int GetActiveSceneID();
    int StageSceneCount() const;
    // The stage after the active one when the scene list has exactly one entry of that name;
    // "Stage01" otherwise, and from a scene that is no stage.
    std::string NextStageSceneName() const;

    // For scene data: load `loadscenes`.
    void OpLoadScenes();

private:
    platform::Routine Merge();
};

}  // namespace hoshi
