/*
 * Binds the names on_press and on_release to the two event slots.
 */
#include "platform/ui/EventTrigger.h"

namespace hoshi::platform {

void EventTrigger::Describe(TypeBuilder<EventTrigger>& t) {
    t.field("on_press", &EventTrigger::on_press);
    t.field("on_release", &EventTrigger::on_release);
}

}  // namespace hoshi::platform
