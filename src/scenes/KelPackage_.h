#pragma once
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi {

// Marks the recommended-apps pack panel over the title; it has no fields and does nothing.
class KelPackage_ : public platform::Component {
public:
    static void Describe(platform::TypeBuilder<KelPackage_>&) {}
};

}  // namespace hoshi
