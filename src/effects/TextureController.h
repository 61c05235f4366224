#pragma once
#include "effects/SpriteController.h"

namespace hoshi::platform {
class Material;
}

namespace hoshi {

// The picture switcher on a material's main texture: every sprite drawn through `myself`
// changes with it. `change_textures` are the pictures (SpriteController's list), `name`
// their own names, built when created.
class TextureController : public SpriteController {
public:
    platform::Material* myself = nullptr;

    static void Describe(platform::TypeBuilder<TextureController>& t);

protected:
    std::string* Target() const override;
};

}  // namespace hoshi
