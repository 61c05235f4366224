/*
 * Lays out an HTML page with litehtml, draws it through the game's renderer and finds its links.
 * HtmlPage forwards to a Container, which litehtml calls back for fonts, text widths, fills,
 * borders and clips. Layout has to come first: it parses the page on the first call and flows it
 * again when the width changes, and until then Draw does nothing and Links is empty. The renderer
 * is held just for the length of a Layout or Draw call. Pictures and linked style sheets are
 * logged, not fetched. Depth works apart from all this, scanning raw markup for its nesting.
 */
#include "platform/web/HtmlPage.h"

#include <litehtml.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "platform/http/HttpClient.h"
#include "platform/log/Debug.h"
#include "platform/render/LineBreaks.h"
#include "platform/render/TextLayout.h"
#include "platform/web/PageStyle.h"
#include "platform/web/WebAddress.h"

namespace hoshi::platform {
namespace {

// What litehtml's font handle stands for: our renderer has one typeface, so a font is a size
// and the decorations we draw ourselves.
struct PageFont {
    float size = 0;
    bool bold = false;
    bool underline = false;
    bool line_through = false;
    // Distance from the top of the line box down to the baseline; underline and strike-through are
    // placed from it.
    int ascent = 0;
};

// litehtml gives channels as 0..255 and the renderer takes 0..1, so 51 becomes 0.2.
Color ToColor(const litehtml::web_color& c) {
    return {c.red / 255.0f, c.green / 255.0f, c.blue / 255.0f, c.alpha / 255.0f};
}

// The ideographic space U+3000 is not in this list, so it stays inside a run and is left to the
// line-break rules.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f'; }

// Writes one code point as one to four bytes, six bits in each trailing byte. U+56FD takes the
// three-byte branch and becomes E5 9B BD.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Utf8(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text) AppendUtf8(out, c);
    return out;
}

// A rectangle in view pixels (x right, y down from the view's top-left).
struct Box {
    float x0, y0, x1, y1;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    // The overlap of two boxes. Disjoint boxes give an inverted result, which Empty reports: x
    // 0..10 cut by 20..30 gives x0 = 20, x1 = 10.
    Box Cut(const Box& other) const {
        return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
    }
};

Box ToBox(const litehtml::position& p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.right()),
            static_cast<float>(p.bottom())};
}

}  // namespace

class HtmlPage::Container final : public litehtml::document_container {
public:
    // base_ is copied from the member address_, not from the moved-from parameter, which relies on
    // address_ being declared before base_.
    Container(std::string html, std::string address, float font_size)
        : html_(std::move(html)), address_(std::move(address)), base_(address_), font_size_(font_size) {
        // Loaded ahead of the document, which is created from this context and takes its default
        // styles from it.
        context_.load_master_stylesheet(kPageStyle);
    }

    ~Container() {
        // The document calls back into the container while it is torn down (fonts).
        doc_.reset();
    }

    void Layout(Renderer& renderer, float width, float view_height) {
        renderer_ = &renderer;
        view_height_ = view_height;
        // Parsing waits for the first Layout because litehtml asks for fonts while it builds the
        // document, and measuring them needs a renderer.
        if (!doc_) {
            doc_ = litehtml::document::createFromUTF8(html_.c_str(), this, &context_);
            // The source is not read again once the document exists; clear alone would keep the
            // buffer, so shrink_to_fit asks for it to be released.
            html_.clear();
            html_.shrink_to_fit();
            // Remembers each picture's src exactly as written, so that draw_background can tell a
            // picture of the page from a CSS background.
            for (const auto& img : doc_->root()->select_all("img")) {
                if (const char* src = img->get_attr("src")) picture_srcs_.insert(src);
            }
        }
        // width_ starts at -1, so a first width of 0 or more causes a render. A change of
        // view_height alone does not flow the page again.
        if (width != width_) {
            // Stored before render, since get_client_rect answers from it when litehtml asks.
            width_ = width;
            doc_->render(std::max(1, static_cast<int>(width)));
        }
        renderer_ = nullptr;
    }

