#pragma once

namespace hoshi::platform {
class SceneObject;
class SpriteWidget;
}  // namespace hoshi::platform

namespace hoshi {

// Turns every touch area of the object on or off, whichever kind the scene gave it (2D or
// 3D); null does nothing.
void SetTouchArea(platform::SceneObject* object, bool enabled);

// Shows or hides the object's first sprite (of any of the three kinds) by its enabled flag;
// null, or an object without a sprite, does nothing.
void SetSpriteShown(platform::SceneObject* object, bool shown);

// The object's first sprite of any kind; null when it has none.
platform::SpriteWidget* FirstSprite(const platform::SceneObject* object);

}  // namespace hoshi
