#pragma once
#include <functional>

#include "core/Signal.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi {

// A relay that code subscribes to and scene data fires: AddEvent adds an action to
// `addevent`, Execute() runs every action in the order added. The connection AddEvent
// returns is the subscription: RemoveEvent (or dropping it) removes that action, so keep it
// in the subscribing component and the action goes when its owner does.
class AddEventSystem : public platform::Component {
public:
    using Connection = Signal<>::Connection;

    Signal<> addevent;

    static void Describe(platform::TypeBuilder<AddEventSystem>& t);

    [[nodiscard]] Connection AddEvent(std::function<void()> action) { return addevent.Add(std::move(action)); }
    void RemoveEvent(Connection& action) { action.Reset(); }
    void Execute() { addevent.Raise(); }
};

}  // namespace hoshi
