#pragma once
#include "engine/ports/VideoAdsPort.h"

namespace hoshi {

// Hears how the interstitial shown after 「次のステージへ」 ended. The stage that asked for it
// is gone by then (the video plays over the next stage's load), so the listener belongs to
// the process rather than to a scene: connected from the show to its result, which it logs
// on the frame. Frame thread only; the result itself may come from any thread.
class InterstitialListener {
public:
    // Connects to `ads` for the next result; a connection still waiting is dropped.
    static void Listen(VideoAdsPort& ads);
    static bool Listening();
};

}  // namespace hoshi
