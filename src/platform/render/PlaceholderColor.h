#pragma once
#include <string_view>

#include "platform/core/Math.h"

namespace hoshi::platform {

// The panel colour a missing picture is drawn in: the same name always gets the same colour
// (a hash of its bytes picks the hue), mid-bright and opaque so a caption reads on it.
Color PlaceholderColor(std::string_view name);

}  // namespace hoshi::platform
