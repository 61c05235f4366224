#include "effects/FadeManagerLib.h"

#include <algorithm>

#include "effects/FadeProgress.h"
#include "engine/frame/GameEngine.h"
#include "engine/frame/StageManager.h"
#include "engine/ports/AdBannerPort.h"
#include "platform/core/Time.h"
#include "platform/frame/FrameQueue.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/SpriteWidget.h"
#include "platform/ui/UISprite.h"

namespace hoshi {

using platform::Debug;
using platform::NextFrame;
using platform::Routine;
using platform::Time;

namespace {
// In front of every panel the scenes author, behind the ad network's banners and videos: an
// advert is drawn over the app, as on a phone, so the interstitial the cover waits for is seen.
constexpr int kOverlayDepth = 8500;
}  // namespace

void FadeManagerLib::Describe(platform::TypeBuilder<FadeManagerLib>& t) {
    t.field("NoInterstitialSceneNames", &FadeManagerLib::NoInterstitialSceneNames);
    t.field("DebugMode", &FadeManagerLib::DebugMode);
    t.field("fadeColor", &FadeManagerLib::fadeColor);
    t.op("LoadScene", &FadeManagerLib::OpLoadScene);
}

void FadeManagerLib::Awake() {
    if (!CheckInstance()) return;
    BuildOverlay();
    platform::Engine::Current().Scenes().OnSceneLoaded(this, [this](const std::string& scene, platform::LoadMode) {
        if (arrival_ == Arrival::None || scene != arriving_) return;
        const Arrival arrival = arrival_;
        arrival_ = Arrival::None;
        if (arrival == Arrival::Full)
            Arrived(scene);
        else
            ArrivedMini();
    });
}

void FadeManagerLib::Start() {
    if (Existing() == this) platform::Engine::Current().Scenes().DontDestroyOnLoad(Object());
}

void FadeManagerLib::BuildOverlay() {
    auto& scenes = platform::Engine::Current().Scenes();
    Object()->SetLayer("UI");
    platform::SceneObject* cover = scenes.CreateObject("Overlay", Object());
    cover->size = {640, 1136};
    overlay_ = cover->AddComponent<platform::UISprite>();
    overlay_->sprite_name = "white";
    overlay_->depth = kOverlayDepth;
    for (platform::AnchorEdge* edge : {&overlay_->left_anchor, &overlay_->right_anchor, &overlay_->bottom_anchor})
        edge->target = platform::AnchorTarget::Screen;
    cover->SetActive(false);

    platform::SceneObject* caption = scenes.CreateObject("DebugCaption", Object());
    caption->position = {0, 520, 0};
    caption->size = {600, 40};
    debug_caption_ = caption->AddComponent<platform::Label>();
    debug_caption_->depth = kOverlayDepth + 1;
    debug_caption_->align = platform::TextAlign::Center;
    caption->SetActive(false);
}

// The overlay follows the fade after every routine step of the frame, so what is drawn is
// this frame's cover.
void FadeManagerLib::LateUpdate() {
    if (overlay_) {
        overlay_->Object()->SetActive(isFading);
        overlay_->color = {fadeColor.r, fadeColor.g, fadeColor.b, fadeAlpha};
    }
    if (debug_caption_) {
        const bool shown = DebugMode && !isFading;
        debug_caption_->Object()->SetActive(shown);
        if (shown) debug_caption_->text = "Current Scene : " + platform::Engine::Current().Scenes().ActiveSceneName();
    }
}

Routine FadeManagerLib::CoverTo(float to, float interval) {
    for (float t = 0; interval > 0 && t <= interval;) {
        const float p = FadeProgress(t, interval);
        fadeAlpha = to > 0 ? p : 1 - p;
        t += Time::deltaTime;
        co_await NextFrame{};
    }
    fadeAlpha = to;
}

Routine FadeManagerLib::LoadScene(std::string scene, float interval) {
    auto& scenes = platform::Engine::Current().Scenes();
    OldScene = scenes.ActiveSceneName();
    isInterstitial = std::find(NoInterstitialSceneNames.begin(), NoInterstitialSceneNames.end(), OldScene) ==
                     NoInterstitialSceneNames.end();
    isFading = true;
    co_await CoverTo(1, interval);
    arrival_ = Arrival::Full;
    arriving_ = scene;
    scenes.LoadScene(scene);
    AdBannerPort::Current().BannerHide();
}

// The stage number is that of the scene arrived in: its frame's, which the frame takes from
// the scene's name as it is created. A StageManager keeps the number of the first scene that
// placed one for the whole process (later copies remove themselves), so it is read only in a
// scene without a frame.
std::optional<int> FadeManagerLib::ArrivalStageNumber() {
    auto& scenes = platform::Engine::Current().Scenes();
    if (scenes.FindComponent<GameEngine>()) return GameEngine::StageNum();
    if (auto* stage = scenes.FindComponent<StageManager>()) return stage->stageno;
    return std::nullopt;
}

void FadeManagerLib::Arrived(const std::string& scene) {
    NowScene = scene;
    const std::optional<int> stageno = ArrivalStageNumber();
    const bool later_stage = stageno && *stageno > 4 && *stageno != 9;
    if (later_stage && isInterstitial)
        InterstitialCall();
    else
        StartRoutine(ArrivalFade());
}

// Subscribed before the show: a result reported at once would otherwise be missed and the
// cover would never lift. The result may come on another thread; the work goes to the frame.
void FadeManagerLib::InterstitialCall() {
    VideoAdsPort& ads = VideoAdsPort::Current();
    if (!ads.isAvailable_Interstitial()) {
        StartRoutine(ArrivalFade());
        return;
    }
    interstitial_listener_ = ads.onInterstitialHandler.Add(
        [self = platform::Ref<FadeManagerLib>(this)](VideoAdsPort& sender, INTERSTITIAL_RESULT result) {
            platform::PostToFrame([self, sender = &sender, result] {
                if (FadeManagerLib* lib = self.Get()) lib->InterstitialHandler(*sender, result);
            });
        });
    ads.InterstitialShow();
}

void FadeManagerLib::InterstitialHandler(VideoAdsPort& /*sender*/, INTERSTITIAL_RESULT result) {
    interstitial_listener_.Reset();
    if (result != INTERSTITIAL_RESULT::CLOSE && result != INTERSTITIAL_RESULT::FAILED) return;
    isInterstitial = false;
    StartRoutine(ArrivalFade());
}

// Always one second, whatever the interval of the load.
Routine FadeManagerLib::ArrivalFade() {
    co_await CoverTo(0, 1);
    isFading = false;
}

Routine FadeManagerLib::MiniLoadScene(std::string scene, float interval) {
    fadeColor = {1, 1, 1, 1};
    isFading = true;
    co_await CoverTo(1, interval);
    arrival_ = Arrival::Mini;
    arriving_ = scene;
    platform::Engine::Current().Scenes().LoadScene(scene);
    co_await CoverTo(0, interval);
    isFading = false;
    fadeColor = {0, 0, 0, 1};
}

// The new scene's screen rises into place from below.
void FadeManagerLib::ArrivedMini() {
    auto& scenes = platform::Engine::Current().Scenes();
    platform::SceneObject* ui = scenes.Find("UI");
    platform::SceneObject* screen = ui ? ui->Child("Screen") : nullptr;
    if (!screen) {
        Debug::Log("FadeManagerLib: 読み込んだシーンに UI/Screen がないので、画面は動かさない");
        return;
    }
    screen->position = {0, -1000, 0};
    auto* rise = screen->GetComponent<platform::TweenPosition>();
    if (!rise) rise = screen->AddComponent<platform::TweenPosition>();
    rise->from = {0, -1000, 0};
    rise->to = {0, 0, 10};
    rise->duration = 1;
    rise->style = platform::TweenStyle::Once;
    rise->ResetToBeginning();
    rise->PlayForward();
    rise->SetEnabled(true);
}

// The picture may belong to a scene that goes before the fade ends: it is held weakly.
Routine FadeManagerLib::FadeOutImage(platform::SpriteWidget* picture, float interval) {
    const platform::Ref<platform::SpriteWidget> image(picture);
    isFading = true;
    for (float t = 0; interval > 0 && t <= interval;) {
        if (image) image->color.a = 1 - FadeProgress(t, interval);
        t += Time::deltaTime;
        co_await NextFrame{};
    }
    if (image) image->color.a = 0;
    isFading = false;
    const auto handlers = complete_fade_out_;
    for (const auto& [id, handler] : handlers) handler();
}

int FadeManagerLib::AddCompleteFadeOutHandler(OnCompleteFadeOutDelegate handler) {
    complete_fade_out_.emplace_back(next_handler_id_, std::move(handler));
    return next_handler_id_++;
}

void FadeManagerLib::RemoveCompleteFadeOutHandler(int id) {
    std::erase_if(complete_fade_out_, [id](const auto& entry) { return entry.first == id; });
}

void FadeManagerLib::OpLoadScene(const std::string& scene) { StartRoutine(LoadScene(scene, 1)); }

}  // namespace hoshi
