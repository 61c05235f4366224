#pragma once
#include "engine/ports/ServicePort.h"

namespace hoshi {

// The bottom banner and the rectangle banner. Calls may come in any order and any number of
// times; a show may be ignored (review mode). No results.
class AdBannerPort : public ServicePort<AdBannerPort> {
public:
    virtual ~AdBannerPort() = default;

    virtual void BannerShow() = 0;
    virtual void BannerHide() = 0;
    virtual void RectBannerShow() = 0;
    virtual void RectBannerHide() = 0;

    // A build without adverts: each call is logged, nothing is shown.
    static AdBannerPort& StandIn();
};

}  // namespace hoshi
