#pragma once
#include "platform/ui/AnchorEdge.h"

namespace hoshi::platform {
class SceneObject;
}

namespace hoshi {

// The offset the toolbar, menu and between-stages panel lay out with: minus the floor of the
// y origin of the device's safe area (its bottom inset; the top inset is already applied by
// anchors to the screen's top edge), or 0 when the panel does not use the safe area.
float SafeAreaOffset(bool use_safe_area);

// Holds the top or the bottom edge of the object's widget at an offset from the same edge
// of the screen, at `height`; the other vertical edge follows. An object without a widget
// is logged and left alone.
void AnchorVertically(platform::SceneObject* object, platform::AnchorEdge top, platform::AnchorEdge bottom,
                      float height);

}  // namespace hoshi