    // Draws the page moved up by `scroll`, so litehtml hands the callbacks view coordinates: with
    // a scroll of 120.4 the offset is -120, and a box at page y 150 arrives at y 30.
    void Draw(Renderer& renderer, const Quad& view, float scroll) {
        if (!doc_) return;
        renderer_ = &renderer;
        view_ = view;
        view_box_ = {0, 0, view.size.x, view.size.y};
        clips_.clear();
        // Rounded up so that a view of fractional size still has its last row and column drawn.
        const litehtml::position clip(0, 0, static_cast<int>(std::ceil(view.size.x)),
                                      static_cast<int>(std::ceil(view.size.y)));
        doc_->draw(0, 0, -static_cast<int>(std::round(scroll)), &clip);
        renderer_ = nullptr;
    }

    // width_ stays at -1 until the first render, so a document without placements does not count
    // as laid out.
    bool LaidOut() const { return doc_ && width_ >= 0; }
    float Height() const { return doc_ ? static_cast<float>(doc_->height()) : 0; }
    const std::string& Title() const { return title_; }

    // Built afresh at each call from the current layout. Boxes are in page pixels and do not
    // depend on the scroll.
    std::vector<PageLink> Links() const {
        std::vector<PageLink> links;
        if (!LaidOut()) return links;
        for (const auto& anchor : doc_->root()->select_all("a[href]")) {
            PageLink link;
            link.href = anchor->get_attr("href", "");
            link.address = WebAddress::Resolve(base_, link.href);
            // An inline link can wrap over several lines, where one box around it would also cover
            // words outside the link.
            if (anchor->get_display() == litehtml::display_inline) {
                CollectBoxes(anchor, link.boxes);
            } else {
                // A block or inline-block link is tapped anywhere in its box, not only on its words.
                const litehtml::position p = anchor->get_placement();
                link.boxes.push_back({static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.width),
                                      static_cast<float>(p.height)});
            }
            links.push_back(std::move(link));
        }
        return links;
    }

    // litehtml's calls.
    litehtml::uint_ptr create_font(const litehtml::tchar_t*, int size, int weight, litehtml::font_style,
                                   unsigned int decoration, litehtml::font_metrics* fm) override {
        // The handle given to litehtml is the address of this PageFont. Holding it by unique_ptr
        // keeps that address valid while fonts_ grows, until delete_font erases it.
        auto font = std::make_unique<PageFont>();
        font->size = static_cast<float>(size);
        // There is no bold typeface to pick, so weights from 600 up just set a flag that draw_text
        // acts on.
        font->bold = weight >= 600;
        font->underline = decoration & litehtml::font_decoration_underline;
        font->line_through = decoration & litehtml::font_decoration_linethrough;
        // The sample mixes a full-height kanji with a Latin capital and a descender. With no
        // renderer at hand the height is estimated: size 20 gives 24, then ascent 19 and descent
        // 5.
        const float height = renderer_ ? renderer_->MeasureText("国Ag", Style(*font, {})).y : font->size * 1.2f;
        font->ascent = static_cast<int>(std::round(height * 0.8f));
        if (fm) {
            fm->height = static_cast<int>(std::round(height));
            fm->ascent = font->ascent;
            fm->descent = fm->height - fm->ascent;
            fm->x_height = static_cast<int>(std::round(font->size * 0.5f));
            // Decorated text needs its spaces drawn too, or the line would break between words.
            fm->draw_spaces = font->underline || font->line_through;
        }
        fonts_.push_back(std::move(font));
        return reinterpret_cast<litehtml::uint_ptr>(fonts_.back().get());
    }

    void delete_font(litehtml::uint_ptr handle) override {
        std::erase_if(fonts_, [handle](const auto& f) { return reinterpret_cast<litehtml::uint_ptr>(f.get()) == handle; });
    }

    // Rounded up so that a word is not wider than the box litehtml reserves for it: 31.2 becomes
    // 32. The handle must be one that create_font returned and delete_font has not yet erased.
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr handle) override {
        if (!renderer_) return 0;
        const PageFont& font = *reinterpret_cast<PageFont*>(handle);
        return static_cast<int>(std::ceil(renderer_->MeasureText(text, Style(font, {})).x));
    }

    // Text is drawn whole or left out, unlike fills, which are cut to the view. A line crossing
    // the top or bottom edge appears once it has been scrolled fully inside.
    void draw_text(litehtml::uint_ptr, const litehtml::tchar_t* text, litehtml::uint_ptr handle,
                   litehtml::web_color color, const litehtml::position& pos) override {
        const Box box = ToBox(pos);
        // A line cut in half would draw over whatever is above or below the view.
        if (box.y0 < view_box_.y0 || box.y1 > view_box_.y1 || box.x0 >= view_box_.x1) return;
        const PageFont& font = *reinterpret_cast<PageFont*>(handle);
        const TextStyle style = Style(font, ToColor(color));
        const Quad quad = ToScreen(box);
        renderer_->DrawText(text, style, quad);
        // Bold is imitated by a second copy one pixel to the right.
        if (font.bold) renderer_->DrawText(text, style, {{quad.center.x + 1, quad.center.y}, quad.size});
        // One pixel for sizes around 14, two around 28, and not less than one for small text.
        const float thickness = std::max(1.0f, std::round(font.size / 14));
        if (font.underline) Fill({box.x0, box.y0 + font.ascent + 1, box.x1, box.y0 + font.ascent + 1 + thickness}, style.color);
        if (font.line_through) {
            // Measured up from the baseline: with size 20 and ascent 19 the strike starts 13
            // pixels below the top of the box.
            const float mid = box.y0 + font.ascent - font.size * 0.3f;
            Fill({box.x0, mid, box.x1, mid + thickness}, style.color);
        }
    }

    // Multiplying first keeps the integer division accurate: 12 pt gives 1152 / 72 = 16, while
    // dividing first would give 0.
    int pt_to_px(int pt) const override { return pt * 96 / 72; }
    int get_default_font_size() const override { return static_cast<int>(std::round(font_size_)); }
    const litehtml::tchar_t* get_default_font_name() const override { return "sans-serif"; }

    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
        const Color color = ToColor(marker.color);
        const Box box = ToBox(marker.pos);
        switch (marker.marker_type) {
            case litehtml::list_style_type_none:
                return;
            case litehtml::list_style_type_disc:
            case litehtml::list_style_type_circle:
            case litehtml::list_style_type_square: {
                // Disc, circle and square all become a filled square centred in the marker box, at
                // 60% of its shorter side: 10 pixels give 6, and 5 give the minimum of 4.
                const float side = std::max(4.0f, std::min(box.x1 - box.x0, box.y1 - box.y0) * 0.6f);
                const float cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
                Fill({cx - side / 2, cy - side / 2, cx + side / 2, cy + side / 2}, color);
                return;
            }
            default: {
                // Numbered lists of every kind are numbered in digits.
                if (!marker.font) return;
                const PageFont& font = *reinterpret_cast<PageFont*>(marker.font);
                const std::string number = std::to_string(marker.index) + ".";
                TextStyle style = Style(font, color);
                const float width = renderer_->MeasureText(number, style).x;
                const float line = renderer_->MeasureText(number, style).y;
                // Centres the line on the marker box even when it is taller: a box from 10 to 20
                // with a 16-pixel line gives bottom 23 and top 7. The right edge stays fixed, so
                // longer numbers grow to the left.
                const float bottom = box.y1 + (line - (box.y1 - box.y0)) / 2;
                const Box text{box.x1 - width, bottom - line, box.x1, bottom};
                // The same rule as in draw_text: a number that would stick out above or below the
                // view is left out.
                if (text.y0 < view_box_.y0 || text.y1 > view_box_.y1) return;
                renderer_->DrawText(number, style, ToScreen(text));
                return;
            }
        }
    }

    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool) override {
        const std::string address = WebAddress::Resolve(baseurl && *baseurl ? baseurl : base_, src);
        // insert reports whether the address is new, so each picture is logged once per page
        // however often litehtml asks for it.
        if (logged_images_.insert(address).second) {
            Debug::Log("WebView: image not shown (the web view does not fetch pictures): " +
                       HttpClient::Printable(address));
        }
    }

    // A natural size of zero means a picture takes up room through the dimensions the page itself
    // gives it.
    void get_image_size(const litehtml::tchar_t*, const litehtml::tchar_t*, litehtml::size& sz) override {
        sz.width = 0;
        sz.height = 0;
    }

    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg) override {
        if (bg.color.alpha > 0) Fill(ToBox(bg.clip_box), ToColor(bg.color));
        // For an img element litehtml passes its src as the background image. A CSS background
        // whose address is not among the collected ones gets its colour and no frame.
        if (!bg.image.empty() && picture_srcs_.contains(bg.image)) {
            // Where a picture of the page would be: a grey frame, so the layout reads.
            const Box box = ToBox(bg.border_box);
            Fill(box, {0.85f, 0.85f, 0.85f, 1});
            DrawFrame(box, 1, {0.6f, 0.6f, 0.6f, 1});
        }
    }

    // Each visible side is a plain filled strip, whatever its line style, and corner radii are
    // ignored. Left and right are painted last, so their colours take the corners.
    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& draw_pos,
                      bool) override {
        const Box b = ToBox(draw_pos);
        const auto drawn = [](const litehtml::border& side) {
            return side.width > 0 && side.style != litehtml::border_style_none &&
                   side.style != litehtml::border_style_hidden;
        };
        if (drawn(borders.top)) Fill({b.x0, b.y0, b.x1, b.y0 + borders.top.width}, ToColor(borders.top.color));
        if (drawn(borders.bottom)) Fill({b.x0, b.y1 - borders.bottom.width, b.x1, b.y1}, ToColor(borders.bottom.color));
        if (drawn(borders.left)) Fill({b.x0, b.y0, b.x0 + borders.left.width, b.y1}, ToColor(borders.left.color));
        if (drawn(borders.right)) Fill({b.x1 - borders.right.width, b.y0, b.x1, b.y1}, ToColor(borders.right.color));
    }

    void set_caption(const litehtml::tchar_t* caption) override { title_ = caption ? caption : ""; }
    // Resolved against the page's own address rather than the current base_, so a relative base
    // does not build on an earlier one. An empty value leaves base_ alone.
    void set_base_url(const litehtml::tchar_t* base_url) override {
        if (base_url && *base_url) base_ = WebAddress::Resolve(address_, base_url);
    }
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    // Taps are read through the link boxes (LinkAt), not litehtml's hover state.
    void on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) override {}
    void set_cursor(const litehtml::tchar_t*) override {}

    // Works byte by byte on UTF-8. Capitalize raises a letter at the start or after a space: "big
    // red" becomes "Big Red".
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override {
        // Latin letters only: kana and kanji have no case.
        bool word_start = true;
        for (char& c : text) {
            // toupper, tolower and isspace are undefined for negative values, which the bytes of
            // Japanese text are where char is signed.
            const auto u = static_cast<unsigned char>(c);
            if (tt == litehtml::text_transform_uppercase || (tt == litehtml::text_transform_capitalize && word_start))
                c = static_cast<char>(std::toupper(u));
            else if (tt == litehtml::text_transform_lowercase)
                c = static_cast<char>(std::tolower(u));
            word_start = std::isspace(u) != 0;
        }
    }

    // The style text is left as it came in, so nothing is added to the page's styles.
    void import_css(litehtml::tstring&, const litehtml::tstring& url, litehtml::tstring& baseurl) override {
        const std::string address = WebAddress::Resolve(baseurl.empty() ? base_ : baseurl, url);
        Debug::Log("WebView: style sheet not loaded (only the page's own styles apply): " +
                   HttpClient::Printable(address));
    }

    // Pushes a clip that stays in force until the matching del_clip. An axis marked not valid gets
    // bounds so wide that it limits nothing.
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool valid_x, bool valid_y) override {
        Box clip = ToBox(pos);
        if (!valid_x) clip.x0 = -1e9f, clip.x1 = 1e9f;
        if (!valid_y) clip.y0 = -1e9f, clip.y1 = 1e9f;
        clips_.push_back(clip);
    }
    void del_clip() override {
        if (!clips_.empty()) clips_.pop_back();
    }

    void get_client_rect(litehtml::position& client) const override {
        // width_ is -1 before the first render; litehtml is told 0 instead.
        client = litehtml::position(0, 0, static_cast<int>(std::max(0.0f, width_)), static_cast<int>(view_height_));
    }

    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                      const std::shared_ptr<litehtml::document>&) override {
        // A null result makes litehtml create its own element for the tag.
        return nullptr;
    }

    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        // View and device report the same size, so media queries on either follow the view rather
        // than the physical screen.
        media.width = media.device_width = static_cast<int>(std::max(0.0f, width_));
        media.height = media.device_height = static_cast<int>(view_height_);
        media.color = 8;
        media.monochrome = 0;
        media.color_index = 256;
        media.resolution = 96;
    }

    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
        language = "ja";
        culture = "ja-JP";
    }

    // litehtml breaks lines only between the words it is handed; Japanese has no spaces, so
    // each run between spaces is cut further where our line rules allow a break.
    void split_text(const char* text, const std::function<void(const litehtml::tchar_t*)>& on_word,
                    const std::function<void(const litehtml::tchar_t*)>& on_space) override {
        // Decoded to code points so that the break rules look at characters and a cut cannot fall
        // inside a multi-byte sequence.
        const std::u32string all = TextLayout::DecodeUtf8(text);
        std::size_t i = 0;
        while (i < all.size()) {
            if (IsSpace(all[i])) {
                // Spaces are passed on one at a time, so litehtml can apply its own white-space
                // handling to them.
                on_space(Utf8(all.substr(i, 1)).c_str());
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < all.size() && !IsSpace(all[end])) ++end;
            const std::u32string_view run(all.data() + i, end - i);
            const std::vector<LineBreak> breaks = LineBreaks::Before(run);
            std::size_t piece = 0;
            for (std::size_t k = 1; k <= run.size(); ++k) {
                // The end test comes first: it closes the last piece and keeps breaks from being
                // read past the run. In a run of 5 with breaks allowed before 2 and 3, the pieces
                // are 0..2, 2..3 and 3..5.
                if (k == run.size() || breaks[k] != LineBreak::None) {
                    on_word(Utf8(run.substr(piece, k - piece)).c_str());
                    piece = k;
                }
            }
            i = end;
        }
    }

