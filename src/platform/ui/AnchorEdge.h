#pragma once
#include "platform/reflect/TypeRegistry.h"

namespace hoshi::platform {

// What an anchored edge follows: nothing (the edge stays where it is), the virtual screen
// (whose top edge is pushed down by the safe area), or the widget of the object's parent.
enum class AnchorTarget { None, Screen, Parent };

// One edge of a widget held at `offset` virtual pixels from the same edge of its target
// (positive is right or up).
struct AnchorEdge {
    AnchorTarget target = AnchorTarget::None;
    float offset = 0;

    bool Set() const { return target != AnchorTarget::None; }
    static void Describe(TypeBuilder<AnchorEdge>& t) {
        t.field("target", &AnchorEdge::target);
        t.field("offset", &AnchorEdge::offset);
    }
};

}  // namespace hoshi::platform
