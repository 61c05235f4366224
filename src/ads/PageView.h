#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi {

// The in-app web view as the promotion panel uses it: load an address, stop, show, and the
// page-finished and page-error callbacks. PageView::AttachTo gives the view of an element,
// framed by the element's rectangle.
//
// The engine's own web view (platform/web/WebView, rendering the page) is built beside this
// on another branch; until it is in the tree, AttachTo gives the stand-in below, which loads
// the page through the HTTP client, reports like the real view and shows only the page's
// address in a label on the element. Replacing AttachTo's body with an adapter over
// WebView::AttachTo is the one change the promotion panel needs.
class PageView {
public:
    virtual ~PageView() = default;

    // Loads through the run's HTTP client; false (with on_error called) when it cannot start.
    virtual bool Load(const std::string& address) = 0;
    virtual void Stop() = 0;
    // Shows the view (no fade) after `duration` seconds of its appearing.
    virtual void Show(float duration) = 0;

    std::function<void()> on_finished;
    // `code` is the HTTP status (400 and up) or 0 when no reply came; `message` says why.
    std::function<void(int code, const std::string& message)> on_error;

    static PageView& AttachTo(platform::SceneObject& element);
};

// The stand-in view until the engine's web view joins the tree.
class PageViewStandIn : public platform::Component, public PageView {
public:
    bool Load(const std::string& address) override;
    void Stop() override;
    void Show(float duration) override;

private:
    platform::Routine Fetch(std::string address);
    platform::RoutineHandle load_;
};

}  // namespace hoshi
