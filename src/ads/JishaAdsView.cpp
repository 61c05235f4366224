/*
 * Start attaches a web view to webobject, hooks up its callbacks, begins the load and shows it;
 * the callbacks set is_load_Complete, which JishaAds polls. Update separately times the close
 * button, so a slow page can't keep the player from closing the panel.
 */
#include "ads/JishaAdsView.h"

#include "engine/frame/Constans.h"
#include "engine/frame/Shown.h"
#include "net/MainController.h"
#include "platform/core/Time.h"
#include "platform/http/HttpForm.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"

namespace hoshi {

using platform::Debug;

namespace {

constexpr float kShowSeconds = 0.4f;

}  // namespace

void JishaAdsView::Describe(platform::TypeBuilder<JishaAdsView>& t) {
    t.field("webobject", &JishaAdsView::webobject);
    t.field("TimeoutSec", &JishaAdsView::TimeoutSec);
    t.op("Show", &JishaAdsView::Show);
    t.op("Stop", &JishaAdsView::Stop);
    t.op("WebViewClose", &JishaAdsView::WebViewClose);
}

std::string JishaAdsView::PageAddress() {
    // The values go through HttpForm so that an & or = inside one can't split the query.
    return Constans::AppServer() + Constans::OwnAdsPath + "?" +
           platform::HttpForm()
               .Add("appid", MainController::BUNDLE())
               .Add("version", MainController::VERSION)
               .Add("os", "Android")
               .Encode();
}

platform::SceneObject* JishaAdsView::CloseButton() const {
    platform::SceneObject* bg = Object()->Child("bg");
    return bg ? bg->Child("Button") : nullptr;
}

void JishaAdsView::Start() {
    is_load_Complete = false;
    Debug::Log("JishaAdsViewロード");
    if (!webobject) {
        Debug::LogWarning("JishaAdsView: no webobject on " + Object()->Path() + "; no page is loaded");
        // No page will ever report back, so the wait in JishaAds is released here.
        is_load_Complete = true;
        return;
    }
    jishaadsview = &platform::WebView::AttachTo(*webobject);
    // Both callbacks are set before Load, so an outcome reported straight away isn't missed.
    jishaadsview->on_page_finished = [this](int, const std::string&) {
        Debug::Log("HTMLロード正常終了");
        jishaadsview->on_page_finished = nullptr;
        is_load_Complete = true;
    };
    jishaadsview->on_page_error = [this](int code, const std::string& message) {
        Debug::Log(std::to_string(code) + " " + message);
        Debug::Log("インターネット接続がない" + std::to_string(code));
        is_load_Complete = true;
    };
    // The page's links lead to the stores and other games: the system browser opens them.
    jishaadsview->open_links_in_browser = true;
    jishaadsview->Load(PageAddress());
    Show();
}

void JishaAdsView::Update() {
    // Latches after the first time the limit is reached, so the button is switched on once and not
    // again every frame.
    if (isadtime) return;
    addTime += platform::Time::deltaTime;
    if (addTime < TimeoutSec) return;
    isadtime = true;
    SetShown(CloseButton(), true);
    Debug::Log("webview　クローズボタン有効化します。");
}

void JishaAdsView::Show() {
    // The view is null until Start has attached it, and stays null without a webobject; Show and
    // Stop are registered operations that may be called in either state.
    if (jishaadsview) jishaadsview->Show(kShowSeconds);
}

void JishaAdsView::Stop() {
    if (jishaadsview) jishaadsview->Stop();
}

void JishaAdsView::WebViewClose() {
    // The load is stopped while the panel is still active. The panel is then hidden, not
    // destroyed, so references to this view stay valid.
    Stop();
    Object()->SetActive(false);
}

}  // namespace hoshi
