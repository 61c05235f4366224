#pragma once
#include "platform/core/Math.h"

namespace hoshi::platform {

// Implemented by components that react to the pointer on their own object's touch area
// (buttons, relays, drag widgets). Input delivers to every active and enabled component of
// the hit object that implements it, in component order; nothing bubbles to the parents —
// an object reacts to its own touch area only.
//
// A press starts on the frontmost object under the pointer (UI, then world 2D, then 3D).
// That object then gets, until the release: OnDrag for every move (delta in virtual pixels,
// even once the pointer has left it), OnExit the first time the pointer moves off it, and
// OnPress(false) at the release wherever it happens; OnClick follows when the release is over
// the same object.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPress(bool /*down*/) {}
    virtual void OnClick() {}
    virtual void OnDrag(Vec2 /*delta*/) {}
    virtual void OnExit() {}
};

}  // namespace hoshi::platform
