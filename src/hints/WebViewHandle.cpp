#include "hints/WebViewHandle.h"

#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"

// The engine's web view is built beside the game; until it is part of the tree, the calls
// below only log.
#if __has_include("platform/web/WebView.h")
#include "platform/web/WebView.h"
#define HOSHI_HAS_WEB_VIEW 1
#endif

namespace hoshi {

#ifdef HOSHI_HAS_WEB_VIEW

bool WebViewHandle::Available() { return true; }

void WebViewHandle::SetCallbacks(platform::SceneObject& element, Callbacks callbacks) {
    platform::WebView& view = platform::WebView::AttachTo(element);
    view.on_page_started = std::move(callbacks.page_started);
    view.on_page_finished = std::move(callbacks.page_finished);
    view.on_page_error = std::move(callbacks.page_error);
    view.on_should_close = std::move(callbacks.should_close);
}

bool WebViewHandle::Load(platform::SceneObject& element, const std::string& address) {
    return platform::WebView::AttachTo(element).Load(address);
}

#else

bool WebViewHandle::Available() { return false; }

void WebViewHandle::SetCallbacks(platform::SceneObject&, Callbacks) {}

bool WebViewHandle::Load(platform::SceneObject& element, const std::string&) {
    platform::Debug::LogWarning("WebViewHandle: this build has no in-app web view; " + element.Path() +
                                " loads nothing");
    return false;
}

#endif

}  // namespace hoshi
