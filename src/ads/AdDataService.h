#pragma once
#include "engine/ports/AdDataUtilityPort.h"
#include "engine/ports/AdUtilityPort.h"

namespace hoshi {

// The ad data refresh and the ad switch behind the frame's ports. The runner makes one for
// the whole run; it installs itself as both ports while it lives.
class AdDataService : public AdDataUtilityPort, public AdUtilityPort {
public:
    AdDataService() {
        AdDataUtilityPort::Install(this);
        AdUtilityPort::Install(this);
    }
    ~AdDataService() override {
        AdDataUtilityPort::Uninstall(this);
        AdUtilityPort::Uninstall(this);
    }
    AdDataService(const AdDataService&) = delete;
    AdDataService& operator=(const AdDataService&) = delete;

    platform::Routine IDataDeserialize() override;
    bool IsAd() override;
};

}  // namespace hoshi
