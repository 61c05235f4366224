#pragma once
#include "core/Singleton.h"
#include "platform/core/Ref.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"

namespace hoshi {

class JishaAdsView;

// The maker's own promotion, shown once at start-up over the title. Taking the instance makes
// it; on its first frame it puts the panel "JishaAdsView" under "UI Root/UI" and watches it
// until the page has finished or failed. `is_Check_load` tells the start-up that it may go
// on: set then, or at once when the device is offline or the panel cannot be made.
class JishaAds : public Singleton<JishaAds> {
public:
    platform::Ref<JishaAdsView> jishaadsview;
    bool is_Check_load = false;

    static void Describe(platform::TypeBuilder<JishaAds>& t);

    void Awake() override;
    void Start() override;

private:
    platform::Routine LoadCheck();
};

// An empty component type the promotion content may carry.
class CrewAd : public platform::Component {
public:
    static void Describe(platform::TypeBuilder<CrewAd>&) {}
};

}  // namespace hoshi
