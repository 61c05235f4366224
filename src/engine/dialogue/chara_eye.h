#pragma once
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace hoshi {

// A portrait's blink: now and then the closed-eye overlay shows for 0.3 s, and no new blink
// starts until 2 s after the last began.
class chara_eye : public platform::Component {
public:
    platform::SceneObject* eyeobj = nullptr;
    bool iseyeopen = false;  // a blink is running
    float eyetime = 0;
    float cooltime = 0;

    static void Describe(platform::TypeBuilder<chara_eye>& t);

    void Update() override;
};

}  // namespace hoshi
