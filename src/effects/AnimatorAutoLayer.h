#pragma once
#include <string>

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class Animator;
}

namespace hoshi {

// Starts an animator in a chosen state on its first frame, when `auto` is set.
class AnimatorAutoLayer : public platform::Component {
public:
    platform::Animator* animator = nullptr;
    bool auto_ = true;
    std::string state;

    static void Describe(platform::TypeBuilder<AnimatorAutoLayer>& t);

    void Start() override;
};

}  // namespace hoshi
