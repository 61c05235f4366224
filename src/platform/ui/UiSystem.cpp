/*
 * Runs the late interface step, in which later passes build on what earlier ones moved.
 */
#include "platform/ui/UiSystem.h"

#include "platform/ui/Animator.h"
#include "platform/space/CameraRect.h"
#include "platform/ui/EnabledList.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"

namespace hoshi::platform {

void UiSystem::AdvanceLate(float dt) {
    EnabledList<Tween>::ForEach([dt](Tween& t) {
        if (t.IsActiveAndEnabled()) t.Advance(dt);
    });
    EnabledList<Animator>::ForEach([dt](Animator& a) {
        if (a.IsActiveAndEnabled()) a.Advance(dt);
    });
    // Made after tweens and animators have run, and shared by the widgets of this pass.
    CameraRects cameras;
    EnabledList<Widget>::ForEach([&cameras](Widget& w) { w.ApplyAnchors(cameras); });
}

}  // namespace hoshi::platform
