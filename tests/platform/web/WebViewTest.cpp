/*
 * Drives a web view through real HTTP requests to a loopback server and checks its state,
 * callbacks, log lines, drawn text and handling of taps. A load moves on as the engine steps the
 * HTTP client, so tests call Load, run frames until the view has left its loading state, and then
 * look at the results. Links can be located and tapped once a page has been laid out, which the
 * Draw helper does. Addresses opened in the browser are collected by UrlOpener instead.
 */
#include "platform/web/WebView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/device/UrlOpener.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Debug.h"
#include "platform/space/BoxCollider2D.h"
#include "platform/ui/RecordingRenderer.h"
#include "platform/ui/UiFixture.h"
#include "platform/web/HtmlPage.h"
#include "platform/web/WebViewPanel.h"
#include "support/LoopbackServer.h"

namespace hoshi::platform {
namespace {

using namespace std::chrono_literals;
using test::RecordingRenderer;

constexpr std::size_t kBodyCap = 256 * 1024;
const Quad kFrame{{0, 0}, {400, 600}};

const char* const kIndex = R"html(<html><head><title>目次</title></head><body>
<h1>お知らせ</h1><p>続きは<a href="next.html?id=7">次のページ</a>へ。</p>
<p><a href="javascript:alert(1)">script link</a></p></body></html>)html";

// A web view on a 400 × 600 object, its client in the engine's network step and a server
// with the two pages of kIndex.
class WebViewTest : public test::UiFixture {
protected:
    hoshi::test::LoopbackServer server;
    // The last limit caps a response body; /big.html is made twice as long to go over it.
    HttpClient client{HttpLimits{5, 5, kBodyCap}};
    RecordingRenderer renderer;
    CaptureSink log;
    WebView* view = nullptr;

    // What the callbacks report, in order of arrival: the address when a page starts, the status
    // and address when it finishes, and a code with a message on an error.
    std::vector<std::string> started;
    std::vector<std::pair<int, std::string>> finished;
    std::vector<std::pair<int, std::string>> errors;

    WebViewTest() {
        // As an engine system the client gets its turn in Frames; without this no request would
        // move on.
        engine.AddSystem(&client);
        server.server.Get("/index.html", server.Reply(kIndex));
        server.server.Get("/next.html", server.Reply("<h2>二枚目</h2>"));
        server.server.Get("/big.html", server.Reply("<p>" + std::string(kBodyCap * 2, 'x') + "</p>"));
        server.server.Get("/stall", server.Stalled());
        // The record is static, so a previous test's entries would still be in it.
        UrlOpener::ClearRecorded();
    }
    // This class's members are destroyed before the base class's engine, so the client has to
    // leave the engine while it still exists.
    ~WebViewTest() override { engine.RemoveSystem(&client); }

    // Not in the constructor, because gtest's ASSERT macros return from the function they stand in
    // and a constructor can't do that.
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        SceneObject* page = Make("Page", nullptr, kFrame.size);
        view = &WebView::AttachTo(*page);
        view->on_page_started = [this](const std::string& a) { started.push_back(a); };
        view->on_page_finished = [this](int s, const std::string& a) { finished.emplace_back(s, a); };
        view->on_page_error = [this](int c, const std::string& m) { errors.emplace_back(c, m); };
    }

