#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/reflect/ContentError.h"

namespace hoshi::platform {

class Scene;
class SceneObject;
class Component;

// Where a value being read sits, for error messages.
struct ContentPlace {
    std::string file;
    std::string pointer;
    std::string object_path;

    [[noreturn]] void Fail(const std::string& what) const { throw ContentError(file, pointer, object_path, what); }
};

// State of one content load. Phase one creates every object and component; phase two sets
// the fields, in file order (a prefab's values, then the instance's overrides), so references
// ("@Path/To/Object", "@Path#Type") always find their targets. Work deferred during phase two
// runs at once.
class LoadContext {
public:
    ContentPlace place;
    Scene* scene = nullptr;
    // Inside a prefab, references are relative to the prefab's root object ("@" alone is the
    // root itself); in a scene file they start at a root object of the scene.
    SceneObject* base = nullptr;

    [[noreturn]] void Fail(const std::string& what) const { place.Fail(what); }
    void Defer(std::function<void()> fixup) {
        if (resolving_)
            fixup();
        else
            fixups_.push_back(std::move(fixup));
    }
    void RunFixups();

    // The child value's place: pointer extended by `key`.
    ContentPlace At(const std::string& key) const;

    // Reference resolution (phase two). `ref` is "@path" or "@path#Type".
    SceneObject* ResolveObject(const std::string& ref, SceneObject* base, const ContentPlace& where) const;
    Component* ResolveComponent(const std::string& ref, SceneObject* base, const ContentPlace& where,
                                const std::function<bool(Component*)>& fits, const std::string& wanted) const;

private:
    bool resolving_ = false;
    std::vector<std::function<void()>> fixups_;
};

// Runs `fn` with the context's place moved to `key` (restored afterwards; after an error the
// place is left where the error was).
template <class Fn>
void WithPlace(LoadContext& ctx, std::string_view key, Fn&& fn) {
    const std::size_t length = ctx.place.pointer.size();
    ctx.place.pointer += '/';
    ctx.place.pointer += key;
    fn();
    ctx.place.pointer.resize(length);
}

}  // namespace hoshi::platform
