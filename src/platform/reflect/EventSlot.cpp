/*
 * Runs a slot's calls in order, and searches or extends the list. An object target goes straight
 * to SetActive, whatever the operation name; a component target goes through the type registry by
 * that name.
 */
#include "platform/reflect/EventSlot.h"

#include "platform/log/Debug.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace hoshi::platform {

void EventSlot::Invoke() const {
    // A call may change this slot (or destroy its owner): work on a copy.
    const std::vector<EventEntry> calls = entries;
    for (const EventEntry& e : calls) {
        // Tested on each turn, not once up front, because an earlier call in this loop can destroy
        // a later entry's target.
        if (e.target_object.Expired() || e.target.Expired()) {
            Debug::LogWarning("event slot: the target of " + e.op + " is gone");
            continue;
        }
        if (SceneObject* obj = e.target_object.Get()) {
            obj->SetActive(e.arg.b);
        } else if (Component* c = e.target.Get()) {
            TypeRegistry::Global().Invoke(*c, e.op, e.arg);
        }
    }
}

bool EventSlot::Calls(std::string_view op, const std::string* arg) const {
    for (const EventEntry& e : entries)
        if (e.op == op && (!arg || e.arg.Text() == *arg)) return true;
    return false;
}

void EventSlot::Add(Component* target, std::string op, OpArg arg) {
    entries.push_back(EventEntry{Ref<Component>(target), {}, std::move(op), std::move(arg)});
}

}  // namespace hoshi::platform