    // Runs frames until the condition holds; false after five seconds of real time.
    bool RunUntil(const std::function<bool()>& condition) {
        // The deadline uses the real clock, as the server answers in real time while Frames
        // advances just the engine's time. The condition is tested first, so if it already holds
        // no frame runs, and the short sleep leaves the server time to answer.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frames(1);
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // Waits until the view is no longer loading, whether it finished, failed or was idle all
    // along. Tests check which of these it was.
    bool Settled() { return RunUntil([this] { return view->State() != WebView::LoadState::Loading; }); }

    // What the render system does on a drawn frame.
    void Draw() {
        // Drops the last frame's calls, so Drew sees this frame alone. Layout has to run before
        // Draw, and link positions are known from then on.
        renderer.BeginFrame({});
        view->Layout(renderer);
        WidgetDraw draw{renderer, kFrame, {1, 1, 1, 1}};
        view->Draw(draw);
    }
    // Whether the text drawn in the last frame, run together, holds `text` (bold words are
    // drawn twice, a pixel apart: the second is left out).
    bool Drew(const std::string& text) const {
        // Joins the pieces in drawing order, so a phrase split over several calls is still found.
        // A piece equal to the one before it and exactly one pixel to its right is the second
        // stroke of bold type and is skipped: "A" at x 10 and again at 11 counts once.
        std::string all;
        const RecordingRenderer::Call* last = nullptr;
        for (const auto& c : renderer.calls) {
            if (c.what == "rect") continue;
            if (!last || last->what != c.what || last->quad.center.x + 1 != c.quad.center.x) all += c.what;
            last = &c;
        }
        return all.find(text) != std::string::npos;
    }
    int Requests(const std::string& path) {
        int n = 0;
        // The path is compared without its query, so a request for /next.html?id=7 counts under
        // "/next.html".
        for (const auto& r : server.ReceivedSoFar()) n += r.path == path;
        return n;
    }
};

TEST_F(WebViewTest, LoadsAPageAndReportsItFinished) {
    const std::string address = server.Url("/index.html?key=secret");
    ASSERT_TRUE(view->Load(address));
    // The state changes within Load itself, before a frame has run. Settled depends on this, or it
    // would return at once.
    EXPECT_EQ(view->State(), WebView::LoadState::Loading);
    ASSERT_TRUE(Settled());

    EXPECT_EQ(view->State(), WebView::LoadState::Finished);
    EXPECT_EQ(started, std::vector<std::string>{address});
    ASSERT_EQ(finished.size(), 1u);
    // Callbacks get the full address with its query; the log is where the query is left out.
    EXPECT_EQ(finished[0], std::make_pair(200, address));
    EXPECT_TRUE(errors.empty());
    Draw();
    EXPECT_EQ(view->Title(), "目次");
    EXPECT_TRUE(Drew("お知らせ"));
    EXPECT_TRUE(log.Contains("WebView: loaded " + server.Url("/index.html") + " ("));
    EXPECT_FALSE(log.Contains("secret")) << "logs show addresses without their query";
}

// A load that must fail. The address is a function because the server's port is known only once it
// runs. The code is the HTTP status, or 0 if the load failed without an error status, and `says`
// is a part of the message.
struct Failure {
    std::string name;
    std::function<std::string(hoshi::test::LoopbackServer&)> address;
    int code;
    std::string says;
};

TEST_F(WebViewTest, ReportsErrorsAndShowsAnErrorPage) {
    const std::vector<Failure> cases = {
        {"404", [](auto& s) { return s.Url("/missing.html?key=secret"); }, 404, "HTTP 404"},
        {"refused", [](auto&) { return "http://127.0.0.1:" + std::to_string(hoshi::test::ClosedPort()) + "/?key=secret"; }, 0, "127.0.0.1"},
        {"over the body cap", [](auto& s) { return s.Url("/big.html?key=secret"); }, 0, "longer than the limit"},
    };
    for (const Failure& c : cases) {
        SCOPED_TRACE(c.name);
        // One view goes through all the cases, so errors and log are emptied to judge each case by
        // itself. It also shows that a failed view can load again.
        errors.clear();
        log.Clear();
        ASSERT_TRUE(view->Load(c.address(server)));
        ASSERT_TRUE(Settled());
        EXPECT_EQ(view->State(), WebView::LoadState::Failed);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].first, c.code);
        EXPECT_NE(errors[0].second.find(c.says), std::string::npos) << errors[0].second;
        // The query may not show up in the message either, even though the failing address had
        // one.
        EXPECT_EQ(errors[0].second.find("secret"), std::string::npos) << errors[0].second;
        EXPECT_FALSE(log.Contains("secret"));
        Draw();
        EXPECT_TRUE(Drew("ページを表示できません")) << "the error page is shown";
    }
    EXPECT_TRUE(finished.empty());
}

// The promotion page unregisters its page-finished callback from inside it, and a link may
// start the next load from inside one.
TEST_F(WebViewTest, ACallbackMayClearItselfOrStartTheNextLoad) {
    int calls = 0;
    view->on_page_finished = [this, &calls](int, const std::string&) {
        ++calls;
        // Empties the slot while its function is still running, and the next line goes on using
        // the captured `this`. The view must therefore run something that outlives the slot's
        // content, such as a copy.
        view->on_page_finished = {};
        view->Load(server.Url("/next.html"));
    };
    ASSERT_TRUE(view->Load(server.Url("/index.html")));
    // Load inside the callback has put the view back into Loading, so this waits for the second
    // page as well. That one finishes with no callback set, which is why the count stays at 1.
    ASSERT_TRUE(Settled());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(view->State(), WebView::LoadState::Finished);
    EXPECT_EQ(view->Address(), server.Url("/next.html"));
    EXPECT_EQ(Requests("/next.html"), 1);
}

