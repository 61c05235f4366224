#pragma once
#include "platform/core/Math.h"

namespace hoshi::platform {

// What the spatial queries ask of whatever draws an object (the UI toolkit's widgets, one
// layer up): the depth it draws at within its camera, and the centre of the rectangle it
// draws, in the object's local space. An object without one draws at depth 0 around its
// origin.
class DrawnArea {
public:
    virtual int DrawDepth() const = 0;
    virtual Vec2 DrawnCenter() const = 0;

protected:
    ~DrawnArea() = default;
};

}  // namespace hoshi::platform
