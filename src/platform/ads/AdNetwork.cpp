/*
 * Simulates an ad network on its own clock, which AdvanceLate moves forward. Load and ShowVideo
 * note what was asked for and when it falls due; each AdvanceLate then answers due loads, ends a
 * finished video and hands the screen a snapshot of what is on show. Fill, delays and endings come
 * from the settings, or from Script and SetBehaviour at run time. State changes happen under one
 * mutex, while the resulting callbacks are passed to Deliver after its release, so a handler can
 * call back into the network.
 */
#include "platform/ads/AdNetwork.h"

#include <atomic>

#include "platform/ads/AdScreen.h"
#include "platform/ads/AdWorker.h"
#include "platform/log/Debug.h"
#include "platform/settings/Settings.h"

namespace hoshi::platform {
namespace {

// Set by the constructor and cleared by the destructor; being atomic, it can be read from another
// thread without the network's mutex.
std::atomic<AdNetwork*> current{nullptr};

const char* KindName(AdKind kind) { return kind == AdKind::Rewarded ? "rewarded" : "interstitial"; }

void Note(const std::string& line) { Debug::Log("ad network: " + line); }

// Each lookup passes the value already in `b` as its default, so a key that is not set changes
// nothing. The prefix must end in a dot, since the key's last part is appended directly.
void ReadBehaviour(const std::string& prefix, AdVideoBehaviour& b) {
    b.fill = Settings::GetBool(prefix + "fill", b.fill);
    b.load_delay = Settings::GetFloat(prefix + "load_delay", static_cast<float>(b.load_delay));
    b.display_fails = Settings::GetBool(prefix + "display_fails", b.display_fails);
    b.seconds = Settings::GetFloat(prefix + "seconds", static_cast<float>(b.seconds));
    const std::string end = Settings::GetString(prefix + "end", b.end == AdVideoEnd::Reward ? "reward" : "close");
    // An unknown word is reported and leaves the ending as it was.
    if (end == "reward" || end == "close")
        b.end = end == "reward" ? AdVideoEnd::Reward : AdVideoEnd::Close;
    else
        Debug::LogWarning("settings: " + prefix + "end is \"" + end + "\"; it takes reward or close");
}

}  // namespace

AdNetwork::AdNetwork() : screen_(std::make_unique<AdScreen>()) {
    // Set ahead of LoadSettings, which uses it as the default for the interstitial's "seconds"
    // key.
    interstitial_.seconds = 3;
    current.store(this);
}

AdNetwork::~AdNetwork() {
    AdNetwork* self = this;
    // Clears the pointer only if it still names this network, so one constructed later stays
    // current. The exchange writes to its first argument on failure, hence the local copy of
    // `this`.
    current.compare_exchange_strong(self, nullptr);
    // The worker's queued callbacks run (and may call back in) before the rest goes.
    worker_.reset();
}

AdNetwork* AdNetwork::Current() { return current.load(); }

void AdNetwork::LoadSettings() {
    std::lock_guard lock(mutex_);
    ReadBehaviour("ads.network.rewarded.", rewarded_);
    ReadBehaviour("ads.network.interstitial.", interstitial_);
    const std::string thread = Settings::GetString("ads.network.callbacks", "frame");
    if (thread != "frame" && thread != "worker")
        Debug::LogWarning("settings: ads.network.callbacks is \"" + thread + "\"; it takes frame or worker");
    // Anything other than "worker" ends up as the frame thread, including a word just warned
    // about.
    thread_ = thread == "worker" ? AdCallbackThread::Worker : AdCallbackThread::Frame;
}

void AdNetwork::SetSdkKey(std::string key) {
    std::lock_guard lock(mutex_);
    sdk_key_ = std::move(key);
}

// Records the request; the next AdvanceLate completes it, so `initialised` does not run inside
// this call. A second call is ignored together with its callback.
void AdNetwork::InitializeSdk(std::function<void()> initialised) {
    std::lock_guard lock(mutex_);
    if (init_requested_) {
        Note("already initialised; the second initialisation is ignored");
        return;
    }
    if (sdk_key_.empty()) Debug::LogWarning("ad network: initialised without an SDK key (setting ads.sdk_key)");
    init_requested_ = true;
    on_initialised_ = std::move(initialised);
}

bool AdNetwork::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialised_;
}

