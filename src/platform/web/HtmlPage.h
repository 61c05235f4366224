#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace hoshi::platform {

// A link of a laid-out page: its resolved address and the boxes it covers, in page pixels (x
// right, y down from the page's top-left): an inline link one box per line it spans, a block
// link its whole box.
struct PageLink {
    std::string href;      // as written in the page
    std::string address;   // resolved against the page's address
    struct Box {
        float x, y, width, height;
    };
    std::vector<Box> boxes;
};

// One HTML page parsed and laid out by litehtml, drawn through our Renderer: text in the
// game's font (MeasureText and DrawText), boxes, backgrounds, borders and list markers as
// filled rectangles. Images are not fetched: each is logged once and drawn, at the size the
// page gives it, as a grey placeholder; style sheets the page links to are not fetched
// either. Japanese text breaks where our line rules allow. No script runs.
//
// The renderer is only used inside Layout and Draw, so the page keeps no pointer to one.
class HtmlPage {
public:
    // litehtml walks the element tree recursively: a page nested deeper than this would
    // overflow the stack, so it is refused before it is parsed.
    static constexpr std::size_t kMaxDepth = 256;
    // How deeply the page's elements nest, read from its tags without parsing (elements the
    // parser closes by itself, such as p, li and td, and empty ones, such as br, do not count).
    static std::size_t Depth(std::string_view html);

    // `address` is where the page came from: the base of its relative links and the address
    // its logs name (without the query string). `font_size` is the base size in pixels.
    HtmlPage(std::string html, std::string address, float font_size);
    ~HtmlPage();
    HtmlPage(const HtmlPage&) = delete;
    HtmlPage& operator=(const HtmlPage&) = delete;

    // Parses the page on the first call, then lays it out to `width` pixels when the width
    // changed. Text is measured by `renderer`.
    void Layout(Renderer& renderer, float width, float view_height);
    bool LaidOut() const;
    float Height() const;
    const std::string& Title() const;

    // Draws the part of the page from `scroll` down to `scroll + view.size.y` into `view`,
    // an unturned rectangle of the virtual screen. Nothing is drawn outside it: boxes are
    // cut to it, and a text line that does not fit wholly is left out.
    void Draw(Renderer& renderer, const Quad& view, float scroll);

    // The links of the page as laid out, in document order.
    std::vector<PageLink> Links() const;
    // The resolved address of the link under a page point, if any.
    std::optional<std::string> LinkAt(Vec2 page_point) const;

private:
    class Container;
    std::unique_ptr<Container> container_;
};

}  // namespace hoshi::platform
