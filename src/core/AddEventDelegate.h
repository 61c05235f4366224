#pragma once
#include "platform/reflect/EventSlot.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi {

// A relay for scene data: `event` holds the calls, StartEvent() makes them in order.
class AddEventDelegate : public platform::Component {
public:
    platform::EventSlot event;

    static void Describe(platform::TypeBuilder<AddEventDelegate>& t);

    void StartEvent() { event.Invoke(); }
};

}  // namespace hoshi
