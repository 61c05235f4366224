#include "engine/frame/InterstitialListener.h"

#include <cstdint>
#include <string>

#include "platform/frame/FrameQueue.h"
#include "platform/log/Debug.h"

namespace hoshi {
namespace {

using Connection = Signal<VideoAdsPort&, INTERSTITIAL_RESULT>::Connection;

// Both frame thread only.
Connection& Waiting() {
    static Connection connection;
    return connection;
}
std::uint64_t listens = 0;

// `listen` tells which Listen the result answers: a late result of an earlier show is logged
// but leaves a newer connection in place.
void Heard(std::uint64_t listen, INTERSTITIAL_RESULT result) {
    if (listen == listens) Waiting().Reset();
    platform::Debug::Log(std::string("INTERSTITIAL_RESULT === ") + ResultName(result));
    platform::Debug::Log(result == INTERSTITIAL_RESULT::FAILED ? "Interstitial動画再生できません。"
                                                               : "Interstitial動画再生 Close。");
}

}  // namespace

void InterstitialListener::Listen(VideoAdsPort& ads) {
    const std::uint64_t listen = ++listens;
    Waiting() = ads.onInterstitialHandler.Add([listen](VideoAdsPort&, INTERSTITIAL_RESULT result) {
        platform::PostToFrame([listen, result] { Heard(listen, result); });
    });
}

bool InterstitialListener::Listening() { return Waiting().Connected(); }

}  // namespace hoshi
