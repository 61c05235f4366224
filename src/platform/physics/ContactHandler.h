#pragma once
#include "platform/physics/Contact.h"

namespace hoshi::platform {

// Implemented by components that react to their object's touch areas meeting others (see
// ContactSystem). Every active and enabled component of the object implementing it is told,
// in component order.
class ContactHandler {
public:
    virtual ~ContactHandler() = default;
    virtual void OnContact(const Contact& contact) = 0;
};

}  // namespace hoshi::platform
