#pragma once
#include "core/SingleInstance.h"

namespace hoshi {

struct SingletonTag;

// Base of the process-wide components (sound manager, ad controllers, object pool, …):
// `Singleton<T>::Instance()` always answers. When no instance is set it takes an existing T
// from the loaded scenes; when there is none it makes one, on a new object named "__" + T's
// name that survives scene loads.
template <class T>
class Singleton : public SingleInstance<T, SingletonTag> {
    using Base = SingleInstance<T, SingletonTag>;

public:
    static T& Instance() {
        if (T* existing = Base::Existing()) return *existing;
        auto& scenes = platform::Engine::Current().Scenes();
        platform::SceneObject* holder = scenes.CreateObject("__" + Base::TypeName());
        scenes.DontDestroyOnLoad(holder);
        T* made = holder->AddComponent<T>();
        Base::Set(made);
        return *made;
    }
};

}  // namespace hoshi
