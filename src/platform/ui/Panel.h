#pragma once
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {

class SceneObject;

// Alpha for a whole subtree: everything drawn at or below the panel's object has its alpha
// multiplied by the panel's, and nested panels multiply through. A disabled panel counts as
// alpha 1.
class Panel : public Component {
public:
    float alpha = 1;

    static void Describe(TypeBuilder<Panel>& t);

    // The product of the alphas of the enabled panels on `object` and its ancestors.
    static float AlphaFor(const SceneObject& object);
};

}  // namespace hoshi::platform
