/*
 * Turns one AdScreenState into scene objects: a video cover, a banner and a rectangle, which are
 * kept between calls and switched on or off. Apply has Root build the whole tree on first need,
 * then writes texts, positions and active flags through the stored references. Taps travel the
 * other way: the close button calls the current AdNetwork, while a placement only logs its unit.
 */
#include "platform/ads/AdScreen.h"

#include <cmath>

#include "platform/ads/AdNetwork.h"
#include "platform/frame/Engine.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/space/BoxCollider2D.h"
#include "platform/space/Camera.h"
#include "platform/ui/Label.h"

namespace hoshi::platform {
namespace {

constexpr Vec2 kBannerSize{640, 100};
constexpr Vec2 kRectangleSize{600, 500};

SceneObject* Make(SceneObject* parent, const std::string& name, Vec2 size, Vec3 position) {
    SceneObject* object = Engine::Current().Scenes().CreateObject(name, parent);
    object->size = size;
    object->position = position;
    return object;
}

AdSurface* Surface(SceneObject* object, Color color, int depth) {
    auto* surface = object->AddComponent<AdSurface>();
    surface->color = color;
    surface->depth = depth;
    return surface;
}

Label* Text(SceneObject* object, const std::string& text, float size, int depth) {
    auto* label = object->AddComponent<Label>();
    label->text = text;
    label->font_size = size;
    label->align = TextAlign::Center;
    label->depth = depth;
    return label;
}

// A placement: a coloured strip with its caption, in front of the game and taking its taps,
// as a phone's banner view does.
SceneObject* MakePlacement(SceneObject* root, const std::string& name, Vec2 size, const std::string& caption) {
    SceneObject* object = Make(root, name, size, {});
    Surface(object, {0.93f, 0.86f, 0.55f, 1}, AdScreen::kBannerDepth);
    object->AddComponent<BoxCollider2D>();
    object->AddComponent<AdPlacementButton>();
    SceneObject* text = Make(object, "Caption", size, {});
    // One depth above the strip, so that the caption is drawn over it.
    Text(text, caption, 26, AdScreen::kBannerDepth + 1)->color = {0.25f, 0.2f, 0.1f, 1};
    object->SetActive(false);
    return object;
}

// Positions count from the screen's centre, with y upwards. A strip 100 high gets its centre 50
// inside the chosen edge and so sits flush with it.
void Place(SceneObject* object, bool top, Vec2 size) {
    const float half = kVirtualScreenSize.y / 2;
    object->position = {0, top ? half - size.y / 2 : -half + size.y / 2, 0};
}

// Calls SetActive only on a real change, so Apply can repeat the same state without switching
// anything.
void SetShown(SceneObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

// Expects an object built by MakePlacement, since the button component is used without a check.
// Position and unit are set before the object is shown, so it appears in the right place and a tap
// logs the right unit.
void ApplyPlacement(SceneObject* object, bool shown, bool top, const std::string& unit, Vec2 size) {
    if (!object) return;
    Place(object, top, size);
    object->GetComponent<AdPlacementButton>()->unit = unit;
    SetShown(object, shown);
}

}  // namespace

void AdSurface::Draw(WidgetDraw& draw) { draw.renderer.FillRect(draw.quad, draw.color); }

void AdCloseButton::OnClick() {
    if (AdNetwork* network = AdNetwork::Current()) network->CloseVideo();
}

void AdPlacementButton::OnClick() { Debug::Log("ad network: banner " + unit + " tapped"); }

// Returns the existing tree, or builds it and replaces every stored reference. Null when no engine
// is running, in which case Apply draws nothing.
SceneObject* AdScreen::Root() {
    if (SceneObject* root = root_.Get()) return root;
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    SceneObject* root = engine->Scenes().CreateObject("AdNetwork");
    engine->Scenes().DontDestroyOnLoad(root);
    root->SetLayer("UI");
    root_ = root;

    SceneObject* video = Make(root, "Video", kVirtualScreenSize, {});
    Surface(video, {0.08f, 0.08f, 0.12f, 1}, kVideoDepth);
    video->AddComponent<BoxCollider2D>();
    Text(Make(video, "Title", {600, 60}, {0, 120, 0}), "広告", 40, kVideoDepth + 1);
    SceneObject* countdown = Make(video, "Countdown", {600, 60}, {0, 20, 0});
    Text(countdown, "", 30, kVideoDepth + 1);
    // The centre lies 60 in from the right and top edges; half of 88 is 44, which leaves a margin
    // of 16.
    SceneObject* close = Make(video, "Close", {88, 88}, {kVirtualScreenSize.x / 2 - 60, kVirtualScreenSize.y / 2 - 60, 0});
    // Above the cover and its texts, with the mark one step higher still.
    Surface(close, {0.9f, 0.9f, 0.9f, 1}, kVideoDepth + 2);
    close->AddComponent<BoxCollider2D>();
    close->AddComponent<AdCloseButton>();
    Text(Make(close, "Mark", {88, 88}, {}), "×", 56, kVideoDepth + 3)->color = {0.1f, 0.1f, 0.1f, 1};
    video->SetActive(false);
    video_ = video;
    countdown_ = countdown;

    banner_ = MakePlacement(root, "Banner", kBannerSize, "広告バナー");
    rectangle_ = MakePlacement(root, "Rectangle", kRectangleSize, "レクタングル広告");
    return root;
}

void AdScreen::Apply(const AdScreenState& state) {
    const bool anything = state.video || state.banner || state.mrec;
    // A run that never shows an advert never builds the tree. Once it exists, an empty state must
    // still go on, to hide what was shown before.
    if (!anything && !root_.Get()) return;
    SceneObject* root = Root();
    if (!root) return;
    // Kept in front of the UI camera, wherever the scene puts it.
    root->position = Camera::UIView().ScreenToWorld({0, 0});

    SetShown(video_.Get(), state.video.has_value());
    if (state.video) {
        // Found by name, so it must match the name given in Root.
        if (SceneObject* title = video_.Get() ? video_.Get()->Child("Title") : nullptr)
            title->GetComponent<Label>()->text = state.video->rewarded ? "リワード広告" : "インタースティシャル広告";
        if (Label* label = countdown_.Get() ? countdown_.Get()->GetComponent<Label>() : nullptr) {
            // Rounded up, so 4.2 seconds left reads 5 and 0.3 still reads 1; the closing hint
            // appears only when the countdown has reached 0.
            const int left = static_cast<int>(std::ceil(state.video->seconds_left));
            label->text = left > 0 ? "あと " + std::to_string(left) + " 秒" : "× で閉じる";
        }
    }
    ApplyPlacement(banner_.Get(), state.banner, state.banner_top, state.banner_unit, kBannerSize);
    ApplyPlacement(rectangle_.Get(), state.mrec, state.mrec_top, state.mrec_unit, kRectangleSize);
}

}  // namespace hoshi::platform