void AdNetwork::LoadRewardedAd(const std::string& unit) { Load(AdKind::Rewarded, unit); }
bool AdNetwork::IsRewardedAdReady(const std::string& unit) const { return Ready(AdKind::Rewarded, unit); }
void AdNetwork::ShowRewardedAd(const std::string& unit) { ShowVideo(AdKind::Rewarded, unit); }
void AdNetwork::LoadInterstitial(const std::string& unit) { Load(AdKind::Interstitial, unit); }
bool AdNetwork::IsInterstitialReady(const std::string& unit) const { return Ready(AdKind::Interstitial, unit); }
void AdNetwork::ShowInterstitial(const std::string& unit) { ShowVideo(AdKind::Interstitial, unit); }

void AdNetwork::Load(AdKind kind, const std::string& unit) {
    std::lock_guard lock(mutex_);
    Stock& stock = (kind == AdKind::Rewarded ? rewarded_stock_ : interstitial_stock_)[unit];
    // A repeated load neither restarts the delay nor earns a second callback.
    if (stock.loaded || stock.loading) return;
    stock.loading = true;
    // With the clock at 10 and a delay of 0.5, the answer comes in the first AdvanceLate that
    // finds the clock at 10.5 or later. Even a delay of 0 waits for that step.
    stock.answer_at = time_ + BehaviourLocked(kind).load_delay;
}

bool AdNetwork::Ready(AdKind kind, const std::string& unit) const {
    std::lock_guard lock(mutex_);
    const auto& stocks = kind == AdKind::Rewarded ? rewarded_stock_ : interstitial_stock_;
    const auto found = stocks.find(unit);
    return found != stocks.end() && found->second.loaded;
}

// Starts a loaded ad or reports why it can't. A missing ad or a video already on show is tested
// before display_fails, so a scripted failure applies only where the ad could otherwise have
// started.
void AdNetwork::ShowVideo(AdKind kind, const std::string& unit) {
    std::function<void()> callback;
    {
        std::lock_guard lock(mutex_);
        Stock& stock = (kind == AdKind::Rewarded ? rewarded_stock_ : interstitial_stock_)[unit];
        const AdVideoBehaviour& behaviour = BehaviourLocked(kind);
        int error = 0;
        if (!stock.loaded)
            error = kNotReady;
        else if (showing_)
            error = kNotReady;
        else if (behaviour.display_fails)
            error = kDisplayFailed;
        // A failed display uses up the loaded ad. kNotReady does not, so an ad refused because
        // another was on show stays ready for later.
        if (error == kDisplayFailed) stock.loaded = false;
        if (error != 0) {
            Note(std::string(KindName(kind)) + " " + unit + " failed to display (" + std::to_string(error) + ")");
            callback = kind == AdKind::Rewarded
                           ? std::function<void()>([this, unit, error] { Rewarded.OnAdDisplayFailedEvent.Raise(unit, error); })
                           : std::function<void()>([this, unit, error] { Interstitial.OnAdDisplayFailedEvent.Raise(unit, error); });
        } else {
            stock.loaded = false;
            // The end time is fixed here: started at 20 with 3 seconds, the video ends at 23 even
            // if the behaviour's length changes meanwhile. Its way of ending is read afresh on
            // each step.
            showing_ = Show{kind, unit, time_, time_ + behaviour.seconds, false};
            Note(std::string(KindName(kind)) + " " + unit + " shows for " + std::to_string(behaviour.seconds) + " s");
            // An interstitial that starts raises no event here, which leaves the callback empty
            // for the test below.
            if (kind == AdKind::Rewarded) callback = [this, unit] { Rewarded.OnAdDisplayedEvent.Raise(unit); };
        }
    }
    // Deliver takes the mutex itself, so it is called once the block above has released it.
    if (callback) Deliver(std::move(callback));
}

void AdNetwork::CreateBanner(const std::string& unit, AdBannerPosition position) {
    std::lock_guard lock(mutex_);
    // Creating a unit again replaces its placement: it is hidden once more and its extra
    // parameters are gone. Banners and MRecs share this map, so the same unit cannot be both.
    placements_[unit] = Placement{false, position, false, {}};
}

void AdNetwork::CreateMRec(const std::string& unit, AdBannerPosition position) {
    std::lock_guard lock(mutex_);
    placements_[unit] = Placement{true, position, false, {}};
}

void AdNetwork::SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    // A parameter for a unit not yet created is dropped without a log line, so creation has to
    // come first.
    if (auto found = placements_.find(unit); found != placements_.end()) found->second.parameters[key] = value;
}

void AdNetwork::SetPlacementShown(const std::string& unit, bool shown) {
    std::lock_guard lock(mutex_);
    const auto found = placements_.find(unit);
    if (found == placements_.end()) {
        Note("no placement " + unit + " was created; nothing to " + (shown ? "show" : "hide"));
        return;
    }
    found->second.shown = shown;
}

