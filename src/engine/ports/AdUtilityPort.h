#pragma once
#include "engine/ports/ServicePort.h"

namespace hoshi {

// The ad switch: whether adverts are enabled in this build.
class AdUtilityPort : public ServicePort<AdUtilityPort> {
public:
    virtual ~AdUtilityPort() = default;

    virtual bool IsAd() = 0;

    // A build without adverts: off.
    static AdUtilityPort& StandIn();
};

}  // namespace hoshi
