/*
 * Lays out HTML with a recording renderer and checks the drawn quads, the link boxes, the nesting
 * depth and the web address rules, all without a network. A page is built from its text, address
 * and a font size, then laid out for a width and height, and after that drawn or asked for links.
 * Layout results are in page coordinates with the origin at the top left, while drawn quads are
 * centred with y upwards, so tests convert between the two. The last two tests cover address
 * checking and link resolution.
 */
#include "platform/web/HtmlPage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/log/Debug.h"
#include "platform/ui/RecordingRenderer.h"
#include "platform/web/WebAddress.h"

namespace hoshi::platform {
namespace {

using test::RecordingRenderer;

constexpr float kWidth = 400, kHeight = 600;
const Quad kView{{0, 0}, {kWidth, kHeight}};  // top-left corner at (-200, 300)

// The small page for the layout test. The link and picture are relative and both carry a query, so
// resolving addresses and hiding a query in the log can be checked on it.
const char* const kSmallPage = R"(<html><head><title>お知らせ</title></head><body>
<h1>見出し</h1>
<p>本文は<a href="next.html?id=7">次へ</a>です</p>
<img src="pic.png?token=secret" width="120" height="60">
</body></html>)";

// The first drawn text that starts with `prefix`.
const RecordingRenderer::Call* TextStarting(const RecordingRenderer& r, const std::string& prefix) {
    // Filled boxes are recorded under the name "rect" and are no text. rfind at position 0 matches
    // at the start alone. The result is null if nothing fits, and points into the recorder's
    // calls, so it holds until they change.
    for (const auto& c : r.calls)
        if (c.what != "rect" && c.what.rfind(prefix, 0) == 0) return &c;
    return nullptr;
}

// Turns a point of the unscrolled page into screen coordinates: (0, 0) becomes (-200, 300), and y
// changes direction.
Vec2 PageToScreen(float x, float y) { return {-kWidth / 2 + x, kHeight / 2 - y}; }

TEST(HtmlPageTest, LaysOutHeadingParagraphLinkAndAPictureThatIsNotFetched) {
    // Set up before the page, so that no line logged while building or laying it out is missed.
    CaptureSink log;
    RecordingRenderer renderer;
    HtmlPage page(kSmallPage, "http://example.test/dir/index.html", 20);
    // Must come before Draw and the link queries, which use the boxes it works out.
    page.Layout(renderer, kWidth, kHeight);
    renderer.BeginFrame({});
    page.Draw(renderer, kView, 0);

    EXPECT_EQ(page.Title(), "お知らせ");
    const auto* heading = TextStarting(renderer, "見");
    const auto* body = TextStarting(renderer, "本");
    const auto* link_text = TextStarting(renderer, "次");
    ASSERT_TRUE(heading && body && link_text);
    EXPECT_GT(heading->quad.center.y, body->quad.center.y) << "the heading is above the paragraph";
    EXPECT_GT(heading->quad.size.y, body->quad.size.y) << "the heading is larger";
    EXPECT_NEAR(link_text->quad.center.y, body->quad.center.y, 1) << "the link sits on the paragraph's line";

    const std::vector<PageLink> links = page.Links();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].href, "next.html?id=7");
    EXPECT_EQ(links[0].address, "http://example.test/dir/next.html?id=7");
    ASSERT_EQ(links[0].boxes.size(), 1u);
    const PageLink::Box box = links[0].boxes[0];
    // Where the link's words were drawn is where a tap finds the link.
    const Vec2 drawn_at = link_text->quad.center;
    // Because y flips, the lower screen corner comes from the box's bottom edge, y + height, and
    // the upper one from its y.
    const Vec2 box_low = PageToScreen(box.x, box.y + box.height), box_high = PageToScreen(box.x + box.width, box.y);
    EXPECT_TRUE(drawn_at.x > box_low.x && drawn_at.x < box_high.x && drawn_at.y > box_low.y && drawn_at.y < box_high.y);
    EXPECT_EQ(page.LinkAt({box.x + box.width / 2, box.y + box.height / 2}), links[0].address);
    EXPECT_EQ(page.LinkAt({box.x - 30, box.y + box.height / 2}), std::nullopt) << "beside the link";
    // The reverse of PageToScreen, as LinkAt takes page coordinates.
    const Vec2 heading_point{heading->quad.center.x + kWidth / 2, kHeight / 2 - heading->quad.center.y};
    EXPECT_EQ(page.LinkAt(heading_point), std::nullopt);

    // The picture is not fetched: a grey frame of the size the page gives, and one log line
    // that names its address without the query string.
    bool placeholder = false;
    // Size alone could match some other box, so the colour must also be darker than near white.
    for (const auto& c : renderer.calls)
        placeholder |= c.what == "rect" && c.quad.size.x == 120 && c.quad.size.y == 60 && c.color.r < 0.9f;
    EXPECT_TRUE(placeholder);
    EXPECT_EQ(log.Count("image not shown"), 1);
    EXPECT_TRUE(log.Contains("http://example.test/dir/pic.png"));
    EXPECT_FALSE(log.Contains("secret"));
}

