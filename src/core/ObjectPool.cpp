/*
 * Reuses inactive copies of prefabs instead of making new ones. The static getters go through the
 * single instance to HandOut, which searches the prefab's list and instantiates when none is free.
 * Releasing a copy only deactivates it; it stays in its list throughout. A repeating routine,
 * started by RemoveObjectCheck, destroys surplus inactive copies.
 */
#include "core/ObjectPool.h"

#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"

namespace hoshi {

using platform::SceneObject;
using platform::Vec3;

void ObjectPool::Describe(platform::TypeBuilder<ObjectPool>& t) {
    t.field("最大値", &ObjectPool::最大値);
    t.field("期待値", &ObjectPool::期待値);
    t.field("interval", &ObjectPool::interval);
    t.op("RemoveObjectCheck", &ObjectPool::RemoveObjectCheck);
}

void ObjectPool::Awake() { CheckInstance(); }

void ObjectPool::Start() {
    // Only the registered instance outlives a scene change; another pool in a scene goes with that
    // scene.
    if (Existing() == this) platform::Engine::Current().Scenes().DontDestroyOnLoad(Object());
}

SceneObject* ObjectPool::GetObject(const std::string& prefab) { return Instance().HandOut(prefab, nullptr, nullptr); }

SceneObject* ObjectPool::GetObjectAt(const std::string& prefab, Vec3 position) {
    const Vec3 unrotated{};
    return Instance().HandOut(prefab, &position, &unrotated);
}

SceneObject* ObjectPool::GetObjectAtRotated(const std::string& prefab, Vec3 position, Vec3 rotation) {
    return Instance().HandOut(prefab, &position, &rotation);
}

SceneObject* ObjectPool::HandOut(const std::string& prefab, const Vec3* position, const Vec3* rotation) {
    Copies& copies = pool_[prefab];
    // References to destroyed copies go first, since the loop below uses each one without checking
    // it.
    std::erase_if(copies.objects, [](const auto& o) { return !o || o->DestroyPending(); });
    for (const auto& ref : copies.objects) {
        SceneObject* o = ref.Get();
        if (o->ActiveInHierarchy()) continue;
        // Without a given position the copy returns to the prefab's own placement, not to where
        // its last user left it.
        o->position = position ? *position : copies.position;
        o->rotation = rotation ? *rotation : copies.rotation;
        o->SetActive(true);
        return o;
    }
    SceneObject* made = platform::Engine::Current().Scenes().Instantiate(prefab, Object());
    if (!made) return nullptr;
    // Taken from the first copy before the caller's position is applied below, so it holds the
    // prefab's placement.
    if (!copies.placed) {
        copies.position = made->position;
        copies.rotation = made->rotation;
        copies.placed = true;
    }
    if (position) made->position = *position;
    if (rotation) made->rotation = *rotation;
    made->SetActive(true);
    copies.objects.emplace_back(made);
    return made;
}

void ObjectPool::ReleaseGameObject(SceneObject* go, bool poolparent) {
    if (!go) return;
    go->SetActive(false);
    // Puts the copy back under the pool, so that it no longer depends on its last parent.
    if (poolparent) go->SetParent(Instance().Object());
}

void ObjectPool::PoolCheck() { Instance().RemoveObjectCheck(); }

void ObjectPool::RemoveObjectCheck() {
    // Stops the earlier loop so that repeated calls do not leave several trims running side by
    // side.
    StopRoutine(trim_);
    trim_ = StartRoutine(Trim());
}

platform::Routine ObjectPool::Trim() {
    for (;;) {
        // Trims at once and then after each interval. Both fields are read anew on each pass, so
        // changes take effect while it runs.
        RemoveOnject(期待値);
        co_await platform::WaitSeconds{interval};
    }
}

void ObjectPool::RemoveOnject(int max) {
    auto& scenes = platform::Engine::Current().Scenes();
    for (auto& [prefab, copies] : pool_) {
        std::erase_if(copies.objects, [](const auto& o) { return !o || o->DestroyPending(); });
        if (static_cast<int>(copies.objects.size()) <= max) continue;
        // Walks over a copy of the list because the loop erases from the original.
        const auto walk = copies.objects;
        for (const auto& ref : walk) {
            if (static_cast<int>(copies.objects.size()) <= max) break;
            SceneObject* o = ref.Get();
            // Active copies are never destroyed, so a list can stay above max: with 5 copies, 4 of
            // them active, and a max of 2, one goes and 4 remain.
            if (o->ActiveInHierarchy()) continue;
            std::erase(copies.objects, ref);
            scenes.Destroy(o);
        }
    }
}

std::size_t ObjectPool::CountOf(const std::string& prefab) const {
    // Uses find, since operator[] would add an empty entry for an unknown prefab. The count covers
    // active and inactive copies.
    const auto it = pool_.find(prefab);
    if (it == pool_.end()) return 0;
    std::size_t n = 0;
    for (const auto& o : it->second.objects) n += o && !o->DestroyPending();
    return n;
}

}  // namespace hoshi
