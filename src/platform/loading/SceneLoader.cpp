/*
 * Builds scenes and prefab instances from JSON content files in two phases. The first walks the
 * document, creates objects, attaches components and checks key and field names; component field
 * values are deferred on the LoadContext and read by RunFixups when the whole tree stands.
 * BuildObject, BuildPrefab and ApplyObjectKeys call one another recursively, and the context
 * carries along the place for error messages and the current base object. Parsed documents stay in
 * a cache that the deferred reads point into.
 */
#include "platform/loading/SceneLoader.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/core/TextFile.h"
#include "platform/reflect/FieldIO.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace hoshi::platform {
namespace fs = std::filesystem;

namespace {

// The keys an override may set on an object. They have to match what ApplyObjectKeys handles, so a
// new object key goes into both. "components" is left out, which makes ApplyOverrides refuse it.
bool IsObjectKey(std::string_view key) {
    static const char* keys[] = {"name", "active", "layer", "tag", "pos", "rot", "scale", "size"};
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

// Spells out a loop for an error message: the stack a, b and the last name a give "a → b → a".
std::string Chain(const std::vector<std::string>& names, const std::string& last) {
    std::string out;
    for (const std::string& n : names) out += n + " → ";
    return out + last;
}

// Keeps a name on a stack for the length of a scope, so an error anywhere below still pops it.
struct Pushed {
    std::vector<std::string>& stack;
    Pushed(std::vector<std::string>& s, std::string name) : stack(s) { stack.push_back(std::move(name)); }
    ~Pushed() { stack.pop_back(); }
};

}  // namespace

SceneLoader::SceneLoader(std::string assets_dir) : assets_dir_(std::move(assets_dir)) {}

std::string SceneLoader::ScenePath(const std::string& name) const {
    return (fs::path(assets_dir_) / "scenes" / (name + ".json")).string();
}

bool SceneLoader::SceneExists(const std::string& name) const {
    // A name stands for a file directly in the scenes folder, so separators and ".." are refused
    // before a path is made.
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) return false;
    std::error_code ec;
    // The overload with an error code returns false on a file system error, where the other one
    // would throw.
    return fs::is_regular_file(ScenePath(name), ec);
}

ContentValue SceneLoader::ReadContent(const std::string& relative_path) { return ReadDocument(relative_path).Root(); }

const ContentDocument& SceneLoader::ReadDocument(const std::string& relative_path) {
    // A cached document is not read from disk again, so later edits to the file go unseen by this
    // loader. A failed read throws before the cache is filled and is tried afresh next time.
    if (auto it = cache_.find(relative_path); it != cache_.end()) return *it->second;
    const fs::path rel(relative_path);
    // The test looks for ".." anywhere in the text, so a file name such as "a..b.json" is refused
    // as well.
    if (rel.is_absolute() || relative_path.find("..") != std::string::npos)
        throw ContentError(relative_path, "", "", "content paths stay inside the content folder");
    // reading_ holds the documents still being built. They reach the cache only when finished, so
    // without this check a file that includes itself through another would recurse past the cache
    // lookup.
    if (std::find(reading_.begin(), reading_.end(), relative_path) != reading_.end())
        throw ContentError(relative_path, "", "", "includes itself: " + Chain(reading_, relative_path));
    // The outermost file finds the stack empty, so kMaxIncludeDepth levels of includes fit below
    // it: with a limit of 2 the third nested include would fail.
    if (static_cast<int>(reading_.size()) > kMaxIncludeDepth)
        throw ContentError(relative_path, "", "", "includes nested deeper than " + std::to_string(kMaxIncludeDepth) +
                                                      ": " + Chain(reading_, relative_path));
    std::string why;
    const std::optional<std::string> text = ReadTextFile(fs::path(assets_dir_) / rel, why);
    if (!text) throw ContentError(relative_path, "", "", why == "not found" ? "file not found in " + assets_dir_ : why);
    Pushed reading(reading_, relative_path);
    // Includes come back through ReadDocument while this path is on the stack. The document sits
    // on the heap, so references to it hold while other entries join the cache.
    auto doc = std::make_unique<ContentDocument>(relative_path, *text,
                                                 [this](const std::string& path) -> const ContentDocument& {
                                                     return ReadDocument(path);
                                                 });
    return *cache_.emplace(relative_path, std::move(doc)).first->second;
}

