#pragma once
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi {

// Marks an object as a camera's range in the scene; it does nothing itself.
class CameraRange : public platform::Component {
public:
    static void Describe(platform::TypeBuilder<CameraRange>& /*t*/) {}
};

}  // namespace hoshi
