/*
 * Turns textual references into scene objects and components, and runs the work that content
 * readers put off until those targets exist. Readers hand closures to Defer, RunFixups drains
 * them, and the closures call back into ResolveObject or ResolveComponent. Both lookups report
 * failure by throwing through the ContentPlace they are given, so callers use the result without a
 * null check.
 */
#include "platform/reflect/LoadContext.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace hoshi::platform {

void LoadContext::RunFixups() {
    // Set before the first closure runs, so a Defer made inside a closure executes on the spot
    // instead of landing in fixups_, which this pass no longer reads.
    resolving_ = true;
    auto work = std::move(fixups_);
    fixups_.clear();
    for (auto& fn : work) fn();
    resolving_ = false;
}

ContentPlace LoadContext::At(const std::string& key) const {
    ContentPlace p = place;
    p.pointer += "/" + key;
    return p;
}

// Two objects of one name under one parent make a reference through that name ambiguous:
// the loader would have picked the first silently, and a later reorder would change it.
SceneObject* LoadContext::ResolveObject(const std::string& ref, SceneObject* from, const ContentPlace& where) const {
    if (ref.empty() || ref[0] != '@') where.Fail("a reference must start with '@', got \"" + ref + "\"");
    // Takes the text between '@' and the first '#': in "@A/B#T" the '#' is at index 4, so 3
    // characters from index 1 give "A/B".
    std::string_view path = std::string_view(ref).substr(1, ref.find('#') == std::string::npos ? std::string::npos
                                                                                              : ref.find('#') - 1);
    if (!from && (!scene || path.empty())) where.Fail("no object at \"" + std::string(path) + "\" for reference " + ref);
    SceneObject* at = from;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        // A null `at` stands for the scene's root level, which happens only on the first step of a
        // walk without a base object.
        const std::size_t count = at ? at->ChildCount() : scene->RootCount();
        SceneObject* found = nullptr;
        std::size_t found_index = 0;
        for (std::size_t i = 0; i < count; ++i) {
            SceneObject* candidate = at ? at->ChildAt(i) : scene->RootAt(i);
            if (candidate->Name() != name) continue;
            if (found)
                where.Fail("reference " + ref + " is ambiguous: " + found->Path() + " is both " +
                           (at ? "child " : "root ") + std::to_string(found_index) + " and " +
                           (at ? "child " : "root ") + std::to_string(i) + (at ? " of " + at->Path() : std::string()));
            found = candidate;
            found_index = i;
        }
        if (!found) {
            const std::string whole(ref.substr(1, ref.find('#') == std::string::npos ? std::string::npos : ref.find('#') - 1));
            where.Fail("no object at \"" + whole + "\" for reference " + ref);
        }
        at = found;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

Component* LoadContext::ResolveComponent(const std::string& ref, SceneObject* from, const ContentPlace& where,
                                         const std::function<bool(Component*)>& fits,
                                         const std::string& wanted) const {
    SceneObject* obj = ResolveObject(ref, from, where);
    auto hash = ref.find('#');
    std::string type = hash == std::string::npos ? std::string() : ref.substr(hash + 1);
    // With several matches the first in component order wins. An empty type, as in "@A" or "@A#",
    // leaves the choice to `fits` alone.
    for (std::size_t i = 0; i < obj->ComponentCount(); ++i) {
        Component* c = obj->ComponentAt(i);
        if (!type.empty() && c->TypeName() != type) continue;
        if (fits(c)) return c;
    }
    where.Fail("no " + (type.empty() ? wanted : type) + " component on " + obj->Path() + " for reference " + ref);
}

}  // namespace hoshi::platform