TEST_F(WebViewTest, StopAbandonsAStalledLoadWithoutACallback) {
    ASSERT_TRUE(view->Load(server.Url("/stall")));
    // Waits until the server has the request, so Stop hits a load under way and not one still to
    // be sent.
    ASSERT_TRUE(RunUntil([this] { return Requests("/stall") == 1; }));
    view->Stop();
    // A few frames give a late answer or callback the chance to turn up, if one was still going
    // to.
    Frames(3);
    EXPECT_EQ(view->State(), WebView::LoadState::Idle);
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(client.ActiveCount(), 0u) << "the request was let go";
    EXPECT_TRUE(log.Contains("WebView: stopped loading " + server.Url("/stall")));
}

TEST_F(WebViewTest, RefusesEveryAddressButHttpAndHttps) {
    for (const std::string address : {"file:///etc/passwd", "ftp://127.0.0.1/", "javascript:alert(1)",
                                      "mailto:a@example.test", "data:text/html,<b>x</b>", "http://", "about:blank"}) {
        SCOPED_TRACE(address);
        errors.clear();
        // Refused within the call, with no frame needed: Load returns false, the error callback
        // has run with code 0, and neither a page start nor a request follows.
        EXPECT_FALSE(view->Load(address));
        EXPECT_EQ(view->State(), WebView::LoadState::Failed);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].first, 0);
        EXPECT_NE(errors[0].second.find("only http and https"), std::string::npos) << errors[0].second;
    }
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(server.ReceivedSoFar().empty());
}

TEST_F(WebViewTest, ATappedLinkLoadsInTheViewOrGoesToTheBrowser) {
    // The order matters: the round in the view comes first, as it expects the browser record to be
    // empty and nothing clears it in between.
    for (const bool in_browser : {false, true}) {
        SCOPED_TRACE(in_browser ? "open links in the browser" : "in the view");
        view->open_links_in_browser = in_browser;
        ASSERT_TRUE(view->Load(server.Url("/index.html")));
        ASSERT_TRUE(Settled());
        Draw();
        // The link is looked up by its href as written in the page, while the tap returns the
        // resolved address.
        const std::optional<Quad> link = view->LinkQuad("next.html?id=7");
        ASSERT_TRUE(link);
        const std::string next = server.Url("/next.html?id=7");
        // The server's list grows over both rounds, so the test compares with the count before the
        // tap.
        const int before = Requests("/next.html");
        EXPECT_EQ(view->TapAt(link->center), next);
        // In the browser case the view never started loading, and this returns without running a
        // frame.
        ASSERT_TRUE(Settled());
        if (in_browser) {
            EXPECT_EQ(UrlOpener::Recorded(), std::vector<std::string>{next});
            EXPECT_EQ(Requests("/next.html"), before);
            EXPECT_EQ(view->Address(), server.Url("/index.html")) << "the view stays on its page";
        } else {
            EXPECT_TRUE(UrlOpener::Recorded().empty());
            EXPECT_EQ(Requests("/next.html"), before + 1);
            EXPECT_EQ(started.back(), next);
            EXPECT_EQ(view->Address(), next);
        }
    }
}

TEST_F(WebViewTest, ALinkToAnotherSchemeIsNotFollowed) {
    for (const bool in_browser : {false, true}) {
        view->open_links_in_browser = in_browser;
        ASSERT_TRUE(view->Load(server.Url("/index.html")));
        ASSERT_TRUE(Settled());
        Draw();
        const std::optional<Quad> link = view->LinkQuad("javascript:alert(1)");
        // The link is laid out and has a place on the page like any other; it is the tap on it
        // that leads nowhere.
        ASSERT_TRUE(link);
        EXPECT_EQ(view->TapAt(link->center), std::nullopt);
        EXPECT_EQ(view->State(), WebView::LoadState::Finished);
        EXPECT_EQ(view->Address(), server.Url("/index.html"));
    }
    EXPECT_TRUE(UrlOpener::Recorded().empty());
    EXPECT_TRUE(log.Contains("link not followed (only http and https): javascript:alert(1)"));
}

TEST_F(WebViewTest, APageNestedTooDeepShowsAnErrorInsteadOfCrashing) {
    std::string deep;
    // 30000 tags of five characters are 150000 bytes, below the body cap of 262144, so it is the
    // nesting that makes the load fail and not the length. The message gives the depth found.
    for (int i = 0; i < 30000; ++i) deep += "<div>";
    server.server.Get("/deep.html", server.Reply(deep));
    ASSERT_TRUE(view->Load(server.Url("/deep.html")));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(view->State(), WebView::LoadState::Failed);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].second.find("nest 30000 deep"), std::string::npos) << errors[0].second;
    Draw();
    EXPECT_TRUE(Drew("ページを表示できません"));
}

