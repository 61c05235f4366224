#pragma once
#include <functional>
#include <string>

#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class SceneObject;
}

namespace hoshi {

// A hint panel framed for a web page: shown and hidden with its `frame`, with routines its
// owner may hand it for the showing and the hiding, and the rectangle banner kept on while
// it is used. Loading pages is not its job (Init and Reload do nothing). `top` is how far,
// in screen pixels, the panel's position lies below the screen's top edge, measured through
// the UI camera on the first frame, for a page view to be placed under it.
class HintWebView : public platform::Component {
public:
    using RoutineFactory = std::function<platform::Routine()>;

    bool isanswer = true;
    platform::SceneObject* frame = nullptr;
    std::string __url;
    static inline bool IsView = false;
    RoutineFactory show_delegate;
    RoutineFactory hide_delegate;
    bool isinit = false;
    int top = 0;

    static void Describe(platform::TypeBuilder<HintWebView>& t);

    bool IsVisibility() const { return IsView; }
    void IsVisibility(bool visible);

    void Awake() override;
    void Start() override;
    void Show();
    // Runs `hide_delegate` to its end before the frame goes.
    platform::Routine Hide();
    void Init(int) {}
    void Reload(int) {}
};

}  // namespace hoshi
