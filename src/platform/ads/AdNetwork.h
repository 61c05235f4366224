#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdEvent.h"
#include "platform/frame/FrameSystem.h"

namespace hoshi::platform {

class AdScreen;
class AdWorker;

enum class AdKind { Rewarded, Interstitial };
// Where the network's callbacks run: inside the frame (step 7), or on a worker thread of its
// own, as the phone SDKs do.
enum class AdCallbackThread { Frame, Worker };
// How a shown video ends when nobody taps its close button: watched to the end (a rewarded
// one pays its reward at the end of the countdown, then closes), or closed early, half-way,
// without reward.
enum class AdVideoEnd { Reward, Close };
enum class AdBannerPosition { TopCenter, BottomCenter };

// What the simulated network does with one kind of video.
struct AdVideoBehaviour {
    bool fill = true;              // a load delivers an advert (false: "no fill")
    double load_delay = 0.5;       // seconds from a load request to its answer
    bool display_fails = false;    // a show fails to display (the advert is used up)
    AdVideoEnd end = AdVideoEnd::Reward;
    double seconds = 5;            // the video's countdown
};

// A stand-in for an ad mediation SDK, with its face: an SDK key, initialisation with a
// callback, rewarded and interstitial videos (load, ready, show, and their callbacks, by ad
// unit id), and a bottom banner and a rectangle banner (create at a position, show, hide).
// What it does comes from the settings (`ads.network.…`, read by LoadSettings) and from play
// scripts (`ads rewarded|interstitial fill|nofill|reward|close|fail`, Script).
//
// Time is the frame's: load delays and countdowns advance in AdvanceLate, so a headless run
// is repeatable. A shown video covers the screen (the "AdNetwork" object of the persistent
// scene: a countdown and a close button a person, or a script, can tap; the cover takes
// every other tap), and shown banners are drawn where they sit.
//
// Every operation may be called from any thread. Callbacks run without the network's lock
// held, on the thread CallbackThread says; the initialised callback too.
class AdNetwork : public FrameSystem {
public:
    static constexpr int kNoFill = 204;
    static constexpr int kNotReady = -24;
    static constexpr int kDisplayFailed = -4205;

    struct RewardedCallbacks {
        AdEvent<const std::string&> OnAdLoadedEvent;
        AdEvent<const std::string&, int> OnAdLoadFailedEvent;         // unit, error code
        AdEvent<const std::string&, int> OnAdDisplayFailedEvent;      // unit, error code
        AdEvent<const std::string&> OnAdDisplayedEvent;
        AdEvent<const std::string&> OnAdClickedEvent;
        AdEvent<const std::string&> OnAdHiddenEvent;
        AdEvent<const std::string&, const std::string&, int> OnAdReceivedRewardEvent;  // unit, label, amount
    };
    struct InterstitialCallbacks {
        AdEvent<const std::string&> OnAdLoadedEvent;
        AdEvent<const std::string&, int> OnAdLoadFailedEvent;
        AdEvent<const std::string&, int> OnAdDisplayFailedEvent;
        AdEvent<const std::string&> OnAdHiddenEvent;
    };

    AdNetwork();
    ~AdNetwork() override;
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    // The network of the running game (the one made last, until it is destroyed); null in a
    // run without one.
    static AdNetwork* Current();

    // Reads `ads.network.callbacks` ("frame" or "worker") and, for `rewarded` and
    // `interstitial`, `fill`, `load_delay`, `display_fails`, `end` ("reward" or "close") and
    // `seconds`. Missing keys keep their defaults.
    void LoadSettings();

    void SetSdkKey(std::string key);
    // Initialises once; `initialised` runs on the next frame (on the callback thread). A
    // second call only logs.
    void InitializeSdk(std::function<void()> initialised);
    bool IsInitialized() const;

    RewardedCallbacks Rewarded;
    InterstitialCallbacks Interstitial;

    // A load while one of the same unit is loaded or loading is ignored.
    void LoadRewardedAd(const std::string& unit);
    bool IsRewardedAdReady(const std::string& unit) const;
    void ShowRewardedAd(const std::string& unit);
    void LoadInterstitial(const std::string& unit);
    bool IsInterstitialReady(const std::string& unit) const;
    void ShowInterstitial(const std::string& unit);

    void CreateBanner(const std::string& unit, AdBannerPosition position);
    void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value);
    void ShowBanner(const std::string& unit);
    void HideBanner(const std::string& unit);
    void CreateMRec(const std::string& unit, AdBannerPosition position);
    void ShowMRec(const std::string& unit);
    void HideMRec(const std::string& unit);
    // A created placement that is shown now (tests, screenshots).
    bool PlacementShown(const std::string& unit) const;
    std::optional<std::string> PlacementParameter(const std::string& unit, const std::string& key) const;

    // Scripting. `what` is fill, nofill (also drops the advert held now), reward, close or
    // fail (how the next shows end). False for any other word.
    bool Script(AdKind kind, const std::string& what);
    AdVideoBehaviour Behaviour(AdKind kind) const;
    void SetBehaviour(AdKind kind, const AdVideoBehaviour& behaviour);
    void SetCallbackThread(AdCallbackThread thread);
    AdCallbackThread CallbackThread() const;
    // Waits until the worker has run every callback handed to it so far (nothing to wait for
    // in the frame). A listener that goes away calls it after removing its handlers, so that
    // none of them is still running. Never from a callback.
    void FlushCallbacks();

    // The video shown now, if any, and the close button's work: before the countdown ends the
    // view closes without reward.
    std::optional<AdKind> Showing() const;
    void CloseVideo();

    // Runs due answers and countdowns, and keeps the overlay and banners drawn.
    void AdvanceLate(float dt) override;

private:
    struct Stock {
        bool loaded = false;
        bool loading = false;
        double answer_at = 0;
    };
    struct Show {
        AdKind kind;
        std::string unit;
        double started = 0;
        double ends = 0;
        bool rewarded = false;
    };
    struct Placement {
        bool mrec = false;
        AdBannerPosition position = AdBannerPosition::BottomCenter;
        bool shown = false;
        std::map<std::string, std::string> parameters;
    };

    AdVideoBehaviour& BehaviourLocked(AdKind kind) { return kind == AdKind::Rewarded ? rewarded_ : interstitial_; }
    void Load(AdKind kind, const std::string& unit);
    bool Ready(AdKind kind, const std::string& unit) const;
    void ShowVideo(AdKind kind, const std::string& unit);
    // Runs `callback` on the callback thread (now, in the frame; or queued to the worker).
    void Deliver(std::function<void()> callback);
    void AnswerLoads(std::vector<std::function<void()>>& out);
    void AdvanceShow(std::vector<std::function<void()>>& out);
    void FinishShow(std::vector<std::function<void()>>& out);
    void SetPlacementShown(const std::string& unit, bool shown);

    mutable std::mutex mutex_;
    double time_ = 0;
    std::string sdk_key_;
    bool initialised_ = false;
    bool init_requested_ = false;
    std::function<void()> on_initialised_;
    AdVideoBehaviour rewarded_, interstitial_;
    AdCallbackThread thread_ = AdCallbackThread::Frame;
    std::map<std::string, Stock> rewarded_stock_, interstitial_stock_;
    std::optional<Show> showing_;
    std::map<std::string, Placement> placements_;
    std::unique_ptr<AdScreen> screen_;
    std::unique_ptr<AdWorker> worker_;
};

}  // namespace hoshi::platform
