#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/input/PointerHandler.h"
#include "platform/ui/Widget.h"

namespace hoshi::platform {

class SceneObject;

// A plain filled rectangle in the widget's colour (the ad network's cover and banners).
class AdSurface : public Widget {
public:
    void Draw(WidgetDraw& draw) override;
};

// The close button of a shown video: a click closes it.
class AdCloseButton : public Component, public PointerHandler {
public:
    void OnClick() override;
};

// A drawn banner: it takes the taps that land on it (nothing behind it gets them) and logs
// each, with the unit shown in it.
class AdPlacementButton : public Component, public PointerHandler {
public:
    std::string unit;
    void OnClick() override;
};

// What the network shows this frame.
struct AdScreenState {
    struct Video {
        bool rewarded = false;
        double seconds_left = 0;
    };
    std::optional<Video> video;
    bool banner = false;  // the bottom banner
    bool banner_top = false;
    std::string banner_unit;
    bool mrec = false;
    bool mrec_top = true;
    std::string mrec_unit;
};

// The ad network's drawing: the objects under "AdNetwork" in the persistent scene, made on
// first need (UI layer, in front of everything the game draws): "Video" covers the screen and
// takes every tap, with "Countdown" and the "Close" button; "Banner" (640 × 100) and
// "Rectangle" (600 × 500) are drawn at their screen edge and take the taps on them. The game's
// layout leaves them room (BannerAnchor). Frame thread only.
class AdScreen {
public:
    static constexpr int kBannerDepth = 9000;
    static constexpr int kVideoDepth = 10000;

    void Apply(const AdScreenState& state);

private:
    SceneObject* Root();

    Ref<SceneObject> root_;
    Ref<SceneObject> video_, countdown_, banner_, rectangle_;
};

}  // namespace hoshi::platform
