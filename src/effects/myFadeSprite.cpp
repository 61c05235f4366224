/*
 * Supplies the inherited fade with the Sprite component on this object, not a UISprite.
 */
#include "effects/myFadeSprite.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Sprite.h"

namespace hoshi {

platform::SpriteWidget* myFadeSprite::Picture() const { return Object()->GetComponent<platform::Sprite>(); }

}  // namespace hoshi
