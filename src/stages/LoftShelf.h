#pragma once

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi {

// A piece of furniture with three shelf doors (top, left, right), each opened and shut by its
// own tap. The scene binds LoftShelfInit to reset the look and the three On* operations to the
// doors' taps; until LoftShelfInit runs, the objects show whatever the scene set.
class LoftShelf : public platform::Component {
public:
    platform::SceneObject* shelftopopen = nullptr;    // shown while the top shelf is open
    platform::SceneObject* shelfleftopen = nullptr;   // shown while the left shelf is open
    platform::SceneObject* shelfrightopen = nullptr;  // shown while the right shelf is open
    bool istop = false;
    bool isleft = false;
    bool isright = false;

    static void Describe(platform::TypeBuilder<LoftShelf>& t);

    void LoftShelfInit();
    void OnTopShelf();
    void OnLeftShelf();
    void OnRightShelf();
};

}  // namespace hoshi
