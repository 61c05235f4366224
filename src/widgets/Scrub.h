#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/PointerHandler.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class SpriteWidget;
}

namespace hoshi {

// A surface rubbed clear: every frame the pointer is dragged on its own touch area, the
// object's first sprite loses a share of its alpha that grows with the distance from where
// the press began — nothing within 50 px on both axes, else |dx| (or, when x is within,
// |dy|) × 0.0005, so 100 px takes 5 % a frame and 2000 px all of it. The sprites in `dummys`
// take the same alpha. Once the pointer leaves the area the rubbing stops until the next
// press.
class Scrub : public platform::Component, public platform::PointerHandler {
public:
    static constexpr float kDeadZone = 50;
    static constexpr float kFadePerPixel = 0.0005f;

    std::vector<platform::SpriteWidget*> dummys;

    static void Describe(platform::TypeBuilder<Scrub>& t);

    void OnPress(bool down) override;
    void OnDrag(platform::Vec2 delta) override;
    void OnExit() override { on_area_ = false; }
    void Update() override;

private:
    platform::Vec2 start_pos;
    bool on_area_ = false;
    bool dragged_ = false;
};

}  // namespace hoshi