std::unique_ptr<Scene> SceneLoader::LoadScene(const std::string& name) {
    const std::string rel = "scenes/" + name + ".json";
    const ContentValue doc = ReadContent(rel);
    auto scene = std::make_unique<Scene>(name);
    LoadContext ctx;
    // Set before the first Fail, so that the message can name the file.
    ctx.place.file = rel;
    ctx.scene = scene.get();
    if (!doc.is_object() || !doc["objects"].is_array()) ctx.Fail("a scene file is {\"objects\": [...]}");
    // A misspelt key stops the load instead of being passed over; "//" is let through and ignored,
    // as it is at the other levels.
    for (const auto& [key, _] : doc)
        if (key != "objects" && key != "//") ctx.Fail("unknown key \"" + std::string(key) + "\" at the top of a scene");
    const ContentValue objects = doc["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i)
        WithPlace(ctx, "objects/" + std::to_string(i), [&] { scene->AddRoot(BuildObject(objects[i], ctx)); });
    // Runs after the last root is added, and while ctx is alive, because the deferred reads hold a
    // reference to it.
    ctx.RunFixups();
    return scene;
}

// The scene goes into the context only; the new object is not added to it. The caller owns the
// result and decides where it goes. Its field values have been read by the time it is returned.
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
    // A prefab that places itself is not an include, and its document is already cached by then,
    // so the check in ReadDocument does not see this loop.
    if (std::find(placing_.begin(), placing_.end(), prefab) != placing_.end())
        ctx.Fail("prefab \"" + prefab + "\" places itself: " + Chain(placing_, prefab));
    ContentValue doc;
    try {
        doc = ReadContent(rel);
    } catch (const ContentError& e) {
        // Fails again at the place that asked for the prefab, keeping the inner message, so the
        // error shows both the use and the cause.
        ctx.Fail("prefab \"" + prefab + "\": " + e.what());
    }
    if (!doc.is_object() || !doc.contains("object")) ctx.Fail("prefab file " + rel + " is {\"object\": {...}}");
    // Covers the prefab's own body. The stack is popped before BuildObject applies the instance's
    // keys, so children added to an instance may place the same prefab again.
    Pushed placing(placing_, prefab);
    ContentPlace saved = ctx.place;
    SceneObject* saved_base = ctx.base;
    // Errors inside the body are reported against the prefab's file, not the file that places it.
    ctx.place = ContentPlace{rel, "/object", ""};
    auto root = std::make_unique<SceneObject>(prefab);
    // Fields met in the body are deferred with this root as their base. The outer base returns
    // before the instance's own keys are applied, so fields set there get the outer one.
    ctx.base = root.get();
    const ContentValue body = doc["object"];
    // Not an instance, so "prefab" and "set" fail here as unknown keys. A "name" in the body
    // replaces the prefab's file name given above.
    ApplyObjectKeys(*root, body, ctx, false);
    ctx.base = saved_base;
    ctx.place = std::move(saved);
    return root;
}

