#include "widgets/ContactEventTrigger.h"

#include "platform/scene/SceneObject.h"

namespace hoshi {

void ContactEventTrigger::Describe(platform::TypeBuilder<ContactEventTrigger>& t) {
    t.field("target", &ContactEventTrigger::target);
    t.field("Enter_Event", &ContactEventTrigger::Enter_Event);
    t.field("Stay_Event", &ContactEventTrigger::Stay_Event);
    t.field("Exit_Event", &ContactEventTrigger::Exit_Event);
}

void ContactEventTrigger::OnContact(const platform::Contact& contact) {
    const platform::EventSlot& slot = contact.moment == platform::ContactMoment::Enter  ? Enter_Event
                                      : contact.moment == platform::ContactMoment::Stay ? Stay_Event
                                                                                        : Exit_Event;
    // A slot may change the list or destroy the other object: the names to compare are
    // fixed when the contact arrives.
    const std::string other = contact.other->Name();
    std::vector<std::string> names;
    for (const platform::SceneObject* t : target)
        if (t) names.push_back(t->Name());
    for (const std::string& name : names) {
        if (name != other) continue;
        object_name = name;
        slot.Invoke();
    }
}

}  // namespace hoshi
