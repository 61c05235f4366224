#include "ads/AdNetworkStart.h"

#include "ads/AdBanner.h"
#include "ads/VideoAds.h"
#include "platform/ads/AdNetwork.h"
#include "platform/frame/FrameQueue.h"
#include "platform/log/Debug.h"
#include "platform/settings/Settings.h"

namespace hoshi {

void StartAdNetwork() {
    platform::AdNetwork* network = platform::AdNetwork::Current();
    if (!network) {
        platform::Debug::Log("no ad network in this run: no adverts");
        return;
    }
    network->SetSdkKey(platform::Settings::GetString("ads.sdk_key"));
    // The network may say so on its own thread; the controllers are made on the frame.
    network->InitializeSdk([] {
        platform::PostToFrame([] {
            AdBanner::Create();
            VideoAds::Create();
        });
    });
}

}  // namespace hoshi
