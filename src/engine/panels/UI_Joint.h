#pragma once
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi {

class SpriteController;

// The between-stages panel (Next, Retry, Select, Title), shown after the clear panel with
// the number of the stage just cleared.
class UI_Joint : public platform::Component {
public:
    platform::SceneObject* obj = nullptr;
    platform::SceneObject* rectongle_back = nullptr;
    SpriteController* stnum = nullptr;
    platform::SceneObject* num = nullptr;

    static void Describe(platform::TypeBuilder<UI_Joint>& t);

    // Launches the start-up routine.
    void Init();
    // The number strip shows the stage (index stage - 1) when there is one (stage > 0); the
    // number is shown.
    void StageNumChanger(int stage);
    // Waits 1 s; lays out the background as the menu's.
    platform::Routine StartUp();

private:
    bool use_safeArea = true;
};

}  // namespace hoshi
