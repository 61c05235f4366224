/*
 * Registers Execute as the operation that lets scene data raise the relay.
 */
#include "core/AddEventSystem.h"

namespace hoshi {

void AddEventSystem::Describe(platform::TypeBuilder<AddEventSystem>& t) { t.op("Execute", &AddEventSystem::Execute); }

}  // namespace hoshi
