#pragma once
#include "platform/core/Math.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class Camera;
}

namespace hoshi {

// Keeps its object a fixed distance from the top or bottom edge of the screen, so that the
// game's own interface leaves room for a banner. The distance is 100 virtual pixels on this
// platform's density (50 × WebDpiRatio, at least 100) plus the stored "ToolPos", measured to
// the object's origin; x and z stay the object's own.
class BannerAnchor : public platform::Component {
public:
    enum class Type { World = 0, UI = 1 };
    enum class Point { TopCenter = 0, BottomCenter = 1 };

    // "anchor_type" in scene files, where "type" names the component.
    Type type = Type::World;
    Point point = Point::BottomCenter;
    // true: placed once, on the first frame; false: placed again at the end of every frame.
    bool timing = true;
    platform::Camera* main_camera = nullptr;
    platform::Camera* ui_camera = nullptr;
    // A screen point: x in virtual pixels from the centre, y the distance from the edge (set
    // on the first frame), z the depth in front of the main camera.
    platform::Vec3 banner_point;

    static void RegisterEnums();
    static void Describe(platform::TypeBuilder<BannerAnchor>& t);

    void Start() override;
    void LateUpdate() override;

    void Init();
    // Does nothing without main_camera, or without ui_camera for a UI element.
    void UpdatePosition();
};

}  // namespace hoshi
