/*
 * Supplies an ad-data refresh with no work in it, a coroutine that finishes without suspending in
 * its body.
 */
#include "engine/ports/AdDataUtilityPort.h"

namespace hoshi {
namespace {

class NoAdData : public AdDataUtilityPort {
public:
    platform::Routine IDataDeserialize() override { co_return; }
};

}  // namespace

AdDataUtilityPort& AdDataUtilityPort::StandIn() {
    static NoAdData none;
    return none;
}

}  // namespace hoshi
