#pragma once
#include <vector>

#include "platform/physics/Contact.h"

namespace hoshi::platform {

// Implemented by components that react to their object's touch areas meeting others (see
// ContactSystem). Every active and enabled component of the object implementing it is told,
// in component order.
class ContactHandler {
public:
    ContactHandler();
    virtual ~ContactHandler();
    virtual void OnContact(const Contact& contact) = 0;

    // Every handler alive, in no particular order: the contact system asks it each frame
    // whether any handler is listening before it walks the touch areas.
    static const std::vector<ContactHandler*>& All();
};

}  // namespace hoshi::platform
