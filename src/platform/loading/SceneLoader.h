#pragma once
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/reflect/LoadContext.h"

namespace hoshi::platform {

class Scene;
class SceneObject;
class Component;

// Builds scenes and prefab instances from the content folder.
//
// content/scenes/<Name>.json   {"objects": [ object, ... ]}
// content/prefabs/<Name>.json  {"object": object}
// object: {"name", "active", "layer", "tag", "pos", "rot", "scale", "size",
//          "components": [{"type": "BoxCollider2D", "enabled": true, <field>: <value>, ...}],
//          "children": [object, ...]}
//   or a prefab instance: {"prefab": "StageFrame", <object keys that override the root>,
//          "set": {"Path/Below/Root": {<object keys>, "children": [...]}, "Path#Type": {<fields>}},
//          "components": [...], "children": [...]}   (added to the instance root)
//   Children under "set" are added to that object inside the instance (a stage's own zoom
//   views go into the frame's zoom-view holder this way); references in them, as in every
//   override, are those of the file that places the instance.
// Any value may be {"$include": "text/file.json"}: that file's JSON stands in its place.
// "//" keys are comments. Loading is two-phase: everything is created, then references are
// resolved; any error throws ContentError and nothing of the scene survives.
class SceneLoader {
public:
    explicit SceneLoader(std::string assets_dir);

    const std::string& AssetsDir() const { return assets_dir_; }
    std::string ScenePath(const std::string& name) const;
    bool SceneExists(const std::string& name) const;

    // Throws ContentError.
    std::unique_ptr<Scene> LoadScene(const std::string& name);
    // Builds a prefab instance (not yet attached, not live). Throws ContentError.
    std::unique_ptr<SceneObject> InstantiatePrefab(const std::string& prefab, Scene* scene);

    // Reads a content JSON file with its includes expanded; cached by path.
    const nlohmann::json& ReadJson(const std::string& relative_path);

private:
    std::unique_ptr<SceneObject> BuildObject(const nlohmann::json& v, LoadContext& ctx);
    std::unique_ptr<SceneObject> BuildPrefab(const std::string& prefab, LoadContext& ctx);
    void ApplyObjectKeys(SceneObject& obj, const nlohmann::json& v, LoadContext& ctx, bool instance);
    void AddComponents(SceneObject& obj, const nlohmann::json& list, LoadContext& ctx);
    void SetFields(Component* component, const std::string& type, const nlohmann::json& v, LoadContext& ctx);
    void ApplyOverrides(SceneObject& root, const nlohmann::json& set, LoadContext& ctx);
    void Expand(nlohmann::json& v, const std::string& file);

    std::string assets_dir_;
    std::map<std::string, nlohmann::json> cache_;
    int include_depth_ = 0;
};

}  // namespace hoshi::platform
