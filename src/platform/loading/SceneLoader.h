#pragma once
#include <map>
#include <memory>
#include <string>

#include <vector>

#include "platform/reflect/ContentValue.h"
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
//
// Every file is parsed once per loader and kept: the stage frame prefab and the dialogue
// texts a stage includes are read on the first load only. Limits, each an error naming the
// file and place: JSON nested deeper than ContentDocument::kMaxDepth (256), objects nested
// deeper than kMaxObjectDepth, includes deeper than kMaxIncludeDepth, and any cycle of
// includes or of prefabs placing each other.
class SceneLoader {
public:
    static constexpr int kMaxObjectDepth = 100;  // children within children, prefabs included
    static constexpr int kMaxIncludeDepth = 8;

    explicit SceneLoader(std::string assets_dir);

    const std::string& AssetsDir() const { return assets_dir_; }
    std::string ScenePath(const std::string& name) const;
    bool SceneExists(const std::string& name) const;

    // Throws ContentError.
    std::unique_ptr<Scene> LoadScene(const std::string& name);
    // Builds a prefab instance (not yet attached, not live). Throws ContentError.
    std::unique_ptr<SceneObject> InstantiatePrefab(const std::string& prefab, Scene* scene);

    // A content JSON file, its includes read through; parsed once, then cached by path.
    // Throws ContentError.
    ContentValue ReadContent(const std::string& relative_path);

private:
    std::unique_ptr<SceneObject> BuildObject(const ContentValue& v, LoadContext& ctx);
    std::unique_ptr<SceneObject> BuildPrefab(const std::string& prefab, LoadContext& ctx);
    void ApplyObjectKeys(SceneObject& obj, const ContentValue& v, LoadContext& ctx, bool instance);
    void AddComponents(SceneObject& obj, const ContentValue& list, LoadContext& ctx);
    void SetFields(Component* component, const std::string& type, const ContentValue& v, LoadContext& ctx);
    void ApplyOverrides(SceneObject& root, const ContentValue& set, LoadContext& ctx);
    const ContentDocument& ReadDocument(const std::string& relative_path);

    std::string assets_dir_;
    std::map<std::string, std::unique_ptr<ContentDocument>, std::less<>> cache_;
    std::vector<std::string> reading_;  // files being read, outermost first: the include chain
    std::vector<std::string> placing_;  // prefabs being built, outermost first
    int object_depth_ = 0;
};

}  // namespace hoshi::platform
