/*
 * Forwards callbacks and addresses to the web view attached to a scene element, looking the view
 * up on each call and keeping nothing itself.
 */
#include "hints/WebViewHandle.h"

#include "platform/scene/SceneObject.h"
#include "platform/web/WebView.h"

namespace hoshi {

// Replaces all four callbacks together, so a slot left empty clears the earlier one.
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

}  // namespace hoshi
