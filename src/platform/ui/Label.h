#pragma once
#include <string>

#include "platform/render/Renderer.h"
#include "platform/ui/Widget.h"

namespace hoshi::platform {

// Text in the widget's rectangle. `[rrggbb]` opens a colour and `[-]` closes it (the codes
// are read, not shown); a "[" that opens no code is shown as it is. Text is handled by code
// point (UTF-8). With `wrap`, lines break to the widget's width; with `grow_height`, the
// widget's height follows the laid-out text (the renderer measures it: see Fit).
//
// A text revealed a little at a time sets `full_text` to where it is heading: while `text`
// is the beginning of `full_text`, the label draws `text` on the lines `full_text` breaks
// into, so a word never jumps to the next line half-way through its reveal.
class Label : public Widget {
public:
    std::string text;
    std::string full_text;
    float font_size = 24;
    float character_spacing = 0;
    float line_spacing = 0;
    TextAlign align = TextAlign::Left;
    bool wrap = true;
    bool grow_height = false;

    static void Describe(TypeBuilder<Label>& t);

    // The style the text is laid out and drawn with, in the widget's colour.
    TextStyle Style() const;
    // What is laid out: `full_text` while `text` is its beginning, else `text`; the style's
    // `shown` then counts the code points of `text`.
    std::string_view LaidText(TextStyle& style) const;
    // The code points shown, markup removed, lines joined by "\n" (no wrapping).
    std::u32string VisibleText() const;
    // Sets the height to the measured text when `grow_height` is set. The render system calls
    // it before drawing; code that needs the height at once calls it with the renderer.
    void Layout(Renderer& renderer) override;

    void Draw(WidgetDraw& draw) override;
};

}  // namespace hoshi::platform
