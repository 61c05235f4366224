#pragma once
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/space/Picking.h"

namespace hoshi::platform {

class SceneObject;

// Turns one pointer's press, moves and release into PointerHandler calls on the object the
// press landed on (see PointerHandler for the contract). Each call takes where that event
// landed, resolved once by Input through HitTestTap.
class TouchDispatcher {
public:
    void Press(const TapHit& at);
    void Move(Vec2 delta, const TapHit& at);
    void Release(const TapHit& at);
    // The object the current press landed on; null when none is held or it has gone.
    SceneObject* Pressed() const { return pressed_.Get(); }

private:
    Ref<SceneObject> pressed_;
    bool exited_ = false;
};

}  // namespace hoshi::platform
