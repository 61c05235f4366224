/*
 * Polls the pinch in LateUpdate and publishes its value only when it differs from the last one
 * shown.
 */
#include "widgets/gallery/GalleryPinchView.h"

#include <cstdio>

#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "widgets/Pinch.h"

namespace hoshi {

void GalleryPinchView::Describe(platform::TypeBuilder<GalleryPinchView>& t) {
    t.field("pinch", &GalleryPinchView::pinch);
    t.field("target", &GalleryPinchView::target);
    t.field("label", &GalleryPinchView::label);
}

void GalleryPinchView::LateUpdate() {
    // shown_ starts at 0, so a pinch resting at 0 writes nothing until it moves.
    if (!pinch || pinch->zoom_value == shown_) return;
    shown_ = pinch->zoom_value;
    char text[32];
    std::snprintf(text, sizeof text, "pinch %.2f", shown_);
    if (target) {
        // A value of 1 gives scale 1.5, and -1 gives 0.5.
        const float s = 1 + shown_ / 2;
        target->scale = {s, s, 1};
    }
    if (label) label->text = text;
    platform::Debug::Log(std::string("WidgetGallery: ") + text);
}

}  // namespace hoshi
