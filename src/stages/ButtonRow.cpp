/*
 * Applies one visual or touch state to a button or a whole row, holding no state of its own, so
 * the calling lock must undo what it sets.
 */
#include "stages/ButtonRow.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/SpriteWidget.h"

namespace hoshi {

// The colour is replaced, not multiplied: releasing a button leaves it plain white at full alpha,
// whatever tint it had before. An object without a SpriteWidget is left as it is.
void ButtonRow::Tint(platform::SceneObject* button, bool grey) {
    if (!button) return;
    if (auto* sprite = button->GetComponent<platform::SpriteWidget>()) {
        const float shade = grey ? 0.5f : 1.0f;
        sprite->color = {shade, shade, shade, 1};
    }
}

void ButtonRow::TintAll(const std::vector<platform::SceneObject*>& buttons, bool grey) {
    for (platform::SceneObject* button : buttons) Tint(button, grey);
}

void ButtonRow::ShowAll(const std::vector<platform::SceneObject*>& buttons, bool shown) {
    for (platform::SceneObject* button : buttons)
        if (button) button->SetActive(shown);
}

void ButtonRow::EnableAll(const std::vector<platform::Component*>& colliders, bool enabled) {
    for (platform::Component* col : colliders)
        if (col) col->SetEnabled(enabled);
}

}  // namespace hoshi