private:
    TextStyle Style(const PageFont& font, Color color) const {
        TextStyle style;
        style.font_size = font.size;
        style.color = color;
        // Page text is to be shown as written, not read as the renderer's own markup.
        style.markup = false;
        return style;
    }

    // A view box on the virtual screen (y up, origin at the screen's centre).
    Quad ToScreen(const Box& box) const {
        // Flips y and turns corners into a centre. For a 400 by 600 view centred on 0,0, left is
        // -200 and top 300, so the box 0..100 by 0..20 lands at centre (-150, 290).
        const float left = view_.center.x - view_.size.x / 2;
        const float top = view_.center.y + view_.size.y / 2;
        return {{left + (box.x0 + box.x1) / 2, top - (box.y0 + box.y1) / 2}, {box.x1 - box.x0, box.y1 - box.y0}};
    }

    // The box is cut by the view and by every clip on the stack, so nested clips narrow each
    // other. With no renderer or a fully transparent colour nothing is drawn.
    void Fill(Box box, Color color) {
        if (color.a <= 0 || !renderer_) return;
        box = box.Cut(view_box_);
        for (const Box& clip : clips_) box = box.Cut(clip);
        if (box.Empty()) return;
        renderer_->FillRect(ToScreen(box), color);
    }

    // The strips lie inside the box and overlap at the corners, where a translucent colour would
    // be laid on twice.
    void DrawFrame(const Box& b, float w, Color color) {
        Fill({b.x0, b.y0, b.x1, b.y0 + w}, color);
        Fill({b.x0, b.y1 - w, b.x1, b.y1}, color);
        Fill({b.x0, b.y0, b.x0 + w, b.y1}, color);
        Fill({b.x1 - w, b.y0, b.x1, b.y1}, color);
    }

    // The word boxes under an element, joined into one box per line, in page pixels.
    static void CollectBoxes(const litehtml::element::ptr& el, std::vector<PageLink::Box>& boxes) {
        // Leaves are the words and spaces that litehtml has placed; elements with children are
        // just walked through, in document order.
        if (el->get_children_count() == 0) {
            const litehtml::position p = el->get_placement();
            if (p.width <= 0 || p.height <= 0) return;
            const PageLink::Box word{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.width),
                                     static_cast<float>(p.height)};
            // Pieces of one line share the same y, and they arrive in order, so comparing with the
            // last box is enough. x 10 width 30 joined with x 45 width 20 gives x 10 width 55,
            // making the gap tappable too.
            if (!boxes.empty() && boxes.back().y == word.y) {
                PageLink::Box& line = boxes.back();
                const float right = std::max(line.x + line.width, word.x + word.width);
                line.x = std::min(line.x, word.x);
                line.width = right - line.x;
                line.height = std::max(line.height, word.height);
            } else {
                boxes.push_back(word);
            }
            return;
        }
        for (std::size_t i = 0; i < el->get_children_count(); ++i) CollectBoxes(el->get_child(static_cast<int>(i)), boxes);
    }

    std::string html_;
    std::string address_;
    // What relative addresses are resolved against: the page's address until set_base_url replaces
    // it.
    std::string base_;
    float font_size_;
    litehtml::context context_;
    litehtml::document::ptr doc_;
    // Declared after doc_ and so destroyed before it, which is why the destructor resets doc_ by
    // hand: delete_font still needs this list then.
    std::vector<std::unique_ptr<PageFont>> fonts_;
    // Null outside Layout and Draw; callbacks that can come at other times have to check it.
    Renderer* renderer_ = nullptr;
    float width_ = -1;
    float view_height_ = 0;
    Quad view_;
    Box view_box_{0, 0, 0, 0};
    std::vector<Box> clips_;
    std::string title_;
    std::set<std::string> picture_srcs_;
    std::set<std::string> logged_images_;
};

