/*
 * Supplies the inherited fade with the UISprite component on this object.
 */
#include "effects/myFade.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/UISprite.h"

namespace hoshi {

platform::SpriteWidget* myFade::Picture() const { return Object()->GetComponent<platform::UISprite>(); }

}  // namespace hoshi
