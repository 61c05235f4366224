/*
 * Answers the ad switch with a constant false from one shared, stateless object.
 */
#include "engine/ports/AdUtilityPort.h"

namespace hoshi {
namespace {

class AdsOff : public AdUtilityPort {
public:
    bool IsAd() override { return false; }
};

}  // namespace

AdUtilityPort& AdUtilityPort::StandIn() {
    static AdsOff off;
    return off;
}

}  // namespace hoshi
