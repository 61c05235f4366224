#pragma once
#include "platform/reflect/EventSlot.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi {

// A list of operations set in the scene that code runs on demand: components that report an
// ending (an object that has arrived, say) run it with StartEvent.
class AddEventDelegate : public platform::Component {
public:
    platform::EventSlot event;

    static void Describe(platform::TypeBuilder<AddEventDelegate>& t);

    void StartEvent() { event.Invoke(); }
};

}  // namespace hoshi
