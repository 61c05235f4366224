/*
 * Reports a widget event on the lamp and label where they are bound, and in the log even when
 * neither is.
 */
#include "widgets/gallery/GalleryMark.h"

#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace hoshi {

void GalleryMark::Describe(platform::TypeBuilder<GalleryMark>& t) {
    t.field("lamp", &GalleryMark::lamp);
    t.field("label", &GalleryMark::label);
    t.op("Light", &GalleryMark::Light);
}

void GalleryMark::Light(const std::string& what) {
    // Nothing here hides the lamp again.
    if (lamp) lamp->SetActive(true);
    if (label) label->text = what;
    platform::Debug::Log("WidgetGallery: " + what);
}

}  // namespace hoshi
