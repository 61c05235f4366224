#pragma once
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi {

// The hint panel as far as the frame opens and closes it: `obj` is the panel. Its tabs,
// locks and texts come with the hint panel itself.
class UI_Hint : public platform::Component {
public:
    platform::SceneObject* obj = nullptr;

    static void Describe(platform::TypeBuilder<UI_Hint>& t) { t.field("obj", &UI_Hint::obj); }
};

}  // namespace hoshi
