/*
 * Loads one page at a time, shows it or an error page in its place, and turns presses into
 * scrolling or followed links. Load checks the address and starts LoadRoutine, which ends in
 * ShowPage or Fail; both outcomes replace the page and reset the scroll. The new page is parsed
 * only at the next Layout, and Draw then records the rectangle that ScreenToPage and LinkQuad rely
 * on, so neither finds anything before a first Draw. State changes come before the callbacks,
 * because a callback may start another load.
 */
#include "platform/web/WebView.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/Time.h"
#include "platform/device/UrlOpener.h"
#include "platform/http/HttpClient.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/space/BoxCollider2D.h"
#include "platform/web/HtmlPage.h"
#include "platform/web/WebAddress.h"

namespace hoshi::platform {
namespace {

// A press that moves further than this (virtual pixels, summed) is a scroll, not a tap.
constexpr float kTapSlop = 12;

// Works on one character at a time, so the & of an entity just added is not escaped again.
std::string EscapeHtml(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string ErrorPage(std::string_view message) {
    return "<html><body style=\"margin:24px\"><h3>ページを表示できません</h3><p>" + EscapeHtml(message) +
           "</p></body></html>";
}

}  // namespace

// Defined here, where HtmlPage is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete the page.
WebView::WebView() = default;
WebView::~WebView() = default;

void WebView::Describe(TypeBuilder<WebView>& t) {
    t.base<Widget>();
    t.field("url", &WebView::url);
    t.field("open_links_in_browser", &WebView::open_links_in_browser);
    t.field("font_size", &WebView::font_size);
    t.field("background", &WebView::background);
    t.op("Load", &WebView::Load);
    t.op("Stop", &WebView::Stop);
    t.op("Hide", &WebView::Hide);
    t.op("RequestClose", &WebView::RequestClose);
}

// An element that already has a view is returned untouched; a collider is added only together with
// a new view.
WebView& WebView::AttachTo(SceneObject& element) {
    if (auto* view = element.GetComponent<WebView>()) return *view;
    auto* view = element.AddComponent<WebView>();
    if (!element.GetComponent<BoxCollider2D>()) element.AddComponent<BoxCollider2D>();
    return *view;
}

bool WebView::Load(const std::string& address) {
    Stop();
    // Set before the checks, so that a refused address is also what Address() reports and what the
    // error page is built with.
    address_ = address;
    if (!WebAddress::IsWeb(address)) {
        Fail(0, "only http and https addresses are loaded, not '" + HttpClient::Printable(address) + "'");
        return false;
    }
    if (!HttpClient::Current()) {
        Fail(0, "cannot load '" + HttpClient::Printable(address) + "': this run has no HTTP client");
        return false;
    }
    if (!Object() || !Object()->ActiveInHierarchy()) {
        Fail(0, "cannot load '" + HttpClient::Printable(address) + "': the web view's object " +
                    (Object() ? Object()->Path() : std::string("(none)")) + " is not active");
        return false;
    }
    // Loading is set before the callback, so a Stop called from on_page_started takes effect and
    // is noticed below.
    state_ = LoadState::Loading;
    Debug::Log("WebView: loading " + HttpClient::Printable(address));
    if (auto started = on_page_started) started(address);
    if (state_ != LoadState::Loading || address_ != address) return true;  // the callback moved on
    // The first step runs here: a request refused at once completes before this returns.
    const unsigned serial = ++load_serial_;
    RoutineHandle handle = StartRoutine(LoadRoutine(address, serial));
    // The routine may already have ended and its callback begun another load. If load 1 fails at
    // once and on_page_error calls Load, the serial is 2 by now, and storing this handle would
    // overwrite that of load 2.
    if (serial == load_serial_ && state_ == LoadState::Loading) load_ = handle;
    return true;
}

// The address is taken by value because the coroutine outlives the call to Load; a reference could
// dangle after the first suspension.
Routine WebView::LoadRoutine(std::string address, unsigned serial) {
    std::shared_ptr<HttpRequest> request = HttpClient::Current()->Get(address, {{"Accept", "text/html"}});
    co_await request;
    // Done: a callback below may start the next load, which must not stop this routine.
    if (serial == load_serial_) load_ = {};
    if (!request->Error().empty()) {
        // An error without a status of 400 or more, such as a body over the cap in a 200 reply, is
        // reported as code 0.
        Fail(request->Status() >= 400 ? request->Status() : 0,
             "cannot load '" + HttpClient::Printable(address) + "': " + request->Error());
        co_return;
    }
    // Checked before the page is kept, since a stack overflow is not an exception and the catch in
    // Layout could not handle it.
    if (const std::size_t depth = HtmlPage::Depth(request->Body()); depth > HtmlPage::kMaxDepth) {
        Fail(0, "cannot show '" + HttpClient::Printable(address) + "': its elements nest " + std::to_string(depth) +
                    " deep, more than the " + std::to_string(HtmlPage::kMaxDepth) + " the web view lays out");
        co_return;
    }
    ShowPage(request->Body());
    // Finished means received, not laid out: Layout may still fail on this page, and on_page_error
    // then follows on_page_finished.
    state_ = LoadState::Finished;
    Debug::Log("WebView: loaded " + HttpClient::Printable(address) + " (" + std::to_string(request->Body().size()) +
               " bytes)");
    if (auto finished = on_page_finished) finished(request->Status(), address);
}

void WebView::Stop() {
    if (state_ != LoadState::Loading) return;
    state_ = page_ ? LoadState::Finished : LoadState::Idle;
    // The handle is empty when Stop is called from on_page_started, as the routine has not begun
    // yet.
    if (load_) StopRoutine(load_);
    load_ = {};
    Debug::Log("WebView: stopped loading " + HttpClient::Printable(address_));
}

// The callback comes last, so a Load called from it is not overwritten by the error page or the
// Failed state.
void WebView::Fail(int code, const std::string& message) {
    state_ = LoadState::Failed;
    Debug::LogWarning("WebView: " + message);
    ShowPage(ErrorPage(message));
    if (auto error = on_page_error) error(code, message);
}

// The font size is read here, so a change to the field shows only from the next page on.
void WebView::ShowPage(std::string html) {
    page_ = std::make_unique<HtmlPage>(std::move(html), address_, font_size);
    scroll_ = 0;
}

void WebView::Show(float duration, std::function<void()> on_shown) {
    visible_ = true;
    SetTouchAreas(true);
    on_shown_ = std::move(on_shown);
    shown_wait_ = duration;
    // The exchange empties the member before the call, so a callback that calls Show again does
    // not have its new callback wiped.
    if (on_shown_ && shown_wait_ <= 0) std::exchange(on_shown_, {})();
}

void WebView::Hide() {
    visible_ = false;
    SetTouchAreas(false);
    // A callback still waiting is dropped and does not run.
    on_shown_ = {};
}

void WebView::SetTouchAreas(bool enabled) {
    if (!Object()) return;
    for (BoxCollider2D* area : Object()->GetComponents<BoxCollider2D>()) area->SetEnabled(enabled);
}

// The question comes first, so a refusal leaves the load and the view as they were.
bool WebView::RequestClose() {
    if (auto should_close = on_should_close; should_close && !should_close()) return false;
    Stop();
    Hide();
    return true;
}

const std::string& WebView::Title() const {
    static const std::string kNone;
    return page_ ? page_->Title() : kNone;
}

// With a page of 1000 and a view of 400 the limit is 600. A page shorter than the view gives 0
// through max, as clamp needs an upper bound not below the lower.
void WebView::ScrollBy(float dy) {
    const float most = std::max(0.0f, ContentHeight() - Size().y);
    scroll_ = std::clamp(scroll_ + dy, 0.0f, most);
}

float WebView::ContentHeight() const { return page_ && page_->LaidOut() ? page_->Height() : 0; }

// Flips y from up to down and adds the scroll. With the view centred at (100, 300), size (200,
// 400) and scroll 50, the screen point (30, 480) is (30, 20) in the view and (30, 70) on the page.
std::optional<Vec2> WebView::ScreenToPage(Vec2 screen) const {
    if (!drawn_once_) return std::nullopt;
    const Vec2 in_view{screen.x - (drawn_.center.x - drawn_.size.x / 2), (drawn_.center.y + drawn_.size.y / 2) - screen.y};
    if (in_view.x < 0 || in_view.y < 0 || in_view.x > drawn_.size.x || in_view.y > drawn_.size.y) return std::nullopt;
    return Vec2{in_view.x, in_view.y + scroll_};
}

std::optional<std::string> WebView::TapAt(Vec2 screen) {
    if (!visible_ || !page_) return std::nullopt;
    const std::optional<Vec2> point = ScreenToPage(screen);
    if (!point) return std::nullopt;
    std::optional<std::string> link = page_->LinkAt(*point);
    if (!link) return std::nullopt;
    if (!WebAddress::IsWeb(*link)) {
        Debug::LogWarning("WebView: link not followed (only http and https): " + HttpClient::Printable(*link));
        return std::nullopt;
    }
    Debug::Log("WebView: link tapped: " + HttpClient::Printable(*link));
    if (open_links_in_browser)
        UrlOpener::Open(*link);
    else
        Load(*link);
    return link;
}

std::optional<Quad> WebView::LinkQuad(std::string_view href) const {
    if (!page_ || !drawn_once_) return std::nullopt;
    for (const PageLink& link : page_->Links()) {
        if (link.href != href && link.address != href) continue;
        for (const PageLink::Box& b : link.boxes) {
            const float top = b.y - scroll_;
            // Only a box wholly inside the view's height counts; for a link over several lines the
            // next box is tried, then the next matching link.
            if (top < 0 || top + b.height > drawn_.size.y) continue;
            const float left = drawn_.center.x - drawn_.size.x / 2;
            const float view_top = drawn_.center.y + drawn_.size.y / 2;
            // The reverse of ScreenToPage, but for the box's centre: a box top 20 below a view top
            // of 500, and 24 high, is centred at 500 - 20 - 12 = 468.
            return Quad{{left + b.x + b.width / 2, view_top - top - b.height / 2}, {b.width, b.height}};
        }
    }
    return std::nullopt;
}

void WebView::Start() {
    // A load begun before Start has left Idle, so the url field does not replace it.
    if (!url.empty() && state_ == LoadState::Idle) Load(url);
}

void WebView::Update() {
    if (!on_shown_) return;
    shown_wait_ -= Time::deltaTime;
    if (shown_wait_ <= 0) std::exchange(on_shown_, {})();
}

void WebView::OnDisable() {
    Stop();
    Widget::OnDisable();
}

void WebView::Layout(Renderer& renderer) {
    if (!visible_ || !page_) return;
    try {
        page_->Layout(renderer, Size().x, Size().y);
    } catch (const std::exception& e) {
        // litehtml throws on pages it cannot take (allocation, bad values): the view shows
        // an error instead of the page, once.
        const bool was_error_page = state_ == LoadState::Failed;
        page_.reset();
        // If the error page itself cannot be laid out, the view stays without a page; calling Fail
        // again would repeat the failure at each layout.
        if (!was_error_page) Fail(0, "cannot show '" + HttpClient::Printable(address_) + "': " + e.what());
        return;
    }
    // A new width can make the page shorter, so the old scroll is brought back into range.
    ScrollBy(0);
}

void WebView::Draw(WidgetDraw& draw) {
    if (!visible_ || draw.color.a <= 0) return;
    // Kept only when the view is really drawn, so taps are matched with what was last on screen.
    drawn_ = {draw.quad.center, draw.quad.size};
    drawn_once_ = true;
    Color fill = background;
    fill.a *= draw.color.a;
    if (fill.a > 0) draw.renderer.FillRect(drawn_, fill);
    if (page_ && page_->LaidOut()) page_->Draw(draw.renderer, drawn_, scroll_);
}

void WebView::OnPress(bool down) {
    // The release is ignored: OnClick still needs the press point and the distance moved.
    if (!down) return;
    press_point_ = Input::MousePosition();
    dragged_ = 0;
}

void WebView::OnDrag(Vec2 delta) {
    // Sums the path, not the distance from the start: 7 up and 7 back down make 14, more than the
    // slop, so this is no tap.
    dragged_ += std::abs(delta.x) + std::abs(delta.y);
    // Dragging up (y grows upwards on the screen) brings the lower part of the page in.
    ScrollBy(delta.y);
}

void WebView::OnClick() {
    if (dragged_ <= kTapSlop) TapAt(press_point_);
}

}  // namespace hoshi::platform
