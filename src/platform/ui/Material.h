#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {

// A named float of a material.
struct MaterialFloat {
    std::string name;
    float value = 0;

    static void Describe(TypeBuilder<MaterialFloat>& t) {
        t.field("name", &MaterialFloat::name);
        t.field("value", &MaterialFloat::value);
    }
};

// How a sprite's picture is drawn, shared by the sprites that point at it. It lives as a
// component on a holder object, so scenes refer to it as "@Holder#Material". The renderer
// understands:
//   "_Alpha"  multiplies the drawn alpha (a picture transition runs it from 0 to 1);
//   "_Range"  a fade range: 1 leaves the picture clear, 0 covers it fully — the drawn alpha
//             is multiplied by 1 - _Range (so a fade panel with _Range 1 shows nothing);
//   the main texture's offset and tiling (scrolling textures), as a UvRect;
//   `texture`, when set, the picture drawn in place of the sprite's own.
// Floats never set read as 0; the renderer treats an unset "_Alpha" as 1.
class Material : public Component {
public:
    std::string texture;
    Vec2 texture_offset{0, 0};
    Vec2 texture_tiling{1, 1};
    std::vector<MaterialFloat> floats;

    static void Describe(TypeBuilder<Material>& t);

    bool HasFloat(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    UvRect Uv() const { return {texture_offset, texture_tiling}; }
    // The alpha factor the parameters give a drawn picture.
    float DrawnAlpha() const;
};

}  // namespace hoshi::platform
