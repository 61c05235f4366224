#pragma once
#include "engine/ports/ServicePort.h"
#include "platform/routine/Routine.h"

namespace hoshi {

// The ad-data refresh: started once per title visit and never awaited; it never blocks its
// caller.
class AdDataUtilityPort : public ServicePort<AdDataUtilityPort> {
public:
    virtual ~AdDataUtilityPort() = default;

    virtual platform::Routine IDataDeserialize() = 0;

    // A build without adverts: the routine ends at once.
    static AdDataUtilityPort& StandIn();
};

}  // namespace hoshi
