#pragma once
#include <string>

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"
#include "platform/web/WebView.h"

namespace hoshi {

// The maker's promotion page in a panel (the prefab "JishaAdsView"): `webobject` frames the
// web view, and the close button ("bg/Button") appears only once the panel has been up for
// `TimeoutSec`, whatever the page is doing. A page that fails still counts as loaded for the
// start-up's wait; the panel stays until it is closed.
class JishaAdsView : public platform::Component {
public:
    platform::WebView* jishaadsview = nullptr;
    platform::SceneObject* webobject = nullptr;
    bool is_load_Complete = false;
    bool isadtime = false;
    float addTime = 0;
    float TimeoutSec = 1;

    static void Describe(platform::TypeBuilder<JishaAdsView>& t);

    // The page: the app server's promotion path with the bundle id, the version and the OS,
    // each value percent-encoded.
    static std::string PageAddress();

    void Start() override;
    void Update() override;

    void Show();
    void Stop();
    // Bound to the close button: stops loading and hides the panel.
    void WebViewClose();

private:
    platform::SceneObject* CloseButton() const;
};

}  // namespace hoshi
