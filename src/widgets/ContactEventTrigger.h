#pragma once
#include <string>
#include <vector>

#include "platform/physics/ContactHandler.h"
#include "platform/reflect/EventSlot.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi {

// The contact relay: when its object's touch areas meet, keep meeting or part from an object
// named like one of `target`, it records that name and invokes the slot of the moment. Solid
// contacts and overlaps, 2D and 3D, are alike to it. Each matching entry of `target` counts,
// so a name listed twice invokes the slot twice.
class ContactEventTrigger : public platform::Component, public platform::ContactHandler {
public:
    std::vector<platform::SceneObject*> target;
    platform::EventSlot Enter_Event;
    platform::EventSlot Stay_Event;
    platform::EventSlot Exit_Event;
    std::string object_name;

    static void Describe(platform::TypeBuilder<ContactEventTrigger>& t);

    void OnContact(const platform::Contact& contact) override;
};

}  // namespace hoshi
