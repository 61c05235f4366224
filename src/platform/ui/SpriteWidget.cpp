/*
 * Draws one picture, letting an optional material replace it, scale its alpha and set its texture
 * offset and tiling.
 */
#include "platform/ui/SpriteWidget.h"

#include "platform/scene/SceneObject.h"

namespace hoshi::platform {

void SpriteWidget::Describe(TypeBuilder<SpriteWidget>& t) {
    t.base<Widget>();
    t.field("sprite", &SpriteWidget::sprite_name);
    t.field("material", &SpriteWidget::material);
}

const std::string& SpriteWidget::PictureName() const {
    return material && !material->texture.empty() ? material->texture : sprite_name;
}

void SpriteWidget::Draw(WidgetDraw& draw) {
    Color tint = draw.color;
    UvRect uv;
    if (material) {
        tint.a *= material->DrawnAlpha();
        uv = material->Uv();
    }
    // Tested after the material's factor, which can bring the alpha of a visible widget down to 0.
    if (tint.a <= 0) return;
    draw.renderer.DrawPicture(PictureName(), draw.quad, tint, Object()->Name(), uv);
}

}  // namespace hoshi::platform
