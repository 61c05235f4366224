/*
 * Checks how the hint panel's frame is shown and hidden around optional coroutines, and how a
 * separate holder puts a web view on another object. The panel comes from a small inline scene
 * whose frame field points at its own child. Show runs its delegate and reveals the frame; Hide is
 * a routine that waits for its delegate before the frame goes and the shared IsView flag drops.
 */
#include "hints/HintWebView.h"

#include <gtest/gtest.h>

#include "engine/StageFixture.h"
#include "hints/MyWebview.h"
#include "platform/web/WebView.h"
#include "platform/device/DeviceInfo.h"

namespace hoshi::test {
namespace {

using namespace platform;

class HintWebViewTest : public StageFixture {
protected:
    void SetUp() override {
        Load("Hint", R"({"objects": [
            {"name": "UI Camera", "layer": "UI", "components": [{"type": "Camera", "is_ui": true}]},
            {"name": "UI Root", "layer": "UI", "children": [
              {"name": "HintWeb", "pos": [0, 268], "components": [{"type": "HintWebView", "frame": "@UI Root/HintWeb/Frame"}],
               "children": [{"name": "Frame"}]}]}]})");
        view = Find<HintWebView>("UI Root/HintWeb");
        ASSERT_NE(view, nullptr);
        // IsView is static, so a value left by an earlier test would carry over.
        HintWebView::IsView = false;
    }
    void TearDown() override { DeviceInfo::Reset(); }
    bool FrameShown() { return Path("UI Root/HintWeb/Frame")->ActiveSelf(); }
    HintWebView* view = nullptr;
};

TEST_F(HintWebViewTest, HiddenAtFirstAndPlacedFromTheTop) {
    EXPECT_FALSE(FrameShown());
    Frames(1);
    // 268 above the centre of a 1136-high screen: 568 − 268 = 300 pixels below the top.
    EXPECT_EQ(view->top, 300);
}

TEST_F(HintWebViewTest, ShowAndHideRunTheirRoutinesWithTheBannerOn) {
    int shown = 0;
    bool hidden = false;
    view->show_delegate = [&shown]() -> Routine {
        ++shown;
        co_return;
    };
    // The captures live in the lambda object, not in the coroutine frame, so that object must
    // still exist when the wait ends and hidden is written.
    view->hide_delegate = [&hidden]() -> Routine {
        co_await WaitSeconds{0.5f};
        hidden = true;
    };
    view->Show();
    // The show routine never suspends, so it has finished before any frame runs.
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(HintWebView::IsView);
    EXPECT_TRUE(view->IsVisibility());
    EXPECT_TRUE(FrameShown());
    view->StartRoutine(view->Hide());
    // The frame stays until the hiding routine has ended.
    Frames(10);
    EXPECT_TRUE(FrameShown());
    engine.RunFor(0.6);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(FrameShown());
    EXPECT_FALSE(HintWebView::IsView);
    EXPECT_TRUE(log.Contains("banner RectBannerShow"));
}

TEST_F(HintWebViewTest, WithoutRoutinesShowAndHideAtOnce) {
    view->Show();
    // With no delegate to wait for, Hide completes within StartRoutine and needs no frame.
    view->StartRoutine(view->Hide());
    EXPECT_FALSE(FrameShown());
}

TEST_F(HintWebViewTest, MyWebviewLoadsItsAddressInTheViewItHolds) {
    SceneObject* page = Make("Page");
    auto* holder = Make("Holder")->AddComponent<MyWebview>();
    holder->webview = page;
    holder->setUrl("https://example.invalid/hint");
    Frames(1);
    holder->CreateWebview();
    EXPECT_TRUE(log.Contains("webview === Page"));
    // The view is looked up on the page object, not on the holder.
    auto* view = page->GetComponent<WebView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Address(), "https://example.invalid/hint");
    // The callback must be set and must agree to closing.
    EXPECT_TRUE(view->on_should_close && view->on_should_close());
    holder->webview = nullptr;
    holder->CreateWebview();
    EXPECT_TRUE(log.Contains("MyWebview: Holder has no web view set"));
}

}  // namespace
}  // namespace hoshi::test
