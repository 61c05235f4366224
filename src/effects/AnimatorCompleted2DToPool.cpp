/*
 * Plays a pooled effect and passes its clip's events on to the caller. The StartUp forms all lead
 * to StartUpState, which stores the callbacks and plays the state. The clip then calls
 * SubEventStart and AnimationCompleted by the names registered in Describe, and the latter returns
 * the object to the pool.
 */
#include "effects/AnimatorCompleted2DToPool.h"

#include "core/ObjectPool.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Animator.h"

namespace hoshi {

void AnimatorCompleted2DToPool::Describe(platform::TypeBuilder<AnimatorCompleted2DToPool>& t) {
    t.base<BaseObject>();
    t.field("anima", &AnimatorCompleted2DToPool::anima);
    t.op("StartUp", &AnimatorCompleted2DToPool::OpStartUp);
    t.op("SubEventStart", &AnimatorCompleted2DToPool::SubEventStart);
    t.op("AnimationCompleted", &AnimatorCompleted2DToPool::AnimationCompleted);
}

void AnimatorCompleted2DToPool::StartUp(Callback animaend, Callback subeffect) {
    StartUpState("タップ爆発", std::move(animaend), std::move(subeffect));
}

void AnimatorCompleted2DToPool::StartUpAt(platform::SceneObject* parent, platform::Vec3 localpos, Callback animaend,
                                          Callback subeffect) {
    StartUp(std::move(animaend), std::move(subeffect));
    // The parent is set before the position because the position is local to it.
    Object()->SetParent(parent);
    Object()->position = localpos;
}

void AnimatorCompleted2DToPool::StartUpAtWorld(platform::Vec3 worldpos, Callback animaend, Callback subeffect) {
    StartUp(std::move(animaend), std::move(subeffect));
    Object()->SetWorldPosition(worldpos);
}

void AnimatorCompleted2DToPool::StartUpState(const std::string& name, Callback animaend, Callback subeffect) {
    // Both callbacks are replaced even when the new ones are empty, so a reused object does not
    // call those of its previous use. They are stored before Play so that they are in place when
    // the clip's events arrive.
    AnimaEnd = std::move(animaend);
    subevent = std::move(subeffect);
    if (anima) anima->Play(name);
}

void AnimatorCompleted2DToPool::StartUpStateFor(const std::string& name, platform::SceneObject* target,
                                                Callback animaend, Callback subeffect) {
    // Stored before the state starts, so an override of StartUpState can already read it. The
    // other forms leave targetinfo as it was.
    targetinfo = target;
    StartUpState(name, std::move(animaend), std::move(subeffect));
}

void AnimatorCompleted2DToPool::SubEventStart() {
    if (subevent) subevent();
}

void AnimatorCompleted2DToPool::AnimationCompleted() {
    // Called before the release, so the callback still finds the object in use.
    if (AnimaEnd) AnimaEnd();
    ObjectPool::ReleaseGameObject(Object(), false);
}

}  // namespace hoshi
