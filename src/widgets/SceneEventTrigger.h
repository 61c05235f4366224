#pragma once
#include <string>
#include <string_view>

#include "platform/input/PointerHandler.h"
#include "platform/input/TapOperations.h"
#include "platform/reflect/EventSlot.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi {

// The tap relay of scene objects: turns presses, releases, holds, exits and double taps on
// its object into event slots. It hears the pointer on its own touch area, and every frame it
// also looks at every touch: one that lands (where the tap routing found it: UI, then 2D, then
// 3D; Touch::hit) on an object of this object's name presses it or releases it; one that lands
// elsewhere, when it is the last touch looked at, is an exit. So a touch held on any other
// object makes every relay of the scene report On_Exit, frame after frame. A second release
// within dub_time of the first is a double tap.
class SceneEventTrigger : public platform::Component,
                          public platform::PointerHandler,
                          public platform::TapOperations {
public:
    platform::EventSlot On_Press;
    platform::EventSlot On_Release;
    platform::EventSlot On_Hold;
    platform::EventSlot On_Exit;
    platform::EventSlot On_DubClick;
    bool state_flg = false;
    float dub_time = 0.5f;
    float dub_temp = 0;
    int dub_tap = 0;
    int finger_num = 0;

    static void Describe(platform::TypeBuilder<SceneEventTrigger>& t);

    void OnPress(bool down) override;
    void OnExit() override { Exit(); }
    void Update() override;

    // A tap presses and releases, so it invokes what On_Press and On_Release call.
    bool InvokesOnTap(std::string_view op, const std::string* arg) const override {
        return On_Press.Calls(op, arg) || On_Release.Calls(op, arg);
    }

private:
    void Press();
    void Release();
    void Exit();
    void ResetDoubleTap();
};

}  // namespace hoshi
