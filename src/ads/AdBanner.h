#pragma once
#include <atomic>
#include <string>

#include "core/Signal.h"
#include "core/Singleton.h"
#include "engine/ports/AdBannerPort.h"
#include "platform/reflect/TypeRegistry.h"

namespace hoshi {

enum class BANNER_RESULT { SUCESS = 0, STOP = 1, FAILED = 2 };
enum class RECT_BANNER_RESULT { SUCESS = 0, STOP = 1, FAILED = 2 };

// The process-wide controller of the two banner placements: the bottom banner, shown during
// play, and the rectangle banner at the top, shown over menus and the hint panel. In review
// mode (MainController::APPLY_CHECK) nothing is ever shown; hiding works as always. It is the
// banner port while it lives.
//
// Made by the ad start-up once the network reports that it is initialised (Create); the
// placements are created on its first frame, the bottom one hidden. It survives scene loads.
class AdBanner : public Singleton<AdBanner>, public AdBannerPort {
public:
    std::string bannerAdUnitId;
    std::string mrec_bannerAdUnitId;
    std::atomic<BANNER_RESULT> isBannerComplete{BANNER_RESULT::STOP};
    std::atomic<RECT_BANNER_RESULT> isRectBannerComplete{RECT_BANNER_RESULT::STOP};
    Signal<AdBanner&, BANNER_RESULT> onBannerHandler;
    Signal<AdBanner&, RECT_BANNER_RESULT> onRectBannerHandler;

    // The ad start-up's entry point, once the network is initialised. Frame thread.
    static AdBanner& Create();

    static void Describe(platform::TypeBuilder<AdBanner>& t);
    ~AdBanner() override;

    void Awake() override;
    void Start() override;

    void BannerShow() override;
    void BannerHide() override;
    void RectBannerShow() override;
    void RectBannerHide() override;

    void BannerAdsInit();
    void BannerInit();
    void RectBannerInit();
    void dispatchBannerEvent();
    void dispatchRectBannerEvent();
    // Kept for callers of the placements' whole set of operations; the network needs none.
    void BannerDisp() {}
    void DestroyBanner() {}
    void DestroyRectBanner() {}
};

}  // namespace hoshi
