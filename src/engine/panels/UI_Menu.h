#pragma once
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi {

class SpriteController;

// The menu panel of a stage: its background is laid out below the safe-area offset and its
// number strip shows the stage, one second after the scene starts.
class UI_Menu : public platform::Component {
public:
    platform::SceneObject* obj = nullptr;
    platform::SceneObject* rectongle_back = nullptr;
    SpriteController* nums = nullptr;

    static void Describe(platform::TypeBuilder<UI_Menu>& t);

    // Launches the start-up routine for `stage`.
    void Init(int stage);
    void MenuChange(bool enable);
    // Waits 1 s; shows the stage number (index stage - 1) when there is one (stage > 0); lays
    // out the background.
    platform::Routine StartUp(int stage);

    static constexpr float kBackgroundHeight = 500;

private:
    bool use_safeArea = true;
};

}  // namespace hoshi
