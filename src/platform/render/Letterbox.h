#pragma once
#include "platform/core/Math.h"

namespace hoshi::platform {

// Fits the virtual screen into an output of any pixel size, keeping its aspect: the largest
// scale that fits, centred, with bars on the two sides that are left over.
class Letterbox {
public:
    struct Area {
        float x = 0, y = 0, w = 0, h = 0;  // output pixels, top-left origin, y down
    };

    explicit Letterbox(Vec2 output_size);

    float Scale() const { return scale_; }
    // The part of the output the virtual screen covers.
    Area ScreenArea() const { return area_; }
    Vec2 ToOutput(Vec2 virtual_point) const;
    Vec2 ToVirtual(Vec2 output_point) const;

private:
    float scale_ = 1;
    Area area_;
};

}  // namespace hoshi::platform
