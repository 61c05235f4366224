#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace hoshi::platform {

// The virtual portrait screen every drawing call speaks in: origin at the centre, y up, one
// unit a virtual pixel. Backends letterbox it into whatever they draw on.
inline constexpr Vec2 kVirtualScreenSize{640, 1136};

// A rectangle placed on the virtual screen: `size` around `center`, turned `rotation` degrees
// counter-clockwise about `pivot`, which is an offset from the centre in virtual pixels
// ({0, 0} turns about the centre).
struct Quad {
    Vec2 center;
    Vec2 size;
    float rotation = 0;
    Vec2 pivot;
};

// Which part of a picture fills a quad, in picture units with v up (0, 0 is the picture's
// bottom-left): the quad shows [offset, offset + tiling]; outside 0..1 the picture repeats,
// which is how scrolling textures move.
struct UvRect {
    Vec2 offset{0, 0};
    Vec2 tiling{1, 1};
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    float font_size = 24;            // virtual pixels
    Color color;                     // alpha applies to the whole text
    float character_spacing = 0;     // extra virtual pixels between code points
    float line_spacing = 0;          // extra virtual pixels between lines
    float wrap_width = 0;            // lines break to fit this width; 0 never wraps
    TextAlign align = TextAlign::Left;
    // `[rrggbb]` switches the colour (keeping the style's alpha), `[-]` returns to the one
    // before; the codes are read, not drawn.
    bool markup = true;
    // Only this many code points (markup and newlines not counted) are drawn; the lines are
    // laid out for the whole text, so a text revealed a little at a time never re-wraps.
    std::size_t shown = static_cast<std::size_t>(-1);
};

// What the scene graph and the widgets draw with. Calls between BeginFrame and EndFrame
// paint in call order (later on top). Nothing here fails loudly: a missing picture or
// font is logged once and drawn as well as can be.
class Renderer {
public:
    virtual ~Renderer() = default;

    // Starts a frame: letterbox bars black, the virtual screen `clear`.
    virtual void BeginFrame(Color clear) = 0;
    // Shows the frame (presents the window; flushes the surface).
    virtual void EndFrame() = 0;

    virtual void FillRect(const Quad& quad, Color color) = 0;
    // Draws `content/sprites/<name>.png` into the quad, multiplied by `tint`. A picture that
    // is missing draws as a panel in a colour derived from the name with `caption` (or the
    // name when the caption is empty) written on it.
    virtual void DrawPicture(std::string_view name, const Quad& quad, Color tint,
                             std::string_view caption = {}, UvRect uv = {}) = 0;
    // Lays the text out as MeasureText does and draws it in `box`: lines top to bottom, each
    // aligned within the box's width, the block centred vertically in the box. The box's
    // rotation and pivot turn the text with it.
    virtual void DrawText(std::string_view text, const TextStyle& style, const Quad& box) = 0;
    // Width of the widest line and height of all lines with their spacing, in virtual
    // pixels. Empty text measures {0, 0}. Independent of the window's size.
    virtual Vec2 MeasureText(std::string_view text, const TextStyle& style) = 0;

    // Writes the virtual screen as drawn so far in the open frame to a PNG, at the backend's
    // resolution. Call it before EndFrame (a presented window's pixels are gone). Returns
    // false, with a log line naming the path, when it cannot.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    // A point in window coordinates (as input events report them) in virtual coordinates;
    // points on the letterbox bars land outside the virtual screen.
    virtual Vec2 WindowToVirtual(Vec2 window_point) const = 0;
};

}  // namespace hoshi::platform
