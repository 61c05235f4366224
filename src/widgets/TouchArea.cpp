/*
 * Null-tolerant helpers that let widgets switch an object's touch and first sprite without testing
 * the pointer themselves.
 */
#include "widgets/TouchArea.h"

#include "platform/space/BoxCollider.h"
#include "platform/space/BoxCollider2D.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/SpriteWidget.h"

namespace hoshi {

void SetTouchArea(platform::SceneObject* object, bool enabled) {
    if (!object) return;
    // Box colliders of both kinds are switched, so an object with several areas goes on or off as
    // a whole.
    for (auto* area : object->GetComponents<platform::BoxCollider>()) area->SetEnabled(enabled);
    for (auto* area : object->GetComponents<platform::BoxCollider2D>()) area->SetEnabled(enabled);
}

void SetSpriteShown(platform::SceneObject* object, bool shown) {
    // A missing object and a missing sprite both come back as null, so one test covers the two.
    if (platform::SpriteWidget* sprite = FirstSprite(object)) sprite->SetEnabled(shown);
}

platform::SpriteWidget* FirstSprite(const platform::SceneObject* object) {
    return object ? object->GetComponent<platform::SpriteWidget>() : nullptr;
}

}  // namespace hoshi
