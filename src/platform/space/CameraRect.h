#pragma once
#include <optional>

#include "platform/space/CameraView.h"

namespace hoshi::platform {

// A camera's view (0 main, 1 UI — the scene's Camera of that role, or the default view at the
// origin) with the world rectangle it shows, for layout against the screen. Cameras are
// taken as upright: a turned camera still draws correctly, but screen anchors use the
// rectangle of its unturned view.
struct CameraRect {
    CameraView view;
    float left, bottom, right, top;

    static CameraRect Of(int camera);
};

// The rectangles of both cameras, each looked up when first asked for (finding a camera walks
// the scenes), for one frame's layout.
class CameraRects {
public:
    const CameraRect& Of(int camera) {
        if (!rects_[camera]) rects_[camera] = CameraRect::Of(camera);
        return *rects_[camera];
    }

private:
    std::optional<CameraRect> rects_[2];
};

}  // namespace hoshi::platform