void AdNetwork::ShowBanner(const std::string& unit) { SetPlacementShown(unit, true); }
void AdNetwork::HideBanner(const std::string& unit) { SetPlacementShown(unit, false); }
void AdNetwork::ShowMRec(const std::string& unit) { SetPlacementShown(unit, true); }
void AdNetwork::HideMRec(const std::string& unit) { SetPlacementShown(unit, false); }

bool AdNetwork::PlacementShown(const std::string& unit) const {
    std::lock_guard lock(mutex_);
    const auto found = placements_.find(unit);
    return found != placements_.end() && found->second.shown;
}

std::optional<std::string> AdNetwork::PlacementParameter(const std::string& unit, const std::string& key) const {
    std::lock_guard lock(mutex_);
    const auto found = placements_.find(unit);
    if (found == placements_.end()) return std::nullopt;
    const auto value = found->second.parameters.find(key);
    if (value == found->second.parameters.end()) return std::nullopt;
    return value->second;
}

// Changes one kind's behaviour by keyword and returns false, with nothing changed, for a word it
// does not know.
bool AdNetwork::Script(AdKind kind, const std::string& what) {
    std::lock_guard lock(mutex_);
    AdVideoBehaviour& b = BehaviourLocked(kind);
    if (what == "fill") {
        b.fill = true;
    } else if (what == "nofill") {
        b.fill = false;
        // Ads already loaded are withdrawn too, so Ready turns false at once. Loads still waiting
        // keep their time and are then answered with no fill.
        for (auto& [unit, stock] : kind == AdKind::Rewarded ? rewarded_stock_ : interstitial_stock_) stock.loaded = false;
    } else if (what == "reward" || what == "close") {
        // Also lifts an earlier "fail", which would otherwise stop the video before its ending
        // mattered.
        b.display_fails = false;
        b.end = what == "reward" ? AdVideoEnd::Reward : AdVideoEnd::Close;
    } else if (what == "fail") {
        b.display_fails = true;
    } else {
        return false;
    }
    return true;
}

AdVideoBehaviour AdNetwork::Behaviour(AdKind kind) const {
    std::lock_guard lock(mutex_);
    return kind == AdKind::Rewarded ? rewarded_ : interstitial_;
}

void AdNetwork::SetBehaviour(AdKind kind, const AdVideoBehaviour& behaviour) {
    std::lock_guard lock(mutex_);
    BehaviourLocked(kind) = behaviour;
}

void AdNetwork::SetCallbackThread(AdCallbackThread thread) {
    std::lock_guard lock(mutex_);
    thread_ = thread;
}

AdCallbackThread AdNetwork::CallbackThread() const {
    std::lock_guard lock(mutex_);
    return thread_;
}

// The pointer is fetched under the mutex but flushed outside it, because queued callbacks may need
// that mutex themselves. With no worker there is nothing to wait for: frame callbacks have run by
// the time Deliver returns.
void AdNetwork::FlushCallbacks() {
    AdWorker* worker = nullptr;
    {
        std::lock_guard lock(mutex_);
        worker = worker_.get();
    }
    if (worker) worker->Flush();
}

std::optional<AdKind> AdNetwork::Showing() const {
    std::lock_guard lock(mutex_);
    if (!showing_) return std::nullopt;
    return showing_->kind;
}

// Ends the video on show at once, whatever its scripted ending. It queues the hidden event but no
// reward, as rewards are given in AdvanceShow.
void AdNetwork::CloseVideo() {
    std::vector<std::function<void()>> out;
    {
        std::lock_guard lock(mutex_);
        if (!showing_) return;
        Note(std::string(KindName(showing_->kind)) + " closed" + (showing_->rewarded ? "" : " before its end"));
        FinishShow(out);
    }
    for (auto& callback : out) Deliver(std::move(callback));
}

// Picks the thread for each callback as it is delivered, so a change of setting affects later
// ones. The worker is made on first need and kept after a switch back to the frame thread. The
// callback is posted or run with the mutex released.
void AdNetwork::Deliver(std::function<void()> callback) {
    bool worker = false;
    {
        std::lock_guard lock(mutex_);
        worker = thread_ == AdCallbackThread::Worker;
        if (worker && !worker_) worker_ = std::make_unique<AdWorker>();
    }
    if (worker)
        worker_->Post(std::move(callback));
    else
        callback();
}

