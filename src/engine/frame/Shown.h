#pragma once
#include "platform/scene/SceneObject.h"

namespace hoshi {

// Shows or hides an object the scene may not have wired (null does nothing).
inline void SetShown(platform::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Whether a wired object is shown (its own flag); false when it is not wired.
inline bool IsShown(const platform::SceneObject* object) { return object && object->ActiveSelf(); }

}  // namespace hoshi
