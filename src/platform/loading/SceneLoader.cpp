#include "platform/loading/SceneLoader.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/reflect/FieldIO.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace hoshi::platform {
namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr int kMaxIncludeDepth = 8;

bool IsObjectKey(const std::string& key) {
    static const char* keys[] = {"name", "active", "layer", "tag", "pos", "rot", "scale", "size"};
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

}  // namespace

SceneLoader::SceneLoader(std::string assets_dir) : assets_dir_(std::move(assets_dir)) {}

std::string SceneLoader::ScenePath(const std::string& name) const {
    return (fs::path(assets_dir_) / "scenes" / (name + ".json")).string();
}

bool SceneLoader::SceneExists(const std::string& name) const {
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) return false;
    std::error_code ec;
    return fs::is_regular_file(ScenePath(name), ec);
}

const Json& SceneLoader::ReadJson(const std::string& relative_path) {
    auto it = cache_.find(relative_path);
    if (it != cache_.end()) return it->second;
    const fs::path rel(relative_path);
    if (rel.is_absolute() || relative_path.find("..") != std::string::npos)
        throw ContentError(relative_path, "", "", "content paths stay inside the content folder");
    std::ifstream in(fs::path(assets_dir_) / rel, std::ios::binary);
    if (!in) throw ContentError(relative_path, "", "", "file not found in " + assets_dir_);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Json parsed;
    try {
        parsed = Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw ContentError(relative_path, "", "", std::string("not valid JSON: ") + e.what());
    }
    // Most files include nothing; walking them for includes would cost a fair share of a load.
    if (text.find("\"$include\"") != std::string::npos) Expand(parsed, relative_path);
    return cache_.emplace(relative_path, std::move(parsed)).first->second;
}

// Replaces every {"$include": path} inside `v` with that file's JSON, in place.
void SceneLoader::Expand(Json& v, const std::string& file) {
    if (v.is_object()) {
        if (auto it = v.find("$include"); it != v.end()) {
            if (v.size() != 1 || !it->is_string())
                throw ContentError(file, "", "", "{\"$include\": \"path\"} takes one path and nothing else");
            if (include_depth_ >= kMaxIncludeDepth)
                throw ContentError(file, "", "", "includes nested too deeply at " + it->get<std::string>());
            ++include_depth_;
            try {
                v = ReadJson(it->get<std::string>());
            } catch (...) {
                --include_depth_;
                throw;
            }
            --include_depth_;
            return;
        }
        for (auto& [k, child] : v.items()) Expand(child, file);
    } else if (v.is_array()) {
        for (auto& child : v) Expand(child, file);
    }
}

