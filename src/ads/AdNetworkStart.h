#pragma once

namespace hoshi {

// The ad half of the start-up (what the start-up's AdsInit does after its own steps): sets
// the SDK key (setting "ads.sdk_key") on the running ad network, initialises it, and when it
// reports initialised makes AdBanner and then VideoAds on the frame thread, which start
// loading. Nothing happens in a run without an ad network; a second call only logs.
void StartAdNetwork();

}  // namespace hoshi
