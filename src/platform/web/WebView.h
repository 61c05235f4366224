#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/input/PointerHandler.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Widget.h"

namespace hoshi::platform {

class HtmlPage;
class SceneObject;

// The in-app web view: a widget that loads one page at a time through the run's HttpClient
// and draws it, laid out by litehtml over our renderer and fonts, inside its object's
// rectangle (the widget's size about its pivot: the "frame" of the view). No script runs.
//
// - Only http and https addresses are loaded; anything else is refused with a log line and
//   an error callback. The client's limits (time-outs, body cap) apply; https keeps its
//   certificate checks. Logs show an address without its query string.
// - A reply with status 400 or more, a connection failure, a time-out or a body over the cap
//   ends in `on_page_error`; the view then shows a short error page (never raw bytes).
// - A press and release on a link follows it: in the view, or, with `open_links_in_browser`,
//   through UrlOpener (headless runs only record it). A drag scrolls the page vertically.
//   Taps need a touch area on the object (AttachTo adds a BoxCollider2D when there is none).
// - The page is laid out when it is next drawn, so links are found where they were last
//   drawn: a headless script takes a screenshot (or lets a captured frame pass) before it
//   taps a link.
//
// Every callback runs on the frame thread, inside a frame. A callback may call Load, Stop or
// Hide on the view and may replace or clear itself (a copy is called); the view may not be
// destroyed from inside one.
class WebView : public Widget, public PointerHandler {
public:
    enum class LoadState { Idle, Loading, Finished, Failed };

    // Content fields.
    std::string url;                     // loaded at Start when set
    bool open_links_in_browser = false;  // a tapped link goes to UrlOpener instead of the view
    float font_size = 22;                // the page's base font size, in virtual pixels
    Color background{1, 1, 1, 1};        // under the page (pages may paint their own)

    // Set by the code that owns the view (not content). Each may be left empty.
    std::function<void(const std::string& address)> on_page_started;
    std::function<void(int status, const std::string& address)> on_page_finished;
    // `code` is the HTTP status when the server answered (400 and up), 0 when no reply came
    // (refused scheme, connection refused, time-out, body over the cap); `message` says why,
    // with the address as logs may show it.
    std::function<void(int code, const std::string& message)> on_page_error;
    // Asked by RequestClose (the panel's close button); true, or unset, lets the view close.
    std::function<bool()> on_should_close;

    static void Describe(TypeBuilder<WebView>& t);

    // The web view of `element`: its own WebView when it has one, otherwise one added to it
    // (with a BoxCollider2D for taps when it has no touch area). The view's frame is the
    // element's rectangle, so a panel's layout places the page.
    static WebView& AttachTo(SceneObject& element);

    // Starts loading `address` (abandoning a load in flight): `on_page_started`, then later
    // `on_page_finished` or `on_page_error`. False, with `on_page_error` called at once, when
    // the address is not http or https or there is no HTTP client. Needs an active object.
    bool Load(const std::string& address);
    // Abandons a load in flight: its request is released, no callback follows, the view keeps
    // what it showed before. Nothing happens when nothing is loading.
    void Stop();

    // Shows the view at once (there is no fade or slide); `on_shown`, when given, runs once
    // `duration` seconds of scene time have passed, as a shown-and-settled signal.
    void Show(float duration = 0, std::function<void()> on_shown = {});
    // Hides the view at once: it draws nothing and takes no taps; a load goes on.
    void Hide();
    bool Visible() const { return visible_; }
    // Asks `on_should_close`; when it allows, stops any load, hides the view and returns true.
    bool RequestClose();

    LoadState State() const { return state_; }
    // The address last asked for: the page loading, or the one shown.
    const std::string& Address() const { return address_; }
    // The page's title, when it has one.
    const std::string& Title() const;

    // Vertical scrolling, in virtual pixels from the top of the page; kept within the page.
    float Scroll() const { return scroll_; }
    void ScrollBy(float dy);
    // Height of the laid-out page (0 before its first layout).
    float ContentHeight() const;

    // Follows the link under a point of the virtual screen, as a tap there does; returns the
    // absolute address of the link followed, none when the point holds no link.
    std::optional<std::string> TapAt(Vec2 screen);
    // Where the first link to `href` (as written in the page, or absolute) was last drawn, on
    // the virtual screen (centre and size); none when it is not on screen.
    std::optional<Quad> LinkQuad(std::string_view href) const;

    WebView();
    ~WebView() override;

    // Widget, Component and PointerHandler hooks.
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void Layout(Renderer& renderer) override;
    void Draw(WidgetDraw& draw) override;
    void OnPress(bool down) override;
    void OnDrag(Vec2 delta) override;
    void OnClick() override;

private:
    Routine LoadRoutine(std::string address, unsigned serial);
    void Fail(int code, const std::string& message);
    void ShowPage(std::string html);
    void SetTouchAreas(bool enabled);
    std::optional<Vec2> ScreenToPage(Vec2 screen) const;

    std::unique_ptr<HtmlPage> page_;
    RoutineHandle load_;
    unsigned load_serial_ = 0;  // tells a finished load's routine whether it is still the current one
    LoadState state_ = LoadState::Idle;
    std::string address_;
    float scroll_ = 0;
    bool visible_ = true;
    std::function<void()> on_shown_;
    float shown_wait_ = 0;
    Quad drawn_;              // where the view was last drawn, on the virtual screen
    bool drawn_once_ = false;
    Vec2 press_point_;
    float dragged_ = 0;       // how far the current press has moved
};

}  // namespace hoshi::platform
