#pragma once
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi {

// The title's own sound: the waves under the title until the game has been cleared (the
// cleared title has only its music). The title controller fades them out when it is left.
class TitleAmbience : public platform::Component {
public:
    static void Describe(platform::TypeBuilder<TitleAmbience>&) {}

    void Start() override;
};

}  // namespace hoshi