std::unique_ptr<SceneObject> SceneLoader::BuildObject(const ContentValue& v, LoadContext& ctx) {
    if (!v.is_object()) ctx.Fail("expected an object {\"name\": ...}");
    // The count is a member, so levels inside nested prefabs add to those of the scene around
    // them.
    if (object_depth_ >= kMaxObjectDepth)
        ctx.Fail("objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    ++object_depth_;
    // Lowers the count on each way out, including an error thrown from a deeper level.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{object_depth_};
    if (const ContentValue* prefab = v.Find("prefab")) {
        if (!prefab->is_string()) ctx.Fail("\"prefab\" takes a prefab name");
        auto root = BuildPrefab(prefab->Str(), ctx);
        // Applied over the finished prefab, so the instance's own "name" or "pos" wins, while its
        // components and children are added to those already there.
        ApplyObjectKeys(*root, v, ctx, true);
        return root;
    }
    const ContentValue* name = v.Find("name");
    if (!name || !name->is_string()) ctx.Fail("an object needs a \"name\"");
    auto obj = std::make_unique<SceneObject>(name->Str());
    ApplyObjectKeys(*obj, v, ctx, false);
    return obj;
}

// Object keys, components and children. For a prefab instance (`instance`), "prefab" and
// "set" are allowed too, and the overrides are applied after the instance's own additions.
void SceneLoader::ApplyObjectKeys(SceneObject& obj, const ContentValue& v, LoadContext& ctx, bool instance) {
    if (!v.is_object()) ctx.Fail("expected an object");
    // The name comes first, wherever it stands in the file, because the object path used in error
    // messages is built from it.
    if (const ContentValue* name = v.Find("name")) {
        if (!name->is_string()) WithPlace(ctx, "name", [&] { ctx.Fail("expected a string"); });
        obj.SetName(name->Str());
    }
    const std::string saved_path = ctx.place.object_path;
    // A root gives "Menu" and its child "Menu/Play"; the old path is put back at the end for the
    // next sibling.
    ctx.place.object_path = saved_path.empty() ? obj.Name() : saved_path + "/" + obj.Name();
    for (const auto& [key, value] : v) {
        // These are handled outside the loop, so their order in the file does not matter.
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
                // Two numbers scale in the plane and leave depth alone: [2, 2] becomes (2, 2, 1).
                if (value.is_array() && value.size() == 2) obj.scale.z = 1;
            } else if (key == "size") {
                FieldIO<Vec2>::Read(obj.size, value, ctx);
            } else {
                ctx.Fail("unknown object key \"" + std::string(key) + "\"");
            }
        });
    }
    if (const ContentValue* components = v.Find("components"))
        WithPlace(ctx, "components", [&] { AddComponents(obj, *components, ctx); });
    if (const ContentValue* children = v.Find("children")) {
        const ContentValue& kids = *children;
        WithPlace(ctx, "children", [&] {
            if (!kids.is_array()) ctx.Fail("expected a list of objects");
            for (std::size_t i = 0; i < kids.size(); ++i)
                WithPlace(ctx, std::to_string(i), [&] { obj.AddChild(BuildObject(kids[i], ctx)); });
        });
    }
    // The children listed above are attached by now, so a path in "set" can name them too.
    if (const ContentValue* set = instance ? v.Find("set") : nullptr)
        WithPlace(ctx, "set", [&] { ApplyOverrides(obj, *set, ctx); });
    ctx.place.object_path = saved_path;
}

void SceneLoader::AddComponents(SceneObject& obj, const ContentValue& list, LoadContext& ctx) {
    if (!list.is_array()) ctx.Fail("expected a list of components");
    for (std::size_t i = 0; i < list.size(); ++i) {
        WithPlace(ctx, std::to_string(i), [&] {
            const ContentValue c = list[i];
            if (!c.is_object() || !c["type"].is_string()) ctx.Fail("a component needs a \"type\"");
            const std::string type = c["type"].Str();
            const TypeInfo* info = TypeRegistry::Global().Find(type);
            if (!info || !info->is_component) ctx.Fail("unknown component type \"" + type + "\"");
            if (!info->create) ctx.Fail("component type \"" + type + "\" cannot be placed in a scene (abstract)");
            // The deferred reads keep this raw pointer, so the component must stay attached until
            // RunFixups has run.
            Component* comp = obj.AttachComponent(info->create());
            // Takes effect during the walk, before the component's fields are read; SetFields
            // skips the key.
            if (const ContentValue* e = c.Find("enabled")) {
                bool enabled = true;
                WithPlace(ctx, "enabled", [&] { FieldIO<bool>::Read(enabled, *e, ctx); });
                comp->SetEnabled(enabled);
            }
            SetFields(comp, type, c, ctx);
        });
    }
}

