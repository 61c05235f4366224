#include "platform/ui/CameraRect.h"

#include "platform/render/Renderer.h"

namespace hoshi::platform {

// Both cameras sit at the origin until scenes carry camera objects.
CameraRect CameraRect::Of(int /*camera*/) {
    const Vec2 c{0, 0};
    const Vec2 half = kVirtualScreenSize * 0.5f;
    return {c, c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y};
}

}  // namespace hoshi::platform
