#pragma once
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class Label;
class SceneObject;
}  // namespace hoshi::platform

namespace hoshi {

class Pinch;

// Shows a Pinch's result in the gallery, which has no event to light a mark with: the
// picture `target` grows or shrinks with `zoom_value` (half its size either way at ±1), the
// label reads the value, and each change is logged as "WidgetGallery: pinch 0.50".
class GalleryPinchView : public platform::Component {
public:
    Pinch* pinch = nullptr;
    platform::SceneObject* target = nullptr;
    platform::Label* label = nullptr;

    static void Describe(platform::TypeBuilder<GalleryPinchView>& t);

    void LateUpdate() override;

private:
    float shown_ = 0;
};

}  // namespace hoshi
