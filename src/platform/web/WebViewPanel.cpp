/*
 * Drives a panel around one web view: opening activates the panel's object, then shows the view
 * and loads the page, while closing deactivates the object once the view agrees. The view pointer
 * may be null, and each operation handles that case in its own way.
 */
#include "platform/web/WebViewPanel.h"

#include "platform/device/UrlOpener.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/web/WebAddress.h"
#include "platform/web/WebView.h"

namespace hoshi::platform {

void WebViewPanel::Describe(TypeBuilder<WebViewPanel>& t) {
    t.field("view", &WebViewPanel::view);
    t.op("Open", &WebViewPanel::Open);
    t.op("Close", &WebViewPanel::Close);
    t.op("OpenInBrowser", &WebViewPanel::OpenInBrowser);
}

void WebViewPanel::Open(const std::string& address) {
    if (!view) {
        Debug::LogWarning("WebViewPanel " + Object()->Path() + ": no web view set (field \"view\")");
        return;
    }
    Object()->SetActive(true);
    view->Show();
    view->Load(address);
}

void WebViewPanel::Close() {
    // A refusal from the view leaves the panel active. Without a view there is nothing to ask, so
    // the panel is deactivated at once.
    if (view && !view->RequestClose()) return;
    Debug::Log("WebViewPanel: closed");
    Object()->SetActive(false);
}

void WebViewPanel::OpenInBrowser() {
    if (!view) return;
    const std::string& address = view->Address();
    if (!WebAddress::IsWeb(address)) {
        Debug::LogWarning("WebViewPanel: not opened in the browser (only http and https): '" +
                          HttpClient::Printable(address) + "'");
        return;
    }
    UrlOpener::Open(address);
}

}  // namespace hoshi::platform
