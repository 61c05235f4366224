#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"

namespace hoshi {

// Copies of short-lived effect objects, handed out again once hidden. A template is a prefab
// (content/prefabs/<name>.json); every copy is made as a child of the pool's own object,
// which survives scene loads. Copies taken away by a scene that then unloads are simply
// dropped from the pool.
//
// A trim (PoolCheck) runs every `interval` seconds: a template holding more than 期待値
// copies loses hidden ones until it is down to that number; shown copies are never destroyed.
// 最大値 is reported, not enforced.
class ObjectPool : public Singleton<ObjectPool> {
public:
    int 最大値 = 30;
    int 期待値 = 20;
    float interval = 60;

    static void Describe(platform::TypeBuilder<ObjectPool>& t);

    void Awake() override;
    void Start() override;

    int MaxCount() const { return 最大値; }
    int PrepareCount() const { return 期待値; }

    // A hidden copy of the template shown again, or a new one: at the template's own
    // position and rotation, at `position` unrotated, or at both given. Null (logged) when
    // the prefab cannot be built.
    static platform::SceneObject* GetObject(const std::string& prefab);
    static platform::SceneObject* GetObjectAt(const std::string& prefab, platform::Vec3 position);
    static platform::SceneObject* GetObjectAtRotated(const std::string& prefab, platform::Vec3 position,
                                                     platform::Vec3 rotation);
    // Hides the copy; with `poolparent` it goes back under the pool.
    static void ReleaseGameObject(platform::SceneObject* go, bool poolparent);

    static void PoolCheck();
    void RemoveObjectCheck();
    void RemoveOnject(int max);

    // The copies of a template the pool holds now (hidden and shown).
    std::size_t CountOf(const std::string& prefab) const;

private:
    struct Copies {
        platform::Vec3 position, rotation;  // the template's own, read from its first copy
        bool placed = false;
        std::vector<platform::Ref<platform::SceneObject>> objects;
    };
    platform::SceneObject* HandOut(const std::string& prefab, const platform::Vec3* position,
                                   const platform::Vec3* rotation);
    platform::Routine Trim();

    std::map<std::string, Copies, std::less<>> pool_;
    platform::RoutineHandle trim_;
};

}  // namespace hoshi
