/*
 * Draws quads, pictures and text given in virtual screen units through SDL's renderer. Fills,
 * picture tiles and text runs all end in DrawRegion, which maps part of a quad through letterbox_
 * and picks a fill, a copy or geometry. Sdl makes the renderer on first need, together with the
 * picture and text run caches built on it. The drawing calls only test sdl_ and do not create it,
 * so with a factory BeginFrame has to come first; it also refreshes letterbox_ and the clip.
 * Measuring text needs only the fonts and works without a renderer.
 */
#include "platform/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/log/Debug.h"
#include "platform/native/SdlApi.h"
#include "platform/render/FontCache.h"
#include "platform/render/PictureCache.h"
#include "platform/render/PlaceholderColor.h"
#include "platform/render/PngFile.h"
#include "platform/render/TextRunCache.h"

namespace hoshi::platform {
namespace {

// A picture repeats at most this often along each side of a quad; more would only be a
// content mistake costing the frame thousands of copies.
constexpr size_t kMaxRepeats = 64;

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Clamping first keeps the cast in range: 0.5 becomes 128, and 1.7 becomes 255.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// BeginFrame's clip and SaveScreenshot's read share this rounding, so a screenshot covers the same
// pixels that were open to drawing.
SDL_Rect ToRect(Letterbox::Area a) {
    return {static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)),
            static_cast<int>(std::lround(a.w)), static_cast<int>(std::lround(a.h))};
}

// Cuts [from, to] at whole numbers: the pieces of a repeating picture.
std::vector<std::pair<float, float>> Repeats(float from, float to) {
    std::vector<std::pair<float, float>> pieces;
    // From 0.25 to 2.5 the pieces are [0.25, 1], [1, 2] and [2, 2.5]; an empty or reversed range
    // gives none. The count limit also ends the loop when from is so large that adding 1 no longer
    // changes the float.
    while (from < to && pieces.size() < kMaxRepeats) {
        const float end = std::min(to, std::floor(from) + 1);
        pieces.emplace_back(from, end);
        from = end;
    }
    return pieces;
}

}  // namespace

