#pragma once
#include <functional>
#include <string>

namespace hoshi::platform {
class SceneObject;
}

namespace hoshi {

// The game's way to the engine's in-app web view (platform/web/WebView): the view is reached
// through the scene element that holds it (made there on first use), so scene data names an
// object, never the view's type.
class WebViewHandle {
public:
    struct Callbacks {
        std::function<void(const std::string& address)> page_started;
        std::function<void(int status, const std::string& address)> page_finished;
        std::function<void(int code, const std::string& message)> page_error;
        std::function<bool()> should_close;
    };

    static void SetCallbacks(platform::SceneObject& element, Callbacks callbacks);
    // Starts loading `address` in the element's view; false when it cannot start.
    static bool Load(platform::SceneObject& element, const std::string& address);
};

}  // namespace hoshi
