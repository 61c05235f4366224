#pragma once
#include <map>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/frame/FrameSystem.h"
#include "platform/physics/Contact.h"

namespace hoshi::platform {

class Component;
class SceneObject;

// Contact notifications between touch areas, for the contact relays. Once a frame, in step 7
// after the toolkit has moved things, it finds every pair of enabled touch areas on active
// objects that overlap (touching counts) and tells the ContactHandlers of both objects:
// Enter on the first frame, Stay on every later one, Exit on the frame they part — also when
// one of them is disabled or deactivated; a pair one of whose objects was destroyed ends
// without a word. Two 2D rectangles meet when they belong to the same camera (UI or world);
// two 3D boxes meet anywhere; a 2D area never meets a 3D box. A pair is an overlap when
// either area is a trigger, else a solid contact. Only pairs with a handler on at least one
// side are looked at, and areas of one object never meet each other.
//
// There is no physics behind it: nothing is pushed apart or stopped. Add it to the engine once.
class ContactSystem : public FrameSystem {
public:
    void AdvanceLate(float dt) override;

private:
    struct Area;
    struct Meeting {
        Ref<Component> a, b;
        ContactDimension dimension;
        ContactKind kind;
        bool seen = false;
    };
    struct Notice {
        Ref<SceneObject> a, b;
        Contact contact;
    };
    using Key = std::pair<const Component*, const Component*>;

    void Meet(const Area& a, const Area& b, std::vector<Notice>& notices);
    static void Tell(const Notice& notice);

    std::map<Key, Meeting> meetings_;
};

}  // namespace hoshi::platform
