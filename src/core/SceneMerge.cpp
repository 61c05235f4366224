#include "core/SceneMerge.h"

#include <algorithm>
#include <charconv>

#include "platform/frame/Engine.h"
#include "platform/log/Debug.h"
#include "platform/scene/Scene.h"

namespace hoshi {

using platform::Engine;
using platform::Routine;

void SceneMerge::Describe(platform::TypeBuilder<SceneMerge>& t) {
    t.field("scenedata", &SceneMerge::scenedata);
    t.field("loadscenes", &SceneMerge::loadscenes);
    t.op("LoadScenes", &SceneMerge::OpLoadScenes);
}

void SceneMerge::Awake() { CheckInstance(); }

platform::RoutineHandle SceneMerge::LoadScenes() {
    SceneMerge& self = Instance();
    return self.StartRoutine(self.Merge());
}

void SceneMerge::OpLoadScenes() { LoadScenes(); }

Routine SceneMerge::Merge() {
    auto& manager = Engine::Current().Scenes();
    std::vector<std::string> loaded;
    for (std::size_t i = 1; i < manager.SceneCount(); ++i) loaded.push_back(manager.SceneAt(i)->Name());
    for (const std::string& name : loaded) {
        if (std::find(loadscenes.begin(), loadscenes.end(), name) != loadscenes.end()) {
            manager.UnloadScene(name);
            scenes.erase(name);
        }
        co_await platform::NextFrame{};
    }
    for (const std::string& name : loadscenes) {
        manager.LoadScene(name, platform::LoadMode::Additive);
        co_await platform::WaitUntil([&manager] { return !manager.LoadPending(); });
    }
    for (std::size_t i = 1; i < manager.SceneCount(); ++i) {
        const std::string& name = manager.SceneAt(i)->Name();
        if (scenes.insert(name).second) co_await platform::NextFrame{};
    }
}

platform::Scene* SceneMerge::GetScene(const std::string& scenename) const {
    auto& manager = Engine::Current().Scenes();
    if (scenes.contains(scenename))
        for (std::size_t i = 1; i < manager.SceneCount(); ++i)
            if (manager.SceneAt(i)->Name() == scenename) return manager.SceneAt(i);
    platform::Debug::LogError(scenename + "は読み込まれていないよ！！！");
    return manager.ActiveScene();
}

std::vector<platform::SceneObject*> SceneMerge::GetSceneRootObject(const std::string& scenename) const {
    std::vector<platform::SceneObject*> roots;
    if (platform::Scene* scene = GetScene(scenename))
        for (std::size_t i = 0; i < scene->RootCount(); ++i) roots.push_back(scene->RootAt(i));
    return roots;
}

std::string SceneMerge::GetActiveSceneName() { return Engine::Current().Scenes().ActiveSceneName(); }

int SceneMerge::GetActiveSceneID() {
    std::string name = GetActiveSceneName();
    for (auto at = name.find("Stage"); at != std::string::npos; at = name.find("Stage")) name.erase(at, 5);
    int id = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (error != std::errc() || end != name.data() + name.size() || name.empty()) return -1;
    return id;
}

int SceneMerge::StageSceneCount() const {
    return static_cast<int>(std::count_if(scenedata.sceneinfos.begin(), scenedata.sceneinfos.end(),
                                          [](const SceneData::SceneInfo& s) { return s.name.find("Stage") != std::string::npos; }));
}

std::string SceneMerge::NextStageSceneName() const {
    const int id = GetActiveSceneID();
    if (id < 0) return "Stage01";
    const int next = id + 1;
    const std::string name = "Stage" + std::string(next < 10 ? "0" : "") + std::to_string(next);
    const auto found = std::count_if(scenedata.sceneinfos.begin(), scenedata.sceneinfos.end(),
                                     [&](const SceneData::SceneInfo& s) { return s.name == name; });
    return found == 1 ? name : "Stage01";
}

}  // namespace hoshi
