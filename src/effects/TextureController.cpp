/*
 * Reuses SpriteController's list and switching on a material's texture by overriding Target.
 */
#include "effects/TextureController.h"

#include "platform/ui/Material.h"

namespace hoshi {

void TextureController::Describe(platform::TypeBuilder<TextureController>& t) {
    // The inherited members have SpriteController's member type, so the types are spelled out.
    t.field<std::vector<std::string>>("change_textures", &TextureController::sprite);
    t.field("myself", &TextureController::myself);
    t.op<void, const std::string&>("Change", &TextureController::Change);
    t.op<void, int>("ChangeNum", &TextureController::ChangeNum);
}

std::string* TextureController::Target() const { return myself ? &myself->texture : nullptr; }

}  // namespace hoshi