TEST(HtmlPageTest, ABlockLinkIsTappedAnywhereInItsBox) {
    // With no body margin the block link fills the full width of 400 and the first 100 pixels of
    // height. So (350, 90) hits it far from its words, and (350, 130) falls in the paragraph under
    // it.
    RecordingRenderer renderer;
    HtmlPage page(R"(<body style="margin:0"><a href="/next" style="display:block;height:100px">次へ</a><p>本文</p></body>)",
                  "http://example.test/dir/", 20);
    page.Layout(renderer, kWidth, kHeight);
    EXPECT_EQ(page.LinkAt({350, 90}), "http://example.test/next") << "far right of the words, near the box's foot";
    EXPECT_EQ(page.LinkAt({350, 130}), std::nullopt) << "below the box";
}

TEST(HtmlPageTest, JapaneseTextWrapsInsideTheWidth) {
    RecordingRenderer renderer;
    const std::string text = "旧校舎の図書室で美春と葵が見つけた古い日記の最後のページには暗号が書かれていた。";
    HtmlPage page("<p>" + text + "</p>", "http://example.test/", 20);
    page.Layout(renderer, 200, kHeight);
    renderer.BeginFrame({});
    // This view is 200 wide and centred, so its edges are at -100 and 100; the checks below allow
    // half a pixel for rounding.
    page.Draw(renderer, {{0, 0}, {200, kHeight}}, 0);
    std::vector<float> rows;
    std::string drawn;
    for (const auto& c : renderer.calls) {
        if (c.what == "rect") continue;
        drawn += c.what;
        EXPECT_GE(c.quad.center.x - c.quad.size.x / 2, -100.5f) << c.what;
        EXPECT_LE(c.quad.center.x + c.quad.size.x / 2, 100.5f) << c.what;
        // Calls come line by line, so a change of centre height marks a new row.
        if (rows.empty() || rows.back() != c.quad.center.y) rows.push_back(c.quad.center.y);
    }
    EXPECT_EQ(drawn, text) << "every character drawn once, in order";
    EXPECT_GE(rows.size(), 4u) << "40 characters of 20 pixels take at least four lines of 200";
    for (const auto& c : renderer.calls) {
        // A piece whose left edge lies at -100 begins a line. Japanese line breaking keeps a full
        // stop with the character before it, so no such piece may start with one.
        const bool starts_line = std::abs(c.quad.center.x - c.quad.size.x / 2 + 100) < 0.5f;
        if (c.what != "rect" && starts_line) {
            EXPECT_NE(c.what.rfind("。", 0), 0u) << "a line never starts with 。";
        }
    }
}

TEST(HtmlPageTest, DrawsNothingOutsideTheViewWhenScrolled) {
    RecordingRenderer renderer;
    std::string html = "<body style=\"background:#eeeeff\">";
    // Bordered paragraphs put boxes as well as text across the view's edges, and sixty of them
    // make the page more than three views high.
    for (int i = 0; i < 60; ++i) html += "<p style=\"border:2px solid #336\">段落 " + std::to_string(i) + "</p>";
    HtmlPage page(html, "http://example.test/", 20);
    page.Layout(renderer, kWidth, kHeight);
    ASSERT_GT(page.Height(), 3 * kHeight);
    // The top of the page, a spot in between and the furthest scroll that still fills the view.
    for (const float scroll : {0.0f, 333.0f, page.Height() - kHeight}) {
        SCOPED_TRACE(scroll);
        renderer.BeginFrame({});
        page.Draw(renderer, kView, scroll);
        int texts = 0;
        for (const auto& c : renderer.calls) {
            // Holds for boxes as well as text: whatever crosses the edge has to be cut to the view
            // or left out, not drawn past it.
            EXPECT_GE(c.quad.center.y - c.quad.size.y / 2, -kHeight / 2 - 0.01f) << c.what;
            EXPECT_LE(c.quad.center.y + c.quad.size.y / 2, kHeight / 2 + 0.01f) << c.what;
            EXPECT_GE(c.quad.center.x - c.quad.size.x / 2, -kWidth / 2 - 0.01f) << c.what;
            texts += c.what != "rect";
        }
        // Guards against passing by drawing nothing at all.
        EXPECT_GT(texts, 5);
    }
}

// Broken or hostile pages lay out without a crash; what the parser makes of them is its own.
TEST(HtmlPageTest, MalformedPagesLayOutWithoutCrashing) {
    // The byte string is given with its length, since it holds a zero byte at which a plain C
    // string would end.
    const std::vector<std::string> pages = {
        "",
        "<<<>>></></>",
        "<div><p>unclosed <b>bold <i>and italic",
        "</p></div></body></html>",
        std::string("\xff\xfe\x00\x80garbage\xc3", 10),
        "<table><td><tr>mixed up</table></td></tr>",
        "<style>p { color: ; font-size: -5px; width: 99999999999px }</style><p>bad values</p>",
        "<p style=\"margin:-100000px;padding:1e9px\">huge values</p>",
        "<ul><li><ol><li><ul><li>nested lists</ul></ol></ul>",
        "<script>document.write('<div>'.repeat(100000))</script><p>no script runs</p>",
        "<img src=\"\"><img><a>no href</a><a href=\"\">empty href</a>",
    };
    for (const std::string& html : pages) {
        SCOPED_TRACE(html);
        RecordingRenderer renderer;
        HtmlPage page(html, "http://example.test/", 20);
        page.Layout(renderer, kWidth, kHeight);
        renderer.BeginFrame({});
        page.Draw(renderer, kView, 0);
        // Even the empty page counts as laid out. Nothing is asserted about how a page looks, just
        // that it gets through Draw with a height that isn't negative.
        EXPECT_TRUE(page.LaidOut());
        EXPECT_GE(page.Height(), 0);
    }
}