void SdlRenderer::SetFillBlend(SDL_Color c) {
    // An opaque fill needs no blending, and SDL's software fill is many times faster without.
    native::Sdl().SetRenderDrawBlendMode(sdl_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// Wraps a ready renderer in a factory that returns it, then calls Sdl at once so that the caches
// exist before the first drawing call. The destructor destroys the renderer, so ownership passes
// to this object.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const RenderConfig& config)
    : SdlRenderer([renderer] { return renderer; }, config) {
    Sdl();
}

SdlRenderer::SdlRenderer(std::function<SDL_Renderer*()> make, const RenderConfig& config)
    : make_(std::move(make)), sprites_dir_(config.sprites_dir), fonts_(std::make_unique<FontCache>(config.font_path)) {}

// The caches go before the renderer: destroying an SDL renderer frees its textures, and
// PictureCache would then destroy them a second time. runs_ also goes before fonts_, which it was
// built on.
SdlRenderer::~SdlRenderer() {
    runs_.reset();
    pictures_.reset();
    fonts_.reset();
    if (sdl_) native::Sdl().DestroyRenderer(sdl_);
}

// Runs the factory at most once. It is taken out of make_ before the call, so after a failure
// later calls return null at once instead of trying and logging again. The caches are made after
// it returns because they need the renderer.
SDL_Renderer* SdlRenderer::Sdl() const {
    if (sdl_ || !make_) return sdl_;
    const auto make = std::exchange(make_, nullptr);
    try {
        sdl_ = make();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("render: nothing can be drawn: ") + e.what());
        return nullptr;
    }
    pictures_ = std::make_unique<PictureCache>(sdl_, sprites_dir_);
    runs_ = std::make_unique<TextRunCache>(sdl_, *fonts_);
    letterbox_ = CurrentLetterbox();
    return sdl_;
}

// Without a renderer the size stays 0 by 0, which gives a scale of 0 and an empty area.
Letterbox SdlRenderer::CurrentLetterbox() const {
    int w = 0, h = 0;
    if (SDL_Renderer* sdl = Sdl()) native::Sdl().GetRendererOutputSize(sdl, &w, &h);
    return Letterbox({static_cast<float>(w), static_cast<float>(h)});
}

void SdlRenderer::BeginFrame(Color clear) {
    if (!Sdl()) return;
    // Taken anew for each frame so that a resized window is followed; the drawing calls up to the
    // next BeginFrame share this fit.
    letterbox_ = CurrentLetterbox();
    in_frame_ = true;
    native::Sdl().RenderSetClipRect(sdl_, nullptr);
    // Blending stays off for the fill below as well, so a clear colour with alpha under 1 replaces
    // the pixels instead of mixing with the black.
    native::Sdl().SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    native::Sdl().SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    native::Sdl().RenderClear(sdl_);
    // Nothing spills onto the bars.
    const SDL_Rect screen = ToRect(letterbox_.ScreenArea());
    native::Sdl().RenderSetClipRect(sdl_, &screen);
    const SDL_Color c = ToSdl(clear);
    native::Sdl().SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    native::Sdl().RenderFillRect(sdl_, &screen);
}

void SdlRenderer::EndFrame() {
    in_frame_ = false;
    if (!sdl_) return;
    runs_->EndFrame();
    native::Sdl().RenderPresent(sdl_);
}

// Draws the part of the quad between local_min and local_max, which are offsets from its centre
// with y up. st0 and st1 are texture corners in 0..1 with the second coordinate running down, st0
// being the top left. A null texture means a plain fill, which ignores them.
void SdlRenderer::DrawRegion(SDL_Texture* texture, const Quad& quad, Vec2 local_min,
                             Vec2 local_max, Vec2 st0, Vec2 st1, Color color) {
    const SDL_Color c = ToSdl(color);
    // Whole turns count as none: 720 degrees leaves 0 and takes the plain path.
    const bool turned = std::fmod(quad.rotation, 360.0f) != 0;
    // Plain rectangles go to SDL's rectangle fill and copy, which its software renderer does
    // without triangle setup; only a turned fill needs geometry (turned pictures are copied
    // with rotation).
    if (!texture && turned) {
        const float radians = quad.rotation * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(radians), sin = std::sin(radians);
        // Turns a point about the pivot in virtual units, then maps it to the output. With the
        // pivot at {0, 0} and 90 degrees, {10, 0} becomes {0, 10}, which is up, so the turn is
        // counter-clockwise.
        const auto place = [&](Vec2 p) {
            const Vec2 d = p - quad.pivot;
            const Vec2 out = letterbox_.ToOutput(
                quad.center + Vec2{quad.pivot.x + d.x * cos - d.y * sin, quad.pivot.y + d.x * sin + d.y * cos});
            return SDL_FPoint{out.x, out.y};
        };
        const SDL_Vertex vertices[4] = {
            {place({local_min.x, local_max.y}), c, {0, 0}},
            {place({local_max.x, local_max.y}), c, {0, 0}},
            {place({local_max.x, local_min.y}), c, {0, 0}},
            {place({local_min.x, local_min.y}), c, {0, 0}},
        };
        // Two triangles that share the diagonal from the top left to the bottom right corner.
        static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
        SetFillBlend(c);
        native::Sdl().RenderGeometry(sdl_, nullptr, vertices, 4, kIndices, 6);
        return;
    }

    // The larger y is the upper edge on the virtual screen, so the top left pairs local_min.x with
    // local_max.y; the height of dst then comes out positive.
    const Vec2 top_left = letterbox_.ToOutput(quad.center + Vec2{local_min.x, local_max.y});
    const Vec2 bottom_right = letterbox_.ToOutput(quad.center + Vec2{local_max.x, local_min.y});
    const SDL_FRect dst{top_left.x, top_left.y, bottom_right.x - top_left.x, bottom_right.y - top_left.y};
    if (!texture) {
        SetFillBlend(c);
        native::Sdl().SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
        native::Sdl().RenderFillRectF(sdl_, &dst);
        return;
    }
    int tw = 0, th = 0;
    native::Sdl().QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const auto texel = [](float v, int size) { return static_cast<int>(std::lround(v * static_cast<float>(size))); };
    // The edges are rounded and then subtracted, so neighbouring regions meet on the same texel:
    // in a texture 5 wide, 0 to 0.5 covers texels 0 to 3 and 0.5 to 1 covers 3 to 5.
    const SDL_Rect src{texel(st0.x, tw), texel(st0.y, th), texel(st1.x, tw) - texel(st0.x, tw),
                       texel(st1.y, th) - texel(st0.y, th)};
    if (src.w <= 0 || src.h <= 0) return;
    // Colour and alpha modulation stay on a texture after the copy, and cached textures are drawn
    // again with other tints, so both are set each time.
    native::Sdl().SetTextureColorMod(texture, c.r, c.g, c.b);
    native::Sdl().SetTextureAlphaMod(texture, c.a);
    if (!turned) {
        native::Sdl().RenderCopyF(sdl_, texture, &src, &dst);
        return;
    }
    const Vec2 pivot = letterbox_.ToOutput(quad.center + quad.pivot);
    // SDL wants the centre of rotation relative to the corner of dst. The pivot belongs to the
    // whole quad, so its tiles or text runs turn about one common point and stay together.
    const SDL_FPoint centre{pivot.x - dst.x, pivot.y - dst.y};
    // SDL turns clockwise on a y-down screen; ours turn counter-clockwise with y up.
    native::Sdl().RenderCopyExF(sdl_, texture, &src, &dst, -quad.rotation, &centre, SDL_FLIP_NONE);
}

void SdlRenderer::FillRect(const Quad& quad, Color color) {
    if (!sdl_) return;
    const Vec2 half = quad.size * 0.5f;
    DrawRegion(nullptr, quad, {-half.x, -half.y}, half, {0, 0}, {1, 1}, color);
}

void SdlRenderer::DrawPicture(std::string_view name, const Quad& quad, Color tint,
                              std::string_view caption, UvRect uv) {
    if (!sdl_) return;
    if (const Picture picture = pictures_->Find(name); picture.uniform) {
        // A single colour looks the same at any offset or repeat, so one fill stands in for the
        // tiles. The test matches DrawTiled, which draws nothing when a tiling is zero or
        // negative.
        if (uv.tiling.x > 0 && uv.tiling.y > 0) FillRect(quad, Multiply(*picture.uniform, tint));
    } else if (picture.texture) {
        // Blending can be skipped only when picture and tint are both opaque. The mode is set on
        // each draw because the texture is shared and an earlier tint may have left the other
        // mode.
        const bool blend = !picture.opaque || tint.a < 1;
        native::Sdl().SetTextureBlendMode(picture.texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        DrawTiled(picture.texture, quad, tint, uv);
    } else {
        DrawPlaceholder(name, quad, tint, caption);
    }
}

// Cuts the quad where the picture repeats and draws each piece as a region. With offset 0.5 and
// tiling 2 on a quad 100 wide, u runs from 0.5 to 2.5, and the pieces are 25, 50 and 25 wide.
void SdlRenderer::DrawTiled(SDL_Texture* texture, const Quad& quad, Color tint, UvRect uv) {
    if (uv.tiling.x <= 0 || uv.tiling.y <= 0) return;
    const Vec2 half = quad.size * 0.5f;
    const Vec2 uv_end = uv.offset + uv.tiling;
    for (const auto& [ua, ub] : Repeats(uv.offset.x, uv_end.x)) {
        // The start of the piece gives the whole number for both ends, so a piece from 1 to 2
        // becomes 0 to 1; the floor of its own end would turn that 1 into 0.
        const float whole_u = std::floor(ua);
        const float x0 = -half.x + (ua - uv.offset.x) / uv.tiling.x * quad.size.x;
        const float x1 = -half.x + (ub - uv.offset.x) / uv.tiling.x * quad.size.x;
        for (const auto& [va, vb] : Repeats(uv.offset.y, uv_end.y)) {
            const float whole_v = std::floor(va);
            const float y0 = -half.y + (va - uv.offset.y) / uv.tiling.y * quad.size.y;
            const float y1 = -half.y + (vb - uv.offset.y) / uv.tiling.y * quad.size.y;
            // Texture rows run down, picture v runs up.
            DrawRegion(texture, quad, {x0, y0}, {x1, y1}, {ua - whole_u, 1 - (vb - whole_v)},
                       {ub - whole_u, 1 - (va - whole_v)}, tint);
        }
    }
}

void SdlRenderer::DrawPlaceholder(std::string_view name, const Quad& quad, Color tint,
                                  std::string_view caption) {
    const Color panel = PlaceholderColor(name);
    FillRect(quad, Multiply(panel, tint));

    // The largest caption size, from a comfortable one down, that fits the panel.
    constexpr float kMargin = 4;
    TextStyle style;
    // With markup off, a name containing brackets is shown in full rather than read for colour
    // codes.
    style.markup = false;
    style.align = TextAlign::Center;
    style.wrap_width = quad.size.x - 2 * kMargin;
    const float luminance = 0.3f * panel.r + 0.59f * panel.g + 0.11f * panel.b;
    // The text is dark on a bright panel and white otherwise. It fades with the tint's alpha but
    // does not take its colour.
    style.color = luminance > 0.6f ? Color{0.1f, 0.1f, 0.1f, tint.a} : Color{1, 1, 1, tint.a};
    const std::string_view text = caption.empty() ? name : caption;
    // Each try is a fifth smaller. A panel 40 high starts at 18 and goes on to 14.4, 11.52 and
    // 9.216; the next would be under 8, so the panel then stays without a caption.
    for (style.font_size = std::min(28.0f, quad.size.y * 0.45f); style.font_size >= 8;
         style.font_size *= 0.8f) {
        const Vec2 size = MeasureText(text, style);
        if (size.x <= style.wrap_width && size.y <= quad.size.y - 2 * kMargin) {
            DrawText(text, style, quad);
            return;
        }
    }
}

// Shared by MeasureText and DrawText, so that text is drawn with the lines it was measured with.
// The metrics use the style's rounded size without the window's scale, which keeps line breaks the
// same at any window size.
TextBlock SdlRenderer::Layout(std::string_view text, const TextStyle& style) {
    const int px = FontCache::PixelSize(style.font_size);
    if (text.empty() || !fonts_->Usable(px)) return {};
    return TextLayout::Lay(text, style, fonts_->LineHeight(px),
                           [this, px](char32_t c) { return fonts_->Advance(px, c); });
}

Vec2 SdlRenderer::MeasureText(std::string_view text, const TextStyle& style) {
    return Layout(text, style).size;
}

void SdlRenderer::DrawText(std::string_view text, const TextStyle& style, const Quad& box) {
    if (!sdl_) return;
    const TextBlock block = Layout(text, style);
    const int px = FontCache::PixelSize(style.font_size);
    const float scale = letterbox_.Scale();
    if (scale <= 0) return;
    // Positions are offsets from the centre of the box with y up: a block 40 high starts at 20,
    // and its lines go down from there.
    const float top = block.size.y / 2;
    for (size_t i = 0; i < block.lines.size(); ++i) {
        const TextLine& line = block.lines[i];
        const float line_top = top - block.LineTop(i, style.line_spacing);
        const float left = style.align == TextAlign::Left     ? -box.size.x / 2
                           : style.align == TextAlign::Center ? -line.width / 2
                                                              : box.size.x / 2 - line.width;
        for (const TextRun& run : line.runs) {
            const TextRunCache::Run& raster = runs_->Get(run.text, px, style.character_spacing, scale);
            if (!raster.texture) continue;
            const float x = left + run.x;
            // Rasters are sized in output pixels, so dividing by the scale gives virtual units: at
            // scale 2, one of 60 by 40 covers 30 by 20.
            DrawRegion(raster.texture, box, {x, line_top - static_cast<float>(raster.height) / scale},
                       {x + static_cast<float>(raster.width) / scale, line_top}, {0, 0}, {1, 1},
                       run.color);
        }
    }
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
    if (!in_frame_) {
        Debug::LogError("screenshot " + path + ": no frame is open (take it before EndFrame)");
        return false;
    }
    if (!sdl_) {
        Debug::LogError("screenshot " + path + " not written: nothing can be drawn (see above)");
        return false;
    }
    const SDL_Rect area = ToRect(letterbox_.ScreenArea());
    std::vector<std::uint8_t> buffer;
    int pitch = 0;
    // The result points into buffer, which therefore has to live until WritePng is done.
    const std::uint8_t* pixels = ReadPixels(area, buffer, pitch);
    if (!pixels) {
        Debug::LogError("screenshot " + path + " not written: " + native::Sdl().GetError());
        return false;
    }
    const std::string error = WritePng(path, pixels, area.w, area.h, pitch);
    if (!error.empty()) Debug::LogError("screenshot " + path + " not written: " + error);
    return error.empty();
}

// Fills buffer with rows of 4 bytes a pixel and no gaps, in the ARGB8888 layout WritePng takes. On
// failure it returns null and leaves SDL's error text for the caller to log.
const std::uint8_t* SdlRenderer::ReadPixels(const SDL_Rect& area, std::vector<std::uint8_t>& buffer, int& pitch) {
    pitch = area.w * 4;
    buffer.resize(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(area.h));
    if (native::Sdl().RenderReadPixels(sdl_, &area, SDL_PIXELFORMAT_ARGB8888, buffer.data(), pitch) != 0) return nullptr;
    return buffer.data();
}

Vec2 SdlRenderer::WindowToVirtual(Vec2 window_point) const {
    SDL_Renderer* sdl = Sdl();
    // With no renderer the window is taken to be exactly the virtual size, so {320, 568} gives {0,
    // 0}.
    if (!sdl) return Letterbox(kVirtualScreenSize).ToVirtual(window_point);
    int out_w = 0, out_h = 0;
    native::Sdl().GetRendererOutputSize(sdl, &out_w, &out_h);
    Vec2 point = window_point;
    // On a high-density display the window's units are larger than output pixels.
    if (SDL_Window* window = native::Sdl().RenderGetWindow(sdl)) {
        int win_w = 0, win_h = 0;
        native::Sdl().GetWindowSize(window, &win_w, &win_h);
        if (win_w > 0 && win_h > 0) {
            // A window 640 wide with an output 1280 wide turns x = 100 into 200.
            point = {point.x * static_cast<float>(out_w) / static_cast<float>(win_w),
                     point.y * static_cast<float>(out_h) / static_cast<float>(win_h)};
        }
    }
    // Uses the output size of this moment rather than letterbox_, so a point that arrives after a
    // resize but before the next BeginFrame is still mapped correctly.
    return Letterbox({static_cast<float>(out_w), static_cast<float>(out_h)}).ToVirtual(point);
}

}  // namespace hoshi::platform
