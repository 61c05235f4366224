/*
 * Registers the operation list and its trigger, so scene data can fill and run it.
 */
#include "core/AddEventDelegate.h"

namespace hoshi {

void AddEventDelegate::Describe(platform::TypeBuilder<AddEventDelegate>& t) {
    t.field("event", &AddEventDelegate::event);
    t.op("StartEvent", &AddEventDelegate::StartEvent);
}

}  // namespace hoshi