std::unique_ptr<Scene> SceneLoader::LoadScene(const std::string& name) {
    const std::string rel = "scenes/" + name + ".json";
    const Json& doc = ReadJson(rel);
    auto scene = std::make_unique<Scene>(name);
    LoadContext ctx;
    ctx.place.file = rel;
    ctx.scene = scene.get();
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        ctx.Fail("a scene file is {\"objects\": [...]}");
    for (auto& [key, _] : doc.items())
        if (key != "objects" && key != "//") ctx.Fail("unknown key \"" + key + "\" at the top of a scene");
    const Json& objects = doc["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i)
        WithPlace(ctx, "objects/" + std::to_string(i), [&] { scene->AddRoot(BuildObject(objects[i], ctx)); });
    ctx.RunFixups();
    return scene;
}

std::unique_ptr<SceneObject> SceneLoader::InstantiatePrefab(const std::string& prefab, Scene* scene) {
    LoadContext ctx;
    ctx.place.file = "prefabs/" + prefab + ".json";
    ctx.scene = scene;
    auto obj = BuildPrefab(prefab, ctx);
    ctx.RunFixups();
    return obj;
}

std::unique_ptr<SceneObject> SceneLoader::BuildPrefab(const std::string& prefab, LoadContext& ctx) {
    const std::string rel = "prefabs/" + prefab + ".json";
    const Json* doc = nullptr;
    try {
        doc = &ReadJson(rel);
    } catch (const ContentError& e) {
        ctx.Fail("prefab \"" + prefab + "\": " + e.what());
    }
    if (!doc->is_object() || !doc->contains("object")) ctx.Fail("prefab file " + rel + " is {\"object\": {...}}");
    ContentPlace saved = ctx.place;
    SceneObject* saved_base = ctx.base;
    ctx.place = ContentPlace{rel, "/object", ""};
    auto root = std::make_unique<SceneObject>(prefab);
    ctx.base = root.get();
    const Json& body = (*doc)["object"];
    ApplyObjectKeys(*root, body, ctx, false);
    ctx.base = saved_base;
    ctx.place = std::move(saved);
    return root;
}

std::unique_ptr<SceneObject> SceneLoader::BuildObject(const Json& v, LoadContext& ctx) {
    if (!v.is_object()) ctx.Fail("expected an object {\"name\": ...}");
    if (v.contains("prefab")) {
        if (!v["prefab"].is_string()) ctx.Fail("\"prefab\" takes a prefab name");
        auto root = BuildPrefab(v["prefab"].get<std::string>(), ctx);
        ApplyObjectKeys(*root, v, ctx, true);
        return root;
    }
    if (!v.contains("name") || !v["name"].is_string()) ctx.Fail("an object needs a \"name\"");
    auto obj = std::make_unique<SceneObject>(v["name"].get<std::string>());
    ApplyObjectKeys(*obj, v, ctx, false);
    return obj;
}

// Object keys, components and children. For a prefab instance (`instance`), "prefab" and
// "set" are allowed too, and the overrides are applied after the instance's own additions.
void SceneLoader::ApplyObjectKeys(SceneObject& obj, const Json& v, LoadContext& ctx, bool instance) {
    if (!v.is_object()) ctx.Fail("expected an object");
    if (v.contains("name")) {
        if (!v["name"].is_string()) WithPlace(ctx, "name", [&] { ctx.Fail("expected a string"); });
        obj.SetName(v["name"].get<std::string>());
    }
    const std::string saved_path = ctx.place.object_path;
    ctx.place.object_path = saved_path.empty() ? obj.Name() : saved_path + "/" + obj.Name();
    for (auto& [key, value] : v.items()) {
        if (key == "//" || key == "name" || key == "components" || key == "children") continue;
        if (instance && (key == "prefab" || key == "set")) continue;
        WithPlace(ctx, key, [&, &key = key, &value = value] {
            if (key == "active") {
                bool b = true;
                FieldIO<bool>::Read(b, value, ctx);
                obj.SetActive(b);
            } else if (key == "layer") {
                std::string s;
                FieldIO<std::string>::Read(s, value, ctx);
                if (s != "UI" && s != "Default") ctx.Fail("a layer is \"UI\" or \"Default\"");
                obj.SetLayer(s);
            } else if (key == "tag") {
                std::string s;
                FieldIO<std::string>::Read(s, value, ctx);
                obj.SetTag(s);
            } else if (key == "pos") {
                FieldIO<Vec3>::Read(obj.position, value, ctx);
            } else if (key == "rot") {
                FieldIO<Vec3>::Read(obj.rotation, value, ctx);
            } else if (key == "scale") {
                FieldIO<Vec3>::Read(obj.scale, value, ctx);
                if (value.is_array() && value.size() == 2) obj.scale.z = 1;
            } else if (key == "size") {
                FieldIO<Vec2>::Read(obj.size, value, ctx);
            } else {
                ctx.Fail("unknown object key \"" + key + "\"");
            }
        });
    }
    if (v.contains("components")) WithPlace(ctx, "components", [&] { AddComponents(obj, v["components"], ctx); });
    if (v.contains("children")) {
        const Json& kids = v["children"];
        WithPlace(ctx, "children", [&] {
            if (!kids.is_array()) ctx.Fail("expected a list of objects");
            for (std::size_t i = 0; i < kids.size(); ++i)
                WithPlace(ctx, std::to_string(i), [&] { obj.AddChild(BuildObject(kids[i], ctx)); });
        });
    }
    if (instance && v.contains("set")) WithPlace(ctx, "set", [&] { ApplyOverrides(obj, v["set"], ctx); });
    ctx.place.object_path = saved_path;
}

void SceneLoader::AddComponents(SceneObject& obj, const Json& list, LoadContext& ctx) {
    if (!list.is_array()) ctx.Fail("expected a list of components");
    for (std::size_t i = 0; i < list.size(); ++i) {
        WithPlace(ctx, std::to_string(i), [&] {
            const Json& c = list[i];
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                ctx.Fail("a component needs a \"type\"");
            const std::string type = c["type"].get<std::string>();
            const TypeInfo* info = TypeRegistry::Global().Find(type);
            if (!info || !info->is_component) ctx.Fail("unknown component type \"" + type + "\"");
            if (!info->create) ctx.Fail("component type \"" + type + "\" cannot be placed in a scene (abstract)");
            Component* comp = obj.AttachComponent(info->create());
            if (c.contains("enabled")) {
                bool enabled = true;
                WithPlace(ctx, "enabled", [&] { FieldIO<bool>::Read(enabled, c["enabled"], ctx); });
                comp->SetEnabled(enabled);
            }
            SetFields(comp, type, c, ctx);
        });
    }
}

// Field names are checked now; the values are read in phase two. `v` points into the loader's
// cache, which outlives the load.
void SceneLoader::SetFields(Component* component, const std::string& type, const Json& v, LoadContext& ctx) {
    const TypeInfo* info = TypeRegistry::Global().Find(type);
    for (auto& [key, value] : v.items()) {
        if (key == "//" || key == "type" || key == "enabled") continue;
        const FieldInfo* f = TypeRegistry::Global().FindField(*info, key);
        if (!f) WithPlace(ctx, key, [&, &key = key] { ctx.Fail("unknown field \"" + key + "\" of " + type); });
        // A fix-up runs once, so it can hand its place over instead of copying it again.
        ctx.Defer([f, component, value = &value, where = ctx.At(key), base = ctx.base, &ctx]() mutable {
            ContentPlace saved = std::exchange(ctx.place, std::move(where));
            SceneObject* saved_base = std::exchange(ctx.base, base);
            f->read(static_cast<Component*>(component), *value, ctx);
            ctx.place = std::move(saved);
            ctx.base = saved_base;
        });
    }
}

void SceneLoader::ApplyOverrides(SceneObject& root, const Json& set, LoadContext& ctx) {
    if (!set.is_object()) ctx.Fail("\"set\" takes {\"Path/Below#Type\": {...}}");
    for (auto& [key, value] : set.items()) {
        if (key == "//") continue;
        WithPlace(ctx, key, [&, &key = key, &value = value] {
            const auto hash = key.find('#');
            const std::string path = key.substr(0, hash);
            SceneObject* target = root.FindPath(path);
            if (!target) ctx.Fail("no object \"" + path + "\" inside the prefab instance " + root.Name());
            if (hash == std::string::npos) {
                for (auto& [k, _] : value.items())
                    if (k != "//" && k != "children" && !IsObjectKey(k))
                        ctx.Fail("\"" + k + "\" cannot be set on an object here");
                ApplyObjectKeys(*target, value, ctx, false);
                return;
            }
            const std::string type = key.substr(hash + 1);
            for (std::size_t i = 0; i < target->ComponentCount(); ++i) {
                Component* c = target->ComponentAt(i);
                if (c->TypeName() != type) continue;
                if (value.contains("enabled")) c->SetEnabled(value["enabled"].get<bool>());
                SetFields(c, type, value, ctx);
                return;
            }
            ctx.Fail("no " + type + " on " + target->Path());
        });
    }
}

}  // namespace hoshi::platform
