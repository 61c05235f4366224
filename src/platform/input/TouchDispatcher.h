#pragma once
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace hoshi::platform {

class SceneObject;

// Turns one pointer's press, moves and release into PointerHandler calls on the object the
// press landed on (see PointerHandler for the contract). Positions are virtual screen points.
class TouchDispatcher {
public:
    void Press(Vec2 screen);
    void Move(Vec2 screen, Vec2 delta);
    void Release(Vec2 screen);
    // The object the current press landed on; null when none is held or it has gone.
    SceneObject* Pressed() const { return pressed_.Get(); }

private:
    Ref<SceneObject> pressed_;
    bool exited_ = false;
};

}  // namespace hoshi::platform
