#pragma once
#include <string>
#include <vector>

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class Sprite;
class Sprite2D;
}  // namespace hoshi::platform

namespace hoshi {

// Shows one picture of an authored list on a sprite: the dials, the number pad, the menu and
// the between-stages panel switch their pictures through it. `sprite` holds picture names as
// the sprite kinds take them (they may name a subfolder of the sprites folder); `name` is
// built when created and holds each picture's own name, its last path part, which is what
// Change and GetNowSprite speak. The target is `engine_sprite` when set, else `kit_2dsprite`.
class SpriteController : public platform::Component {
public:
    std::vector<std::string> sprite;
    std::vector<std::string> name;
    platform::Sprite* engine_sprite = nullptr;
    platform::Sprite2D* kit_2dsprite = nullptr;

    static void Describe(platform::TypeBuilder<SpriteController>& t);

    void Awake() override;

    // Shows the first picture called `spritename`; an unknown name is logged and changes nothing.
    void Change(const std::string& spritename);
    // Shows picture `num` (from 0) of the list; an index outside it is logged and changes nothing.
    void ChangeNum(int num);
    // The name of the picture shown; "" without a target.
    std::string GetNowSprite() const;
    // The first index whose name is that of the picture shown; -1 when none is or there is no target.
    int GetNowSpriteNum() const;

protected:
    // The picture name being switched; null without a target. TextureController switches
    // a material's texture instead.
    virtual std::string* Target() const;
};

}  // namespace hoshi
