#pragma once
#include "platform/core/Ref.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi {

class OptinWindow;

// The tracking-consent step before the start-up request. On the first run it shows the
// consent panel over the splash and stores the answer in "OPTIN" (OptInAllowed or
// OptInDenied); later runs find the answer stored and pass at once. `idfaComplete` is set once
// there is an answer (the ad start-up waits for it). A scene without the panel's prefab or
// without "UI Root/UI" asks nothing and stores nothing, with a log line.
class AppTracking : public platform::Component {
public:
    bool idfaComplete = false;

    static void Describe(platform::TypeBuilder<AppTracking>& t);
    // The stored answer allows tracking (install attribution may run).
    static bool Allowed();

    void Awake() override;

private:
    void Answered(bool allowed);

    platform::Ref<OptinWindow> window_;
};

}  // namespace hoshi
