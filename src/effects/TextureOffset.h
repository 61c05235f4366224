#pragma once
#include "platform/core/Math.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class Material;
}

namespace hoshi {

// Scrolls the main texture of its object's sprite material: each step moves the offset by
// frame time × speed / 100 (speed is in hundredths of the texture a second, against its
// direction), and an offset that reaches ±1 starts again at 0. Its user calls Run() each
// frame; GlobalTextureOffset runs itself. Without a sprite that has a material, the first
// frame logs it and switches the component off.
class TextureOffset : public platform::Component {
public:
    platform::Vec2 speed;
    platform::Vec2 init_speed;
    float offset_x = 0;
    float offset_y = 0;

    static void Describe(platform::TypeBuilder<TextureOffset>& t);

    void Start() override;

    void Run();
    void SetSpeed(platform::Vec2 v) { speed = v; }
    void InitSpeed() { speed = init_speed; }

private:
    platform::Material* material_ = nullptr;
};

}  // namespace hoshi
