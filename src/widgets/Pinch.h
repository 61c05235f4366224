#pragma once
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class SceneObject;
}

namespace hoshi {

// Two-finger pinch, read from the first two touches every frame: `zoom_value` is how far
// the fingers have moved apart (positive) or together (negative) since they came down, in
// units of `zoom_speed` pixels, held within −1..1; it goes back to 0 when a finger lifts.
// Scene code reads `zoom_value`; nothing is fired.
class Pinch : public platform::Component {
public:
    static constexpr float kZoomSpeed = 500;

    platform::SceneObject* pinch_target = nullptr;  // kept for the scene data; the result is read instead
    float zoom_value = 0;

    static void Describe(platform::TypeBuilder<Pinch>& t);

    void Update() override;

private:
    float backdist = 0;
};

}  // namespace hoshi
