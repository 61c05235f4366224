#pragma once
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi {

// The panel shown when a stage is cleared; its button (an alpha tween and a touch area on
// btn_clear) leads to the between-stages panel.
class UI_Clear : public platform::Component {
public:
    platform::SceneObject* obj = nullptr;
    platform::SceneObject* btn_clear = nullptr;

    static void Describe(platform::TypeBuilder<UI_Clear>& t);

    // Shows the panel; 1 s later shows the button, plays "clear" and lets the button be
    // tapped.
    platform::Routine ClearShow(int stage_num);
    // Logs and waits 1.5 s (the button's tween plays meanwhile); the panel stays.
    platform::Routine IClearHide(int stage_num);
};

}  // namespace hoshi
