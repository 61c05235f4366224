#pragma once
#include <string>

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class Label;
class SceneObject;
}  // namespace hoshi::platform

namespace hoshi {

// The gallery's witness of a widget's events: Light(what) shows the lamp, writes `what` on
// the label and logs "WidgetGallery: <what>", so a person trying a widget sees each event
// and a test can wait for its line.
class GalleryMark : public platform::Component {
public:
    platform::SceneObject* lamp = nullptr;
    platform::Label* label = nullptr;

    static void Describe(platform::TypeBuilder<GalleryMark>& t);

    void Light(const std::string& what);
};

}  // namespace hoshi
