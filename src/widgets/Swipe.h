#pragma once
#include "platform/core/Math.h"
#include "platform/input/PointerHandler.h"
#include "platform/reflect/EventSlot.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi {

// Directional flicks on its own object's touch area. A press starts the flick; each move
// while the pointer is on the area sets the direction from the press point; the release on
// the area, or the pointer leaving it, ends the flick and fires the slot of the direction's
// longer axis ("Flick : Right" and so on in the log; equal axes fire nothing). There is no
// minimum length, and the direction stays until the next move or Reset, so a tap without a
// move repeats the flick before it.
class Swipe : public platform::Component, public platform::PointerHandler {
public:
    bool cont_flg = false;
    platform::EventSlot swipe_up;
    platform::EventSlot swipe_down;
    platform::EventSlot swipe_left;
    platform::EventSlot swipe_right;

    static void Describe(platform::TypeBuilder<Swipe>& t);

    void Reset();

    void OnPress(bool down) override;
    void OnDrag(platform::Vec2 delta) override;
    void OnExit() override;

private:
    void Evaluate() const;

    platform::Vec2 start_pos;
    platform::Vec2 direction_pos;
    platform::Vec2 end_pos;
};

}  // namespace hoshi
