#pragma once
#include <vector>

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace hoshi {

// A list of portrait objects kept together in the scene; it has no behaviour of its own.
class UICharacters : public platform::Component {
public:
    std::vector<platform::SceneObject*> charas;

    static void Describe(platform::TypeBuilder<UICharacters>& t) { t.field("charas", &UICharacters::charas); }
};

}  // namespace hoshi
