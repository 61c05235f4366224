#pragma once

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi {

// A shelf with an upper and an optional lower door. Each door has a closed look (shown while
// shut) and an open look (shown while open); a shelf without lower door objects leaves them
// out. The scene binds Scr01ShelfInit to reset the look and the two On* operations to the
// doors' taps.
class Scr01Shelf : public platform::Component {
public:
    platform::SceneObject* topdoor = nullptr;
    platform::SceneObject* topopen = nullptr;
    platform::SceneObject* btmdoor = nullptr;  // may be absent
    platform::SceneObject* btmopen = nullptr;  // may be absent
    bool istop = false;
    bool isbtm = false;

    static void Describe(platform::TypeBuilder<Scr01Shelf>& t);

    void Scr01ShelfInit();
    void OnTopShelfDoor();
    void OnBtmShelfDoor();
};

}  // namespace hoshi