// Finds the deepest nesting of counted elements without building a document.
// "<div><p><b>x</b></p></div>" gives 2, as p is not counted. A closing tag lowers the depth by one
// without being matched to the name it closes.
std::size_t HtmlPage::Depth(std::string_view html) {
    // Never nested by the parser (void elements), or closed by it when the next one opens.
    static const std::set<std::string, std::less<>> kUncounted = {
        "area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr",
        "p", "li", "dt", "dd", "option", "optgroup", "tr", "td", "th", "thead", "tbody", "tfoot", "colgroup",
        "caption", "rt", "rp", "html", "head", "body"};
    std::size_t depth = 0, deepest = 0;
    std::size_t i = 0;
    while ((i = html.find('<', i)) != std::string_view::npos) {
        if (html.compare(i, 4, "<!--") == 0) {
            const std::size_t end = html.find("-->", i + 4);
            // A comment left open swallows the rest of the text, so the scan ends with the depth
            // found so far.
            if (end == std::string_view::npos) break;
            i = end + 3;
            continue;
        }
        const bool closing = i + 1 < html.size() && html[i + 1] == '/';
        std::size_t name_start = i + (closing ? 2 : 1);
        std::size_t name_end = name_start;
        while (name_end < html.size() && std::isalnum(static_cast<unsigned char>(html[name_end]))) ++name_end;
        const std::size_t tag_end = html.find('>', name_end);
        // A "<" with no letter or digit after it, as in "a < b" or a doctype, or with no ">" to
        // end it, is stepped over as plain text.
        if (name_end == name_start || tag_end == std::string_view::npos) {
            ++i;
            continue;
        }
        std::string name(html.substr(name_start, name_end - name_start));
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const bool self_closed = html[tag_end - 1] == '/';
        i = tag_end + 1;
        if (kUncounted.contains(name) || self_closed) continue;
        if (closing) {
            // Stray closing tags stop at zero; the unsigned count would otherwise wrap to a huge
            // value.
            if (depth > 0) --depth;
            continue;
        }
        deepest = std::max(deepest, ++depth);
        if (name == "script" || name == "style" || name == "textarea" || name == "title") {
            // Raw text up to the closing tag: a "<" in it opens nothing.
            const std::size_t end = html.find("</", i);
            // Stops at the "</" itself, so the next round reads the closing tag and lowers the
            // depth again. Without one the scan is over.
            i = end == std::string_view::npos ? html.size() : end;
        }
    }
    return deepest;
}

