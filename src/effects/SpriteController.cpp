/*
 * Switches the picture of a sprite by writing a new picture name into it. Awake derives `name`
 * from `sprite` entry by entry, so an index found in one list is valid in the other. All reading
 * and writing goes through the virtual Target, which lets a subclass redirect the switch.
 */
#include "effects/SpriteController.h"

#include <algorithm>

#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Sprite2D.h"

namespace hoshi {
namespace {

// "menu/dial_on" gives "dial_on"; a name without a slash is returned whole.
std::string PictureOwnName(const std::string& picture) {
    const std::size_t slash = picture.rfind('/');
    return slash == std::string::npos ? picture : picture.substr(slash + 1);
}

}  // namespace

void SpriteController::Describe(platform::TypeBuilder<SpriteController>& t) {
    t.field("sprite", &SpriteController::sprite);
    t.field("engine_sprite", &SpriteController::engine_sprite);
    t.field("kit_2dsprite", &SpriteController::kit_2dsprite);
    t.op("Change", &SpriteController::Change);
    t.op("ChangeNum", &SpriteController::ChangeNum);
}

void SpriteController::Awake() {
    name.clear();
    for (const std::string& picture : sprite) name.push_back(PictureOwnName(picture));
}

// The pointer leads into the sprite itself, so assigning through it changes the picture.
std::string* SpriteController::Target() const {
    if (engine_sprite) return &engine_sprite->sprite_name;
    if (kit_2dsprite) return &kit_2dsprite->sprite_name;
    return nullptr;
}

void SpriteController::Change(const std::string& spritename) {
    std::string* target = Target();
    const auto it = std::find(name.begin(), name.end(), spritename);
    // A missing target is logged the same way as an unknown name.
    if (!target || it == name.end()) {
        platform::Debug::Log("Error: " + spritename + " is not.");
        return;
    }
    *target = sprite[static_cast<std::size_t>(it - name.begin())];
}

void SpriteController::ChangeNum(int num) {
    std::string* target = Target();
    if (!target) return;
    // The negative test comes before the cast, which would turn -1 into a huge index.
    if (num < 0 || static_cast<std::size_t>(num) >= sprite.size()) {
        platform::Debug::LogError("SpriteController " + Object()->Path() + ": no picture " + std::to_string(num) +
                                  " in a list of " + std::to_string(sprite.size()));
        return;
    }
    *target = sprite[static_cast<std::size_t>(num)];
}

std::string SpriteController::GetNowSprite() const {
    const std::string* target = Target();
    return target ? PictureOwnName(*target) : std::string();
}

int SpriteController::GetNowSpriteNum() const {
    if (!Target()) return -1;
    // Only own names are compared: with "a/on" and "b/on" in the list, showing the second still
    // gives index 0.
    const auto it = std::find(name.begin(), name.end(), GetNowSprite());
    return it == name.end() ? -1 : static_cast<int>(it - name.begin());
}

}  // namespace hoshi
