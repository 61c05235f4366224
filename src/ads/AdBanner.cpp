/*
 * Passes show and hide requests for the two placements on to the current ad network, and drops
 * them when there is none. Awake claims the port, then Start takes both unit ids from
 * MainController and creates the placements, so the network calls depend on Start having run. The
 * two dispatch methods report the stored results to the signals' handlers.
 */
#include "ads/AdBanner.h"

#include "net/MainController.h"
#include "platform/ads/AdNetwork.h"
#include "platform/frame/Engine.h"
#include "platform/log/Debug.h"

namespace hoshi {

using platform::AdBannerPosition;
using platform::AdNetwork;
using platform::Debug;

AdBanner& AdBanner::Create() { return Instance(); }

void AdBanner::Describe(platform::TypeBuilder<AdBanner>& t) {
    t.field("bannerAdUnitId", &AdBanner::bannerAdUnitId);
    t.field("mrec_bannerAdUnitId", &AdBanner::mrec_bannerAdUnitId);
    t.op("BannerShow", &AdBanner::BannerShow);
    t.op("BannerHide", &AdBanner::BannerHide);
    t.op("RectBannerShow", &AdBanner::RectBannerShow);
    t.op("RectBannerHide", &AdBanner::RectBannerHide);
}

// Also runs for a rejected copy, which never installed itself in Awake.
AdBanner::~AdBanner() { AdBannerPort::Uninstall(this); }

// When CheckInstance fails, the port is left as it is.
void AdBanner::Awake() {
    if (!CheckInstance()) return;
    AdBannerPort::Install(this);
    Debug::Log("バナー初期化");
}

void AdBanner::Start() {
    if (Existing() != this) return;  // a copy, on its way out
    platform::Engine::Current().Scenes().DontDestroyOnLoad(Object());
    // Both ids must be set before BannerAdsInit, which hands them to the network; they replace
    // values loaded through the described fields.
    bannerAdUnitId = MainController::MED_ANDROID_BANNER();
    mrec_bannerAdUnitId = MainController::MED_ANDROID_MREC();
    BannerAdsInit();
}

void AdBanner::BannerAdsInit() {
    BannerInit();
    RectBannerInit();
}

void AdBanner::BannerInit() {
    if (AdNetwork* network = AdNetwork::Current()) {
        network->CreateBanner(bannerAdUnitId, AdBannerPosition::BottomCenter);
        network->SetBannerExtraParameter(bannerAdUnitId, "adaptive_banner", "true");
    }
    // Creation is followed at once by a hide, so the bottom banner waits for BannerShow.
    BannerHide();
}

void AdBanner::RectBannerInit() {
    Debug::Log("mrec init");
    if (AdNetwork* network = AdNetwork::Current()) network->CreateMRec(mrec_bannerAdUnitId, AdBannerPosition::TopCenter);
}

void AdBanner::BannerShow() {
    Debug::Log("バナー表示");
    if (MainController::APPLY_CHECK) return;
    if (AdNetwork* network = AdNetwork::Current()) network->ShowBanner(bannerAdUnitId);
}

void AdBanner::BannerHide() {
    Debug::Log("バナー非表示");
    if (AdNetwork* network = AdNetwork::Current()) network->HideBanner(bannerAdUnitId);
}

void AdBanner::RectBannerShow() {
    Debug::Log("レクタングルバナー表示");
    if (MainController::APPLY_CHECK) return;
    if (AdNetwork* network = AdNetwork::Current()) network->ShowMRec(mrec_bannerAdUnitId);
}

void AdBanner::RectBannerHide() {
    Debug::Log("レクタングルバナー非表示");
    if (AdNetwork* network = AdNetwork::Current()) network->HideMRec(mrec_bannerAdUnitId);
}

// The atomic is read once, so every handler of this raise gets the same result even if it changes
// meanwhile.
void AdBanner::dispatchBannerEvent() { onBannerHandler.Raise(*this, isBannerComplete.load()); }

void AdBanner::dispatchRectBannerEvent() { onRectBannerHandler.Raise(*this, isRectBannerComplete.load()); }

}  // namespace hoshi
