/*
 * Shows the page named by a setting in the bound web view panel. Start and the scene operation
 * share OpenPage, which reads the setting again on each call.
 */
#include "app/demo/WebViewDemo.h"

#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/settings/Settings.h"
#include "platform/web/WebViewPanel.h"

namespace hoshi {

void WebViewDemo::Describe(platform::TypeBuilder<WebViewDemo>& t) {
    t.field("panel", &WebViewDemo::panel);
    t.op("OpenPage", &WebViewDemo::OpenPage);
}

void WebViewDemo::Start() { OpenPage(); }

void WebViewDemo::OpenPage() {
    // An unbound panel is logged with the object's path and nothing opens.
    if (!panel) {
        platform::Debug::LogWarning("WebViewDemo " + Object()->Path() + ": no panel set (field \"panel\")");
        return;
    }
    panel->Open(platform::Settings::GetString(kUrlSetting));
}

}  // namespace hoshi
