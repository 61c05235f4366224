#pragma once
#include <string>
#include <typeindex>

#include "platform/core/Ref.h"
#include "platform/frame/Engine.h"
#include "platform/log/Debug.h"
#include "platform/scene/Component.h"

namespace hoshi {

// The type's registered name ("SoundManager"), or its C++ name without namespaces when it
// is not registered.
std::string SingleInstanceTypeName(std::type_index type);

// What the two single-instance bases share: one class-wide instance per T, held weakly (it
// reads null once the instance's object is destroyed), and the check a component runs when
// it is created. `Tag` keeps the bases' instances apart.
template <class T, class Tag>
class SingleInstance : public platform::Component {
public:
    // Called by a component when it is created (Awake): with no instance set this component
    // becomes it (true); when another component is the instance, this component's object is
    // destroyed (false).
    bool CheckInstance() {
        T* self = static_cast<T*>(this);
        if (!instance_) {
            instance_ = self;
            return true;
        }
        if (instance_.Get() == self) return true;
        platform::Engine::Current().Scenes().Destroy(Object());
        return false;
    }

protected:
    // The instance, or an existing T from the loaded scenes (which then becomes it); null
    // when there is none.
    static T* Existing() {
        if (!instance_) {
            if (auto* engine = platform::Engine::CurrentOrNull()) instance_ = engine->Scenes().template FindComponent<T>();
        }
        return instance_.Get();
    }
    static void Set(T* instance) { instance_ = instance; }
    static std::string TypeName() { return SingleInstanceTypeName(typeid(T)); }

private:
    static inline platform::Ref<T> instance_;
};

}  // namespace hoshi
