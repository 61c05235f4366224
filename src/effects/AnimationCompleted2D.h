#pragma once
#include <functional>
#include <vector>

#include "widgets/BaseObject.h"

namespace hoshi::platform {
class Animator;
}

namespace hoshi {

// A pooled one-shot animation: StartUp places it and plays its animators from the start;
// when the first one raises its "AnimationCompleted" event, AnimaEnd is called and the object
// goes back to the pool.
class AnimationCompleted2D : public BaseObject {
public:
    std::vector<platform::Animator*> anima;
    std::function<void()> AnimaEnd;

    static void Describe(platform::TypeBuilder<AnimationCompleted2D>& t);

    void Awake() override;

    void StartUp(platform::SceneObject* parent, platform::Vec3 pos, std::function<void()> animaend = {});

private:
    void Completed();
};

}  // namespace hoshi
