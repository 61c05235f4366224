/*
 * Keeps a process-wide list of handlers: the constructor appends, the destructor erases.
 */
#include "platform/physics/ContactHandler.h"

#include <algorithm>

namespace hoshi::platform {
namespace {

// Function-local, so the list exists before the first handler registers, whatever the static
// initialisation order.
std::vector<ContactHandler*>& Handlers() {
    static std::vector<ContactHandler*> handlers;
    return handlers;
}

}  // namespace

ContactHandler::ContactHandler() { Handlers().push_back(this); }

ContactHandler::~ContactHandler() { std::erase(Handlers(), this); }

const std::vector<ContactHandler*>& ContactHandler::All() { return Handlers(); }

}  // namespace hoshi::platform
