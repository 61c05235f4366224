#include "platform/ui/UiSystem.h"

#include <optional>

#include "platform/ui/Animator.h"
#include "platform/ui/CameraRect.h"
#include "platform/ui/DrawOrder.h"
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
    // Camera lookups walk the scenes: once a frame, and only when something is anchored.
    std::optional<CameraRect> views[2];
    EnabledList<Widget>::ForEach([&views](Widget& w) {
        if (!w.Anchored()) return;
        const int camera = CameraIndexOf(*w.Object());
        if (!views[camera]) views[camera] = CameraRect::Of(camera);
        w.ApplyAnchors(*views[camera]);
    });
}

}  // namespace hoshi::platform
