#include "hints/HintWebView.h"

#include <cmath>

#include "engine/frame/Shown.h"
#include "engine/ports/AdBannerPort.h"
#include "platform/device/DeviceInfo.h"
#include "platform/render/Renderer.h"
#include "platform/space/Camera.h"

namespace hoshi {

void HintWebView::Describe(platform::TypeBuilder<HintWebView>& t) {
    t.field("isanswer", &HintWebView::isanswer);
    t.field("frame", &HintWebView::frame);
    t.op("Show", &HintWebView::Show);
    t.op("Hide", &HintWebView::Hide);
}

void HintWebView::IsVisibility(bool visible) {
    IsView = visible;
    SetShown(frame, visible);
}

void HintWebView::Awake() { SetShown(frame, false); }

void HintWebView::Start() {
    // Screen pixels from the bottom edge, as the device measures them: the virtual screen
    // has its origin at the centre.
    const platform::Vec2 on_screen = platform::Camera::UIView().WorldToScreen(Object()->WorldPosition());
    const float pixels_per_unit = static_cast<float>(platform::DeviceInfo::ScreenHeight()) / platform::kVirtualScreenSize.y;
    const float from_bottom = (on_screen.y + platform::kVirtualScreenSize.y / 2) * pixels_per_unit;
    top = static_cast<int>(std::ceil(platform::DeviceInfo::ScreenHeight() - from_bottom));
}

void HintWebView::Show() {
    IsVisibility(true);
    AdBannerPort::Current().RectBannerShow();
    if (show_delegate) StartRoutine(show_delegate());
}

platform::Routine HintWebView::Hide() {
    // The banner stays on through the hiding: the panel it frames is still on screen.
    AdBannerPort::Current().RectBannerShow();
    if (hide_delegate) co_await hide_delegate();
    IsVisibility(false);
}

}  // namespace hoshi
