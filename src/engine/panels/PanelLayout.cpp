/*
 * Turns the device's safe area into a layout offset, and applies vertical anchors and a height to
 * an object's widget while keeping its width.
 */
#include "engine/panels/PanelLayout.h"

#include <cmath>

#include "platform/device/DeviceInfo.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Widget.h"

namespace hoshi {

float SafeAreaOffset(bool use_safe_area) {
    // The floor is taken before the sign changes: an origin of 34.5 gives -34, not -35.
    return use_safe_area ? -std::floor(platform::DeviceInfo::SafeArea().y) : 0.0f;
}

void AnchorVertically(platform::SceneObject* object, platform::AnchorEdge top, platform::AnchorEdge bottom,
                      float height) {
    if (!object) return;
    auto* widget = object->GetComponent<platform::Widget>();
    if (!widget) {
        platform::Debug::LogWarning(object->Path() + " has no widget to anchor");
        return;
    }
    widget->top_anchor = top;
    widget->bottom_anchor = bottom;
    widget->SetSize({widget->Size().x, height});
}

}  // namespace hoshi
