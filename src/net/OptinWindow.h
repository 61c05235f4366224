#pragma once
#include <functional>

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi {

// The tracking-consent panel (the prefab "OptinWindow"): its two buttons call Allow and Deny,
// which hand the answer to whoever showed the panel, once.
class OptinWindow : public platform::Component {
public:
    std::function<void(bool allowed)> answered;

    static void Describe(platform::TypeBuilder<OptinWindow>& t);

    void Allow() { Answer(true); }
    void Deny() { Answer(false); }

private:
    void Answer(bool allowed);
};

}  // namespace hoshi
