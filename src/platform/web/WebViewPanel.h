#pragma once
#include <string>

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {

class WebView;

// The root of the prefab "WebViewPanel" (content/prefabs/WebViewPanel.json): a frame drawn
// over the scene with a bar holding 「× 閉じる」 and 「ブラウザで開く」 and, below it, the
// WebView "Page" filling the rest of the panel's rectangle. A scene places the prefab, sizes
// its root (the page follows through its anchors) and calls Open, or sets the page's `url`.
//
// Close asks the view's `on_should_close`, then stops the load and deactivates the panel's
// root. OpenInBrowser hands the address shown to UrlOpener when it is http or https (others
// are refused with a log line).
class WebViewPanel : public Component {
public:
    WebView* view = nullptr;  // "@/Page#WebView" in the prefab

    static void Describe(TypeBuilder<WebViewPanel>& t);

    // Activates the panel and loads `address` in its view.
    void Open(const std::string& address);
    void Close();
    void OpenInBrowser();
};

}  // namespace hoshi::platform
