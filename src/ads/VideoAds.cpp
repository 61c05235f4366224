/*
 * Runs the rewarded and interstitial adverts as a loop driven by the network's callbacks. Awake
 * installs the port, then set-up registers both sets of handlers and requests the first loads. A
 * failed load leads to a retry or a rest, while a failed display or a close leads to a fresh load.
 * Callbacks can arrive off the frame, so retries go through Post, and the results, play state,
 * reward bits and retry counts are atomics. A rewarded success needs both the reward and the
 * close, which MeetReward joins.
 */
#include "ads/VideoAds.h"

#include "ads/AdDebug.h"
#include "net/MainController.h"
#include "platform/ads/AdNetwork.h"
#include "platform/frame/FrameQueue.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "sound/SoundManager.h"

namespace hoshi {

using AdExtension::AdDebug;
using platform::AdNetwork;
using platform::Debug;

namespace {

// Hands `work` to the frame with the controller it is for; it runs only if that is still
// there. Callable from any thread: the handle is made here, read on the frame.
template <class Work>
void Post(VideoAds* ads, Work work) {
    // This lambda is not mutable, so `work` is const inside it and must be callable that way. The
    // work passed in this code captures nothing and reaches the controller only through its
    // argument, so it cannot touch one that has gone.
    platform::PostToFrame([ads = platform::Ref<VideoAds>(ads), work = std::move(work)] {
        if (VideoAds* alive = ads.Get()) work(*alive);
    });
}

}  // namespace

VideoAds& VideoAds::Create() { return Instance(); }

void VideoAds::Describe(platform::TypeBuilder<VideoAds>& t) {
    // Both ids are overwritten by VideoRewardInit and InterstitialInit, so a value set through
    // these fields before Awake does not last.
    t.field("adUnitId", &VideoAds::adUnitId);
    t.field("Inter_adUnitId", &VideoAds::Inter_adUnitId);
    t.op("VideoAdsInit", &VideoAds::VideoAdsInit);
}

VideoAds::~VideoAds() {
    // The registered handlers hold a bare `this`, so they are taken off the network before the
    // members they use go away.
    UnregisterCallbacks();
    VideoAdsPort::Uninstall(this);
}

void VideoAds::Awake() {
    // A copy stops here without taking the port or registering, so registered_ stays false and its
    // destructor leaves the network's handlers alone.
    if (!CheckInstance()) return;
    VideoAdsPort::Install(this);
    Debug::Log("動画初期化");
    VideoAdsInit();
}

void VideoAds::Start() {
    if (Existing() != this) return;  // a copy, on its way out
    platform::Engine::Current().Scenes().DontDestroyOnLoad(Object());
}

void VideoAds::VideoAdsInit() {
    VideoRewardInit();
    InterstitialInit();
}

// Registering is done once for the controller's life; a second set-up only loads. (Running the
// whole set-up again after a failed display added every callback once more, so each later
// event was handled one more time per failure.)
void VideoAds::VideoRewardInit() {
    // The id is set before the load because LoadRewardedAd reads the member.
    adUnitId = MainController::MED_ANDROID_REWARD();
    RegisterCallbacks();
    LoadRewardedAd();
}

void VideoAds::InterstitialInit() {
    Inter_adUnitId = MainController::MED_ANDROID_INTERSTITIAL();
    // After VideoRewardInit has registered both sets this does nothing; it matters when
    // InterstitialInit is called alone.
    RegisterCallbacks();
    LoadInterstitial();
}

void VideoAds::RegisterCallbacks() {
    AdNetwork* network = AdNetwork::Current();
    // With no network the flag stays false, so a later set-up can still register.
    if (registered_ || !network) return;
    registered_ = true;
    network_ = network;
    auto& r = network->Rewarded;
    // UnregisterCallbacks removes by position, so this order must match it: [0] is the loaded
    // handler, [6] the reward handler. A braced list is evaluated left to right, so the ids land
    // as written. A new handler needs its own Remove with the matching index.
    rewarded_ids_ = {
        r.OnAdLoadedEvent.Add([this](const std::string& u) { OnRewardedAdLoadedEvent(u); }),
        r.OnAdLoadFailedEvent.Add([this](const std::string& u, int e) { OnRewardedAdLoadFailedEvent(u, e); }),
        r.OnAdDisplayFailedEvent.Add([this](const std::string& u, int e) { OnRewardedAdDisplayFailedEvent(u, e); }),
        r.OnAdDisplayedEvent.Add([this](const std::string& u) { OnRewardedAdDisplayedEvent(u); }),
        r.OnAdClickedEvent.Add([this](const std::string& u) { OnRewardedAdClickedEvent(u); }),
        r.OnAdHiddenEvent.Add([this](const std::string& u) { OnRewardedAdHiddenEvent(u); }),
        r.OnAdReceivedRewardEvent.Add(
            [this](const std::string& u, const std::string& l, int a) { OnRewardedAdReceivedRewardEvent(u, l, a); }),
    };
    auto& i = network->Interstitial;
    interstitial_ids_ = {
        i.OnAdLoadedEvent.Add([this](const std::string& u) { OnInterstitialLoadedEvent(u); }),
        i.OnAdLoadFailedEvent.Add([this](const std::string& u, int e) { OnInterstitialLoadFailedEvent(u, e); }),
        i.OnAdDisplayFailedEvent.Add([this](const std::string& u, int e) { OnInterstitialDisplayFailedEvent(u, e); }),
        i.OnAdHiddenEvent.Add([this](const std::string& u) { OnInterstitialHiddenEvent(u); }),
    };
}

void VideoAds::UnregisterCallbacks() {
    // Only from the network they were added to, while it is still the running one.
    AdNetwork* network = AdNetwork::Current();
    // Ids belong to the network that gave them out, so they are not used on a different one.
    if (!registered_ || network != network_) return;
    auto& r = network->Rewarded;
    r.OnAdLoadedEvent.Remove(rewarded_ids_[0]);
    r.OnAdLoadFailedEvent.Remove(rewarded_ids_[1]);
    r.OnAdDisplayFailedEvent.Remove(rewarded_ids_[2]);
    r.OnAdDisplayedEvent.Remove(rewarded_ids_[3]);
    r.OnAdClickedEvent.Remove(rewarded_ids_[4]);
    r.OnAdHiddenEvent.Remove(rewarded_ids_[5]);
    r.OnAdReceivedRewardEvent.Remove(rewarded_ids_[6]);
    auto& i = network->Interstitial;
    i.OnAdLoadedEvent.Remove(interstitial_ids_[0]);
    i.OnAdLoadFailedEvent.Remove(interstitial_ids_[1]);
    i.OnAdDisplayFailedEvent.Remove(interstitial_ids_[2]);
    i.OnAdHiddenEvent.Remove(interstitial_ids_[3]);
    registered_ = false;
    network->FlushCallbacks();
}

void VideoAds::LoadRewardedAd() {
    if (AdNetwork* network = AdNetwork::Current()) network->LoadRewardedAd(adUnitId);
}

void VideoAds::LoadInterstitial() {
    if (AdNetwork* network = AdNetwork::Current()) network->LoadInterstitial(Inter_adUnitId);
}

bool VideoAds::isAvailable_Reward() {
    AdNetwork* network = AdNetwork::Current();
    // No network counts as no advert, so callers need no check of their own.
    const bool ready = network && network->IsRewardedAdReady(adUnitId);
    if (ready) Debug::Log("リワード広告の在庫あり");
    return ready;
}

bool VideoAds::isAvailable_Interstitial() {
    AdNetwork* network = AdNetwork::Current();
    const bool ready = network && network->IsInterstitialReady(Inter_adUnitId);
    if (ready) Debug::Log("インタースティシャル広告の在庫あり");
    return ready;
}

void VideoAds::RewardShow() {
    // Clears what the last view left. Without this, a view closed before its reward would leave 2
    // behind, and the next view's reward would make 3 and report success before its own close.
    rewardState.store(0);
    // Before the show: a network that fails the display at once reports inside the call.
    isRewardStat = REWARD_PLAY_STAT::PLAYING;
    if (AdNetwork* network = AdNetwork::Current()) network->ShowRewardedAd(adUnitId);
}

void VideoAds::InterstitialShow() {
    Debug::Log("インタースティシャル動画再生します");
    if (AdNetwork* network = AdNetwork::Current()) network->ShowInterstitial(Inter_adUnitId);
}

void VideoAds::RetryReward() {
    Debug::Log("リワード広告の読み込みに失敗しているのでリトライ === 回数" + std::to_string(retrycnt.load()) + "回目");
    // The count is tested before it is raised, so counts 0 to 4 each request a load. Starting from
    // 0, the sixth failure in a row finds 5 > 4 and rests instead.
    if (retrycnt > kRetryLimit) {
        Debug::Log("リワード広告の読み込み　リトライが5回を超えたので読み込み停止します。");
        StartRoutine(RewardRest());
        return;
    }
    Post(this, [](VideoAds& ads) { ads.LoadRewardedAd(); });
    ++retrycnt;
}

void VideoAds::RetryInter() {
    Debug::Log("インタースティシャル広告の読み込みに失敗しているのでリトライ === 回数" + std::to_string(interretrycnt.load()) +
               "回目");
    // Counts as RetryReward does, but a successful load leaves this count alone. Failures
    // therefore add up even with good loads between them, and the sixth since the start rests.
    if (interretrycnt > kRetryLimit) {
        Debug::Log("インタースティシャル広告の読み込み　リトライが5回を超えたので読み込み停止します。");
        StartRoutine(InterRest());
        return;
    }
    Post(this, [](VideoAds& ads) { ads.LoadInterstitial(); });
    ++interretrycnt;
}

platform::Routine VideoAds::RewardRest() {
    co_await platform::WaitSeconds{kRestSeconds};
    Debug::Log("リワード 読み込み停止から10秒経過したので再度リクエストします。");
    // RetryReward then loads and raises the count to 1, so in a cycle begun here the fifth failure
    // already finds 5 and rests again.
    retrycnt = 0;
    RetryReward();
}

platform::Routine VideoAds::InterRest() {
    co_await platform::WaitSeconds{kRestSeconds};
    Debug::Log("インタースティシャル読み込み停止から10秒経過したので再度リクエストします。");
    interretrycnt = 0;
    RetryInter();
}

void VideoAds::dispatchRewardEvent(REWARD_RESULT result) {
    Debug::Log("dispatchRewardEvent 呼ばれた");
    onRewardHandler.Raise(*this, result);
}

void VideoAds::dispatchInterstitialEvent(INTERSTITIAL_RESULT result) { onInterstitialHandler.Raise(*this, result); }

bool VideoAds::MeetReward(std::uint8_t flag) {
    std::uint8_t before = rewardState.load();
    for (;;) {
        // From 0, a reward gives 1 and is stored; the close then gives 3, which is met and stored
        // as 0. The other order passes through 2 instead. Once kFailed is in, the two give 7,
        // which is not met, and the bits stay until RewardShow clears them.
        std::uint8_t after = before | flag;
        const bool met = (after & (kReward | kClose)) == (kReward | kClose) && !(after & kFailed);
        if (met) after = 0;
        // When another thread has changed the word, the exchange fails and loads the new value
        // into `before`, so the decision is made again with that thread's bit included. It may
        // also fail for no reason, which the loop absorbs.
        if (rewardState.compare_exchange_weak(before, after)) return met;
    }
}

void VideoAds::OnRewardedAdLoadedEvent(const std::string& /*unit*/) { retrycnt = 0; }

void VideoAds::OnRewardedAdLoadFailedEvent(const std::string& /*unit*/, int error_code) {
    AdDebug::LogWarning("VideoAds 広告の読み込みに失敗 === " + std::to_string(error_code));
    // RetryReward tests and raises the count in separate steps, so it is posted to keep failed
    // loads from running it on the network's thread.
    Post(this, [](VideoAds& ads) { ads.RetryReward(); });
}

void VideoAds::OnRewardedAdDisplayFailedEvent(const std::string& /*unit*/, int error_code) {
    AdDebug::LogWarning("VideoAds 広告が表示されませんでした === " + std::to_string(error_code));
    LoadRewardedAd();
    // The result and STOP are stored before the listeners run, so a listener that reads them sees
    // the view as ended.
    isRewardComplete = REWARD_RESULT::FAILED;
    isRewardStat = REWARD_PLAY_STAT::STOP;
    dispatchRewardEvent(REWARD_RESULT::FAILED);
    rewardState.fetch_or(kFailed);
}

void VideoAds::OnRewardedAdDisplayedEvent(const std::string& unit) { Debug::Log("リワード広告表示 " + unit); }

void VideoAds::OnRewardedAdClickedEvent(const std::string& unit) { Debug::Log("リワード広告クリック " + unit); }

void VideoAds::OnRewardedAdHiddenEvent(const std::string& /*unit*/) {
    Post(this, [](VideoAds& ads) {
        ads.LoadRewardedAd();
        ads.isRewardStat = REWARD_PLAY_STAT::STOP;
    });
    // A close without a reward only stores its bit and raises nothing here; if the reward comes
    // later, OnRewardedAdReceivedRewardEvent raises the success.
    if (MeetReward(kClose)) {
        isRewardComplete = REWARD_RESULT::SUCESS;
        Post(this, [](VideoAds& ads) { ads.dispatchRewardEvent(REWARD_RESULT::SUCESS); });
    }
}

void VideoAds::OnRewardedAdReceivedRewardEvent(const std::string& /*unit*/, const std::string& label, int amount) {
    Debug::Log("リワード獲得 " + label + " × " + std::to_string(amount));
    // Usually the reward comes while the advert is still up, so this stores 1 and leaves the
    // report to the close.
    if (MeetReward(kReward)) {
        isRewardComplete = REWARD_RESULT::SUCESS;
        Post(this, [](VideoAds& ads) { ads.dispatchRewardEvent(REWARD_RESULT::SUCESS); });
    }
}

void VideoAds::OnInterstitialLoadedEvent(const std::string& unit) { Debug::Log("インタースティシャル広告読み込み完了 " + unit); }

void VideoAds::OnInterstitialLoadFailedEvent(const std::string& /*unit*/, int error_code) {
    AdDebug::LogWarning("VideoAds インタースティシャル広告の読み込みに失敗 === " + std::to_string(error_code));
    isInterstitialComplete = INTERSTITIAL_RESULT::FAILED;
    Post(this, [](VideoAds& ads) { ads.RetryInter(); });
    // Listeners hear FAILED for a failed load too, not only a failed display, so each failed
    // reload in a retry cycle raises it once more.
    Post(this, [](VideoAds& ads) { ads.dispatchInterstitialEvent(INTERSTITIAL_RESULT::FAILED); });
}

void VideoAds::OnInterstitialDisplayFailedEvent(const std::string& /*unit*/, int error_code) {
    LoadInterstitial();
    AdDebug::LogWarning("VideoAds インタースティシャル広告表示失敗 " + std::to_string(error_code));
    isInterstitialComplete = INTERSTITIAL_RESULT::FAILED;
    SoundManager::PostMuteOff();
    Post(this, [](VideoAds& ads) { ads.dispatchInterstitialEvent(INTERSTITIAL_RESULT::FAILED); });
}

void VideoAds::OnInterstitialHiddenEvent(const std::string& /*unit*/) {
    isInterstitialComplete = INTERSTITIAL_RESULT::CLOSE;
    Post(this, [](VideoAds& ads) { ads.LoadInterstitial(); });
    // The result is fixed in the lambda because a later callback may overwrite
    // isInterstitialComplete before the frame gets to this work.
    Post(this, [](VideoAds& ads) { ads.dispatchInterstitialEvent(INTERSTITIAL_RESULT::CLOSE); });
}

}  // namespace hoshi
