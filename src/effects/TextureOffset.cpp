/*
 * Scrolls a material's texture by lowering its offset a little on each Run. Start must find the
 * material first; until then Run does nothing.
 */
#include "effects/TextureOffset.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Material.h"
#include "platform/ui/SpriteWidget.h"

namespace hoshi {

void TextureOffset::Describe(platform::TypeBuilder<TextureOffset>& t) {
    t.field("speed", &TextureOffset::speed);
    t.op("Run", &TextureOffset::Run);
    t.op("InitSpeed", &TextureOffset::InitSpeed);
}

void TextureOffset::Start() {
    auto* sprite = Object()->GetComponent<platform::SpriteWidget>();
    material_ = sprite ? sprite->material : nullptr;
    if (!material_) {
        platform::Debug::LogWarning(TypeName() + ": " + Object()->Path() + " has no sprite with a material to scroll");
        SetEnabled(false);
        return;
    }
    // Keeps the authored speed, so InitSpeed can restore it after SetSpeed.
    init_speed = speed;
}

void TextureOffset::Run() {
    if (!material_) return;
    auto step = [](float& offset, float v) {
        // At speed 50 a frame of 0.02 seconds moves the offset by -0.01, so a full cycle takes
        // about two seconds.
        offset -= platform::Time::deltaTime * v / 100;
        if (std::fabs(offset) >= 1) offset = 0;
    };
    step(offset_x, speed.x);
    step(offset_y, speed.y);
    material_->texture_offset = {offset_x, offset_y};
}

}  // namespace hoshi