void AdNetwork::AnswerLoads(std::vector<std::function<void()>>& out) {
    for (AdKind kind : {AdKind::Rewarded, AdKind::Interstitial}) {
        // Fill is read when the answer falls due, not when the load was asked for, so a script
        // change in between decides the result.
        const bool fill = BehaviourLocked(kind).fill;
        for (auto& [key, stock] : kind == AdKind::Rewarded ? rewarded_stock_ : interstitial_stock_) {
            // Skips units with no load pending and those whose time has not come.
            if (!stock.loading || stock.answer_at > time_) continue;
            // A copy the callbacks capture (clang 14 cannot capture a structured binding).
            const std::string unit = key;
            stock.loading = false;
            stock.loaded = fill;
            Note(std::string(KindName(kind)) + " " + unit + (fill ? " loaded" : " found no fill"));
            if (kind == AdKind::Rewarded) {
                if (fill)
                    out.push_back([this, unit] { Rewarded.OnAdLoadedEvent.Raise(unit); });
                else
                    out.push_back([this, unit] { Rewarded.OnAdLoadFailedEvent.Raise(unit, kNoFill); });
            } else {
                if (fill)
                    out.push_back([this, unit] { Interstitial.OnAdLoadedEvent.Raise(unit); });
                else
                    out.push_back([this, unit] { Interstitial.OnAdLoadFailedEvent.Raise(unit, kNoFill); });
            }
        }
    }
}

// Ends the running video when its time comes; the caller holds the mutex.
void AdNetwork::AdvanceShow(std::vector<std::function<void()>>& out) {
    if (!showing_) return;
    Show& show = *showing_;
    const AdVideoBehaviour& behaviour = BehaviourLocked(show.kind);
    if (behaviour.end == AdVideoEnd::Close) {
        // A video running from 10 to 13 closes at the first step that finds the clock at 11.5 or
        // later, without a reward.
        if (time_ >= show.started + (show.ends - show.started) / 2) {
            Note(std::string(KindName(show.kind)) + " closed half-way by the viewer");
            FinishShow(out);
        }
        return;
    }
    if (time_ < show.ends) return;
    if (show.kind == AdKind::Rewarded && !show.rewarded) {
        show.rewarded = true;
        Note("rewarded " + show.unit + " watched to its end: reward");
        // The reward is queued ahead of the hidden event from FinishShow, so it is delivered
        // first. The unit is copied into the callback because FinishShow resets the show that
        // `show` refers to.
        out.push_back([this, unit = show.unit] { Rewarded.OnAdReceivedRewardEvent.Raise(unit, "hint", 1); });
    }
    FinishShow(out);
}

// Needs a video on show and the mutex held, since it reads `showing_` unchecked. The unit is
// copied before the reset for the callbacks to keep.
void AdNetwork::FinishShow(std::vector<std::function<void()>>& out) {
    const std::string unit = showing_->unit;
    Note(std::string(KindName(showing_->kind)) + " " + unit + " hidden");
    if (showing_->kind == AdKind::Rewarded)
        out.push_back([this, unit] { Rewarded.OnAdHiddenEvent.Raise(unit); });
    else
        out.push_back([this, unit] { Interstitial.OnAdHiddenEvent.Raise(unit); });
    showing_.reset();
}

void AdNetwork::AdvanceLate(float dt) {
    std::vector<std::function<void()>> out;
    AdScreenState state;
    {
        std::lock_guard lock(mutex_);
        // The clock moves first, so whatever falls due within this step is answered in it.
        time_ += dt;
        if (init_requested_ && !initialised_) {
            initialised_ = true;
            Note("initialised");
            // Queued before load and video callbacks, so it is delivered ahead of those from the
            // same step.
            if (on_initialised_) out.push_back(std::move(on_initialised_));
        }
        AnswerLoads(out);
        AdvanceShow(out);
        // Checked after AdvanceShow, so a video that has just ended is left out of the snapshot.
        // The second value is the time remaining: ending at 23 with the clock at 21 gives 2.
        if (showing_)
            state.video = AdScreenState::Video{showing_->kind == AdKind::Rewarded, showing_->ends - time_};
        // Banner and MRec fill separate fields and can appear together. If several placements of
        // one type are shown, the last one visited supplies the unit and position.
        for (const auto& [unit, placement] : placements_) {
            if (!placement.shown) continue;
            const bool top = placement.position == AdBannerPosition::TopCenter;
            (placement.mrec ? state.mrec : state.banner) = true;
            (placement.mrec ? state.mrec_top : state.banner_top) = top;
            (placement.mrec ? state.mrec_unit : state.banner_unit) = unit;
        }
    }
    // The snapshot was taken before these callbacks run, so a video or banner that one of them
    // shows reaches the screen on the next call.
    for (auto& callback : out) Deliver(std::move(callback));
    screen_->Apply(state);
}

}  // namespace hoshi::platform
