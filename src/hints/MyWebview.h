#pragma once
#include <string>

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class SceneObject;
}

namespace hoshi {

// Holds an in-app web view (the scene element `webview`, whose view it drives) and loads
// `url` in it on request. Its page callbacks do nothing; the view may always close.
class MyWebview : public platform::Component {
public:
    platform::SceneObject* webview = nullptr;
    std::string url;

    static void Describe(platform::TypeBuilder<MyWebview>& t);

    void Start() override;
    void setUrl(const std::string& address) { url = address; }
    void CreateWebview();
    void serRectTransform(platform::SceneObject*) {}
};

}  // namespace hoshi
