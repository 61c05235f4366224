#pragma once
#include <functional>
#include <string>

#include "widgets/BaseObject.h"

namespace hoshi::platform {
class Animator;
}

namespace hoshi {

// A pooled effect driven by an animator whose clips call back: SubEventStart() at the clip's
// moment of impact, AnimationCompleted() at its end, which calls AnimaEnd and returns the
// object to the pool. The StartUp forms have names of their own; all may be overridden.
class AnimatorCompleted2DToPool : public BaseObject {
public:
    using Callback = std::function<void()>;

    platform::Animator* anima = nullptr;
    Callback AnimaEnd;
    Callback subevent;
    platform::SceneObject* targetinfo = nullptr;

    static void Describe(platform::TypeBuilder<AnimatorCompleted2DToPool>& t);

    // Plays "タップ爆発".
    virtual void StartUp(Callback animaend, Callback subeffect);
    virtual void StartUpAt(platform::SceneObject* parent, platform::Vec3 localpos, Callback animaend, Callback subeffect);
    virtual void StartUpAtWorld(platform::Vec3 worldpos, Callback animaend, Callback subeffect);
    // Plays state `name`.
    virtual void StartUpState(const std::string& name, Callback animaend, Callback subeffect);
    virtual void StartUpStateFor(const std::string& name, platform::SceneObject* target, Callback animaend,
                                 Callback subeffect);

    void SubEventStart();
    void AnimationCompleted();

    // For scene data: play a state with no callbacks.
    void OpStartUp(const std::string& name) { StartUpState(name, {}, {}); }
};

}  // namespace hoshi
