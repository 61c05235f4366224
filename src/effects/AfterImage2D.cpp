/*
 * Runs one after-image from placement to its return to the pool. StartUp places the object and
 * makes the sprite opaque, then Fade lowers the alpha each frame by elapsed time and releases the
 * object.
 */
#include "effects/AfterImage2D.h"

#include "core/ObjectPool.h"
#include "effects/FadeProgress.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Sprite.h"

namespace hoshi {

void AfterImage2D::Describe(platform::TypeBuilder<AfterImage2D>& t) {
    t.base<BaseObject>();
    t.field("sprite", &AfterImage2D::sprite);
}

void AfterImage2D::StartUp(platform::Vec3 pos, float interval, platform::SceneObject* parent) {
    if (!sprite) return;
    if (parent) {
        if (Object()->Parent() != parent) Object()->SetParent(parent);
        Object()->position = pos;
        Object()->scale = {1, 1, 1};
    } else {
        Object()->SetWorldPosition(pos);
    }
    // A reused object still carries the alpha of 0 that its last Fade left, so it is made visible
    // again here.
    sprite->SetEnabled(true);
    sprite->color.a = 1;
    StartRoutine(Fade(interval));
}

platform::Routine AfterImage2D::Fade(float interval) {
    const float start = platform::Time::timeSinceLevelLoad;
    for (float elapsed = 0; interval > 0 && elapsed <= interval;
         elapsed = platform::Time::timeSinceLevelLoad - start) {
        sprite->color.a = 1 - FadeProgress(elapsed, interval);
        co_await platform::NextFrame{};
    }
    // The loop stops once elapsed has passed the interval, usually short of a full fade, and a
    // zero interval skips it altogether; this sets the end value in both cases.
    sprite->color.a = 0;
    ObjectPool::ReleaseGameObject(Object(), false);
}

}  // namespace hoshi