// Just stores the source; parsing happens at the first Layout.
HtmlPage::HtmlPage(std::string html, std::string address, float font_size)
    : container_(std::make_unique<Container>(std::move(html), std::move(address), font_size)) {}

// Defined here, where Container is a complete type, because destroying the unique_ptr needs that.
HtmlPage::~HtmlPage() = default;

void HtmlPage::Layout(Renderer& renderer, float width, float view_height) {
    container_->Layout(renderer, width, view_height);
}
bool HtmlPage::LaidOut() const { return container_->LaidOut(); }
float HtmlPage::Height() const { return container_->Height(); }
const std::string& HtmlPage::Title() const { return container_->Title(); }

void HtmlPage::Draw(Renderer& renderer, const Quad& view, float scroll) { container_->Draw(renderer, view, scroll); }

std::vector<PageLink> HtmlPage::Links() const { return container_->Links(); }

// Takes a point in page pixels, so the scroll has to be added by the caller. Box edges count as
// hits, and the first matching link in page order wins. Each call rebuilds the link list.
std::optional<std::string> HtmlPage::LinkAt(Vec2 p) const {
    for (const PageLink& link : Links()) {
        for (const PageLink::Box& b : link.boxes) {
            if (p.x >= b.x && p.x <= b.x + b.width && p.y >= b.y && p.y <= b.y + b.height) return link.address;
        }
    }
    return std::nullopt;
}

}  // namespace hoshi::platform