TEST(HtmlPageTest, DepthCountsOnlyWhatTheParserNests) {
    const auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    // Depth is the deepest nesting, not the number of tags: 300 nested divs give 300, but 1000
    // closed pairs give 1. Unclosed <b> tags pile up, while <p> and <li> end the one before and
    // add nothing. Void and self-closed tags, comments and the text inside a script don't count
    // either, although the script element itself does. Tag names match in any case, and a bare <
    // is plain text.
    const std::vector<std::pair<std::string, std::size_t>> cases = {
        {repeat("<div>", 300) + "x" + repeat("</div>", 300), 300},
        {repeat("<b>", 1000), 1000},
        {repeat("<div></div>", 1000), 1},
        {repeat("<p>para", 1000), 0},
        {repeat("<li>item", 1000), 0},
        {repeat("<br>", 1000) + repeat("<img src=x>", 10) + repeat("<span/>", 10), 0},
        {"<!-- " + repeat("<div>", 500) + " -->", 0},
        {"<script>" + repeat("<div>", 500) + "</script>", 1},
        {"<DIV><Div><div>", 3},
        {"a < b and c<d", 0},
        {"1 < 2 <em>and</em> <q>", 1},
    };
    for (const auto& [html, depth] : cases) EXPECT_EQ(HtmlPage::Depth(html), depth) << html.substr(0, 40);
}

// At the deepest nesting the view accepts, layout still fits on the stack (the sanitizer
// tree, with its larger frames, runs this too).
TEST(HtmlPageTest, ThePageAtTheDepthLimitLaysOut) {
    std::string html;
    // The divs stay open, so each one nests in the last, and the padding gives each a box of its
    // own to work out.
    for (std::size_t i = 0; i < HtmlPage::kMaxDepth; ++i) html += "<div style=\"padding-left:1px\">";
    html += "奥";
    // Makes sure the page sits exactly at the limit, or the test would prove less than it says.
    ASSERT_EQ(HtmlPage::Depth(html), HtmlPage::kMaxDepth);
    RecordingRenderer renderer;
    HtmlPage page(html, "http://example.test/", 20);
    page.Layout(renderer, kWidth, kHeight);
    renderer.BeginFrame({});
    page.Draw(renderer, kView, 0);
    // The character is in the innermost div, so finding it shows that layout and drawing got all
    // the way down.
    EXPECT_NE(renderer.Find("奥"), nullptr);
}

TEST(WebAddressTest, OnlyHttpAndHttpsWithAHostAreWebAddresses) {
    // The scheme may be in any case, but a host must follow it. Spaces and line breaks are refused
    // anywhere in the address, since a line break could end a request line early, and an address
    // without a scheme is not accepted.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"http://example.test/", true},     {"HTTPS://example.test/a?b=c", true},
        {"https://127.0.0.1:8080", true},   {"file:///etc/passwd", false},
        {"ftp://example.test/", false},     {"javascript:alert(1)", false},
        {"mailto:a@example.test", false},   {"data:text/html,<b>x</b>", false},
        {"http://", false},                 {"https:///path", false},
        {"http://exa mple.test/", false},   {"http://example.test/\nX: y", false},
        {"//example.test/", false},         {"", false},
    };
    for (const auto& [address, web] : cases) EXPECT_EQ(WebAddress::IsWeb(address), web) << address;
}

TEST(WebAddressTest, ResolvesLinksAgainstThePage) {
    // The base has a file name and a query, and neither may leak into a resolved path. A bare
    // "?q=2" keeps the file name, "//" keeps just the scheme, and ".." stops at the root however
    // many there are.
    const std::string base = "http://example.test/dir/page.html?q=1";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"next.html", "http://example.test/dir/next.html"},
        {"/top.html", "http://example.test/top.html"},
        {"../up.html", "http://example.test/up.html"},
        {"./same/", "http://example.test/dir/same/"},
        {"../../../../root.html", "http://example.test/root.html"},
        {"?q=2", "http://example.test/dir/page.html?q=2"},
        {"//other.test/x", "http://other.test/x"},
        {"https://secure.test/", "https://secure.test/"},
        {"javascript:alert(1)", "javascript:alert(1)"},
    };
    // Resolve doesn't judge the scheme: a javascript: link comes back as it was, and IsWeb is what
    // tells it from a web address.
    for (const auto& [href, resolved] : cases) EXPECT_EQ(WebAddress::Resolve(base, href), resolved) << href;
}

}  // namespace
}  // namespace hoshi::platform
