/*
 * Maps points between the virtual screen (origin at the centre, y up) and output pixels (y down),
 * using the scale and area fixed at construction.
 */
#include "platform/render/Letterbox.h"

#include <algorithm>

#include "platform/render/Renderer.h"

namespace hoshi::platform {

Letterbox::Letterbox(Vec2 output_size) {
    // A 1280 by 1136 output gives min(2, 1) = 1: the area is 640 wide and starts at x = 320.
    scale_ = std::max(0.0f, std::min(output_size.x / kVirtualScreenSize.x,
                                     output_size.y / kVirtualScreenSize.y));
    area_.w = kVirtualScreenSize.x * scale_;
    area_.h = kVirtualScreenSize.y * scale_;
    area_.x = (output_size.x - area_.w) / 2;
    area_.y = (output_size.y - area_.h) / 2;
}

Vec2 Letterbox::ToOutput(Vec2 p) const {
    return {area_.x + (p.x + kVirtualScreenSize.x / 2) * scale_,
            area_.y + (kVirtualScreenSize.y / 2 - p.y) * scale_};
}

Vec2 Letterbox::ToVirtual(Vec2 p) const {
    // An output without area has scale 0, which must not be divided by.
    if (scale_ <= 0) return {};
    return {(p.x - area_.x) / scale_ - kVirtualScreenSize.x / 2,
            kVirtualScreenSize.y / 2 - (p.y - area_.y) / scale_};
}

}  // namespace hoshi::platform
