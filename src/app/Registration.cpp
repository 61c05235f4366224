#include "app/Registration.h"

#include "platform/reflect/TypeRegistry.h"

namespace hoshi {

void RegisterAllTypes() {
    auto& r = platform::TypeRegistry::Global();
    (void)r;
}

}  // namespace hoshi
