/*
 * Plays the configured state once at Start; with auto_ off or no animator assigned, nothing is
 * played.
 */
#include "effects/AnimatorAutoLayer.h"

#include "platform/ui/Animator.h"

namespace hoshi {

void AnimatorAutoLayer::Describe(platform::TypeBuilder<AnimatorAutoLayer>& t) {
    t.field("animator", &AnimatorAutoLayer::animator);
    t.field("auto", &AnimatorAutoLayer::auto_);
    t.field("state", &AnimatorAutoLayer::state);
}

void AnimatorAutoLayer::Start() {
    if (auto_ && animator) animator->Play(state);
}

}  // namespace hoshi
