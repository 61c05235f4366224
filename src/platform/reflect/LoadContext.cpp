#include "platform/reflect/LoadContext.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace hoshi::platform {

void LoadContext::RunFixups() {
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

SceneObject* LoadContext::ResolveObject(const std::string& ref, SceneObject* from, const ContentPlace& where) const {
    if (ref.empty() || ref[0] != '@') where.Fail("a reference must start with '@', got \"" + ref + "\"");
    std::string path = ref.substr(1, ref.find('#') == std::string::npos ? std::string::npos : ref.find('#') - 1);
    SceneObject* found = nullptr;
    if (from)
        found = from->FindPath(path);
    else if (scene && !path.empty())
        found = scene->FindPath(path);
    if (!found) where.Fail("no object at \"" + path + "\" for reference " + ref);
    return found;
}

Component* LoadContext::ResolveComponent(const std::string& ref, SceneObject* from, const ContentPlace& where,
                                         const std::function<bool(Component*)>& fits,
                                         const std::string& wanted) const {
    SceneObject* obj = ResolveObject(ref, from, where);
    auto hash = ref.find('#');
    std::string type = hash == std::string::npos ? std::string() : ref.substr(hash + 1);
    for (std::size_t i = 0; i < obj->ComponentCount(); ++i) {
        Component* c = obj->ComponentAt(i);
        if (!type.empty() && c->TypeName() != type) continue;
        if (fits(c)) return c;
    }
    where.Fail("no " + (type.empty() ? wanted : type) + " component on " + obj->Path() + " for reference " + ref);
}

}  // namespace hoshi::platform
