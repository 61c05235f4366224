#pragma once
#include <string>

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class WebViewPanel;
}  // namespace hoshi::platform

namespace hoshi {

// The web view demo's glue: opens the page named by the setting "webview_demo.url" in
// `panel` when the scene starts, and again through `OpenPage` (the scene's 「ページを開く」).
// The setting is an ordinary one, so HOSHI_SETTING_WEBVIEW_DEMO__URL or a --settings file
// points the demo at a local server.
class WebViewDemo : public platform::Component {
public:
    static constexpr const char* kUrlSetting = "webview_demo.url";

    platform::WebViewPanel* panel = nullptr;

    static void Describe(platform::TypeBuilder<WebViewDemo>& t);

    void Start() override;
    void OpenPage();
};

}  // namespace hoshi
