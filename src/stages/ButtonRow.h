#pragma once
#include <vector>

namespace hoshi::platform {
class Component;
class SceneObject;
}  // namespace hoshi::platform

namespace hoshi {

// What the press-button locks do to their buttons: grey a pressed one (0.5, 0.5, 0.5), hide
// it, and switch the row's touch areas. Missing entries are passed over.
struct ButtonRow {
    static void Tint(platform::SceneObject* button, bool grey);
    static void TintAll(const std::vector<platform::SceneObject*>& buttons, bool grey);
    static void ShowAll(const std::vector<platform::SceneObject*>& buttons, bool shown);
    static void EnableAll(const std::vector<platform::Component*>& colliders, bool enabled);
};

}  // namespace hoshi