TEST_F(WebViewTest, ADragScrollsWithinThePageAndIsNoTap) {
    // The block link covers the top 80 pixels at full width, so the spot where the drag comes to
    // rest again, at scroll 0, has a link in it.
    std::string tall = "<a href=\"/next.html\" style=\"display:block;height:80px\">link</a>";
    for (int i = 0; i < 80; ++i) tall += "<p>段落</p>";
    server.server.Get("/tall.html", server.Reply(tall));
    ASSERT_TRUE(view->Load(server.Url("/tall.html")));
    ASSERT_TRUE(Settled());
    Draw();
    ASSERT_GT(view->ContentHeight(), 2 * kFrame.size.y);
    // A positive y moves further down the page. The scroll is held between 0 and the content
    // height less the view's 600, however large the drag.
    view->OnDrag({0, 150});
    EXPECT_EQ(view->Scroll(), 150);
    view->OnDrag({0, 1e6f});
    EXPECT_EQ(view->Scroll(), view->ContentHeight() - kFrame.size.y);
    view->OnDrag({0, -1e6f});
    EXPECT_EQ(view->Scroll(), 0);
    // A press that dragged ends in no tap, even over a link.
    view->OnClick();
    // Gives a load time to begin if the click had counted; the one start on record is that of the
    // tall page.
    Frames(2);
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(WebViewTest, CloseAsksFirstAndAHiddenViewTakesNoTaps) {
    bool allow = false;
    // The view asks this before it closes; a false answer leaves it visible and RequestClose
    // returns false.
    view->on_should_close = [&allow] { return allow; };
    EXPECT_FALSE(view->RequestClose());
    EXPECT_TRUE(view->Visible());
    allow = true;
    EXPECT_TRUE(view->RequestClose());
    EXPECT_FALSE(view->Visible());
    // Hiding also turns off the collider, and Show turns it on again at once, before the fade has
    // ended.
    EXPECT_FALSE(view->Object()->GetComponent<BoxCollider2D>()->Enabled());

    bool shown = false;
    view->Show(0.5f, [&shown] { shown = true; });
    EXPECT_TRUE(view->Visible());
    EXPECT_TRUE(view->Object()->GetComponent<BoxCollider2D>()->Enabled());
    // 20 frames are a third of a second, short of the 0.5 s fade; 35 in all are about 0.58 s, past
    // it.
    Frames(20);
    EXPECT_FALSE(shown);
    Frames(15);
    EXPECT_TRUE(shown);
}

// Runs the same server and client with the view inside the panel prefab. `view` is pointed at the
// panel's own, so the inherited helpers such as Settled follow that one.
class WebViewPanelTest : public WebViewTest {
protected:
    WebViewPanel* panel = nullptr;
    void SetUp() override {
        // Goes first, as it starts the server; the plain view it attaches is then left unused.
        WebViewTest::SetUp();
        // Copies the prefab from the repository's content into the test's folder, where
        // Instantiate finds it by name.
        content.Write("prefabs/WebViewPanel.json", hoshi::test::ReadRepoContent("prefabs/WebViewPanel.json"));
        SceneObject* root = engine.Scenes().Instantiate("WebViewPanel");
        ASSERT_TRUE(root);
        panel = root->GetComponent<WebViewPanel>();
        ASSERT_TRUE(panel && panel->view);
        view = panel->view;
        // The callbacks set by the base class belong to the other view, so this one needs its own.
        view->on_page_finished = [this](int s, const std::string& a) { finished.emplace_back(s, a); };
    }
};

TEST_F(WebViewPanelTest, OpensInTheBrowserOnlyWebAddressesAndClosesWhenAllowed) {
    // Starts hidden to show that Open makes the panel active by itself.
    panel->Object()->SetActive(false);
    panel->Open(server.Url("/index.html?key=1"));
    EXPECT_TRUE(panel->Object()->ActiveSelf());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(finished.size(), 1u);
    panel->OpenInBrowser();
    EXPECT_EQ(UrlOpener::Recorded(), std::vector<std::string>{server.Url("/index.html?key=1")});

    UrlOpener::ClearRecorded();
    // The view refuses this address, and the panel must not hand it to the browser in its place.
    view->Load("file:///etc/passwd");
    panel->OpenInBrowser();
    EXPECT_TRUE(UrlOpener::Recorded().empty());
    EXPECT_TRUE(log.Contains("not opened in the browser (only http and https)"));

    view->on_should_close = [] { return false; };
    panel->Close();
    EXPECT_TRUE(panel->Object()->ActiveSelf());
    // With no callback set there is nobody to object, and Close goes through.
    view->on_should_close = {};
    panel->Close();
    EXPECT_FALSE(panel->Object()->ActiveSelf());
}

}  // namespace
}  // namespace hoshi::platform