// Field names are checked now; the values are read in phase two. `v` is a view into the
// loader's cache, which outlives the load.
void SceneLoader::SetFields(Component* component, const std::string& type, const ContentValue& v, LoadContext& ctx) {
    // Both callers pass the type of a component that already exists, so the result is used without
    // a null check.
    const TypeInfo* info = TypeRegistry::Global().Find(type);
    for (const auto& [key, value] : v) {
        if (key == "//" || key == "type" || key == "enabled") continue;
        const FieldInfo* f = TypeRegistry::Global().FindField(*info, std::string(key));
        if (!f)
            WithPlace(ctx, key, [&, &key = key] { ctx.Fail("unknown field \"" + std::string(key) + "\" of " + type); });
        // A fix-up runs once, so it can hand its place over instead of copying it again.
        ctx.Defer([f, component, value = &value, where = ctx.At(std::string(key)), base = ctx.base, &ctx]() mutable {
            // Fix-ups run after the walk has moved on, so each puts back the place and base noted
            // when its field was met, then restores what it found. A field from a prefab's body
            // thus sees that prefab's root as its base.
            ContentPlace saved = std::exchange(ctx.place, std::move(where));
            SceneObject* saved_base = std::exchange(ctx.base, base);
            f->read(static_cast<Component*>(component), *value, ctx);
            ctx.place = std::move(saved);
            ctx.base = saved_base;
        });
    }
}

void SceneLoader::ApplyOverrides(SceneObject& root, const ContentValue& set, LoadContext& ctx) {
    if (!set.is_object()) ctx.Fail("\"set\" takes {\"Path/Below#Type\": {...}}");
    for (const auto& [key, value] : set) {
        if (key == "//") continue;
        WithPlace(ctx, key, [&, &key = key, &value = value] {
            if (!value.is_object()) ctx.Fail("expected {<object keys>} or {<fields>}");
            // "Panel/Title#Label" splits into the path "Panel/Title" and the type "Label". Without
            // a "#" the whole key is the path and the value holds object keys.
            const auto hash = key.find('#');
            const std::string path(key.substr(0, hash));
            SceneObject* target = root.FindPath(path);
            if (!target) ctx.Fail("no object \"" + path + "\" inside the prefab instance " + root.Name());
            if (hash == std::string::npos) {
                // Checked here because ApplyObjectKeys would accept "components" as well.
                // "children" passes, so an override can add objects below one that the prefab
                // made.
                for (const auto& [k, _] : value)
                    if (k != "//" && k != "children" && !IsObjectKey(k))
                        ctx.Fail("\"" + std::string(k) + "\" cannot be set on an object here");
                ApplyObjectKeys(*target, value, ctx, false);
                return;
            }
            const std::string type(key.substr(hash + 1));
            for (std::size_t i = 0; i < target->ComponentCount(); ++i) {
                Component* c = target->ComponentAt(i);
                // The first component of the type takes the override and ends the search; further
                // ones of the same type are left as they are.
                if (c->TypeName() != type) continue;
                if (const ContentValue* e = value.Find("enabled")) {
                    bool enabled = true;
                    WithPlace(ctx, "enabled", [&] { FieldIO<bool>::Read(enabled, *e, ctx); });
                    c->SetEnabled(enabled);
                }
                SetFields(c, type, value, ctx);
                return;
            }
            // Reached when no component matched, so an override that names a missing type stops
            // the load.
            ctx.Fail("no " + type + " on " + target->Path());
        });
    }
}

}  // namespace hoshi::platform
