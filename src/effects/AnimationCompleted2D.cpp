/*
 * Plays a pooled animation once and hands the object back when it finishes. Awake subscribes to
 * the first animator's end event, StartUp starts all animators and places the object, and the
 * event leads to Completed.
 */
#include "effects/AnimationCompleted2D.h"

#include "core/ObjectPool.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Animator.h"

namespace hoshi {

void AnimationCompleted2D::Describe(platform::TypeBuilder<AnimationCompleted2D>& t) {
    t.base<BaseObject>();
    t.field("anima", &AnimationCompleted2D::anima);
}

void AnimationCompleted2D::Awake() {
    BaseObject::Awake();
    // Subscribed once in Awake, so reuse from the pool does not add handlers. The weak reference
    // makes a late event do nothing after this component is destroyed.
    if (!anima.empty() && anima.front()) anima.front()->OnEvent("AnimationCompleted", [self = platform::Ref<AnimationCompleted2D>(this)] {
            if (self) self->Completed();
        });
}

void AnimationCompleted2D::StartUp(platform::SceneObject* parent, platform::Vec3 pos, std::function<void()> animaend) {
    if (animaend) AnimaEnd = std::move(animaend);
    for (platform::Animator* a : anima)
        if (a && !a->states.empty()) a->Play(a->states.front().name);
    if (Object()->Parent() != parent) {
        Object()->SetParent(parent);
        Object()->scale = {1, 1, 1};
    }
    Object()->position = pos;
}

void AnimationCompleted2D::Completed() {
    // The callback runs before the release, while the object is still out of the pool.
    if (AnimaEnd) AnimaEnd();
    ObjectPool::ReleaseGameObject(Object(), false);
}

}  // namespace hoshi
