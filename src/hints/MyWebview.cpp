/*
 * Connects a scene element's web view to an address. Start gives the view its callbacks, setUrl
 * only stores the address, and CreateWebview loads whatever address is stored at that moment.
 */
#include "hints/MyWebview.h"

#include "hints/WebViewHandle.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"

namespace hoshi {

void MyWebview::Describe(platform::TypeBuilder<MyWebview>& t) {
    t.field("webview", &MyWebview::webview);
    t.field("url", &MyWebview::url);
    t.op("setUrl", &MyWebview::setUrl);
    t.op("CreateWebview", &MyWebview::CreateWebview);
}

void MyWebview::Start() {
    if (!webview) return;
    // Every slot gets a real function, since calling an empty std::function throws.
    WebViewHandle::SetCallbacks(*webview, {[](const std::string&) {}, [](int, const std::string&) {},
                                           [](int, const std::string&) {}, [] { return true; }});
}

void MyWebview::CreateWebview() {
    if (!webview) {
        platform::Debug::LogWarning("MyWebview: " + Object()->Path() + " has no web view set; " +
                                    platform::HttpClient::Printable(url) + " not loaded");
        return;
    }
    WebViewHandle::Load(*webview, url);
    // Logged once the load has been requested; it does not tell whether the load started.
    platform::Debug::Log("webview === " + webview->Name());
}

}  // namespace hoshi
