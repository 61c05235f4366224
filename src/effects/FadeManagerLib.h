#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Signal.h"
#include "core/Singleton.h"
#include "engine/ports/VideoAdsPort.h"
#include "platform/core/Math.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"

namespace hoshi::platform {
class Label;
class SpriteWidget;
class UISprite;
}  // namespace hoshi::platform

namespace hoshi {

// The faded scene load that may show an interstitial on arrival: the screen covers in the
// overlay colour, the next scene loads, and on arrival in a later stage (the arrived scene's
// stage number above 4, not 9; see ArrivalStageNumber) — unless the scene left is one of
// NoInterstitialSceneNames — an available interstitial plays while the cover stays; then the
// cover lifts over one second. A scene with neither a stage frame nor a StageManager has no
// stage number to go by: it gets no interstitial and still uncovers. The scene change never
// waits on the ad. The instance survives scene loads.
//
// The overlay is drawn by the component itself, on a child object in front of the scenes'
// panels and behind the ad network's surfaces, while isFading is set.
class FadeManagerLib : public Singleton<FadeManagerLib> {
public:
    using OnCompleteFadeOutDelegate = std::function<void()>;

    std::string NowScene;
    std::string OldScene;
    // The title, the story ending and the stage select: a player who comes from them chose to
    // play and is not kept waiting.
    std::vector<std::string> NoInterstitialSceneNames{"Title", "Ending", "Select"};
    bool isInterstitial = false;
    bool DebugMode = false;
    float fadeAlpha = 0;
    bool isFading = false;
    platform::Color fadeColor{0, 0, 0, 1};

    static void Describe(platform::TypeBuilder<FadeManagerLib>& t);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    platform::Routine LoadScene(std::string scene, float interval);
    platform::Routine MiniLoadScene(std::string scene, float interval);
    platform::Routine FadeOutImage(platform::SpriteWidget* image, float interval);
    void InterstitialCall();
    void InterstitialHandler(VideoAdsPort& sender, INTERSTITIAL_RESULT result);

    // Callbacks run when FadeOutImage ends; the id removes one again.
    int AddCompleteFadeOutHandler(OnCompleteFadeOutDelegate handler);
    void RemoveCompleteFadeOutHandler(int id);

    // For scene data: a faded load over one second.
    void OpLoadScene(const std::string& scene);

private:
    enum class Arrival { None, Full, Mini };

    static std::optional<int> ArrivalStageNumber();
    void Arrived(const std::string& scene);
    void ArrivedMini();
    platform::Routine ArrivalFade();
    platform::Routine CoverTo(float to, float interval);
    void BuildOverlay();

    Arrival arrival_ = Arrival::None;
    std::string arriving_;
    platform::UISprite* overlay_ = nullptr;
    platform::Label* debug_caption_ = nullptr;
    std::vector<std::pair<int, OnCompleteFadeOutDelegate>> complete_fade_out_;
    int next_handler_id_ = 1;
    Signal<VideoAdsPort&, INTERSTITIAL_RESULT>::Connection interstitial_listener_;
};

}  // namespace hoshi
