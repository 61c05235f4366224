/*
 * Builds one TextStyle from the label's fields and picks the string to lay out, so that measuring
 * and drawing agree. Layout and Draw both start from Style and pass it to LaidText, which sets a
 * shown count during a reveal, taken from VisibleText.
 */
#include "platform/ui/Label.h"

#include "platform/render/TextLayout.h"

namespace hoshi::platform {

void Label::Describe(TypeBuilder<Label>& t) {
    t.base<Widget>();
    t.field("text", &Label::text);
    t.field("full_text", &Label::full_text);
    t.field("font_size", &Label::font_size);
    t.field("character_spacing", &Label::character_spacing);
    t.field("line_spacing", &Label::line_spacing);
    t.field("align", &Label::align);
    t.field("wrap", &Label::wrap);
    t.field("grow_height", &Label::grow_height);
}

TextStyle Label::Style() const {
    TextStyle style;
    style.font_size = font_size;
    style.color = color;
    style.character_spacing = character_spacing;
    style.line_spacing = line_spacing;
    style.wrap_width = wrap ? Size().x : 0;
    style.align = align;
    return style;
}

std::string_view Label::LaidText(TextStyle& style) const {
    // A finished reveal, with both strings equally long, also takes this way out and leaves the
    // style's shown count alone.
    if (full_text.size() <= text.size() || full_text.compare(0, text.size(), text) != 0) return text;
    std::size_t shown = 0;
    for (const char32_t c : VisibleText())
        if (c != U'\n') ++shown;
    style.shown = shown;
    return full_text;
}

std::u32string Label::VisibleText() const {
    TextStyle style = Style();
    style.wrap_width = 0;
    // A width of 1 for each character is enough, since with wrapping off no line break depends on
    // widths.
    const TextBlock block = TextLayout::Lay(text, style, 1, [](char32_t) { return 1.0f; });
    std::u32string out;
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        if (i > 0) out += U'\n';
        for (const TextRun& run : block.lines[i].runs) out += run.text;
    }
    return out;
}

void Label::Layout(Renderer& renderer) {
    if (!grow_height) return;
    TextStyle style = Style();
    const std::string_view laid = LaidText(style);
    SetSize({Size().x, renderer.MeasureText(laid, style).y});
}

void Label::Draw(WidgetDraw& draw) {
    if (text.empty() || draw.color.a <= 0) return;
    TextStyle style = Style();
    style.color = draw.color;
    // Font size, spacings and wrap width scale together to keep their proportions: at 0.5, size 24
    // in width 240 becomes 12 in 120.
    style.font_size *= draw.scale;
    style.character_spacing *= draw.scale;
    style.line_spacing *= draw.scale;
    style.wrap_width *= draw.scale;
    draw.renderer.DrawText(LaidText(style), style, draw.quad);
}

}  // namespace hoshi::platform
