#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Letterbox.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Color;
struct SDL_Rect;

namespace hoshi::platform {

class FontCache;
class PictureCache;
class TextRunCache;

struct RenderConfig {
    std::string sprites_dir;  // pictures are `<sprites_dir>/<name>.png`
    std::string font_path;    // a TrueType or OpenType file
};

// The one implementation of Renderer, over any SDL_Renderer: the window's accelerated one
// or the software one drawing onto a surface. The owners (WindowRenderer, SurfaceRenderer)
// only make and keep what it draws on.
//
// What SDL draws with may be made at the first call that draws, reads pixels or maps a point,
// so that a headless run that draws nothing never loads SDL: measuring text needs only the
// fonts. When it cannot be made (SDL missing) that is logged once and nothing is drawn.
class SdlRenderer : public Renderer {
public:
    // Takes ownership of `renderer`.
    SdlRenderer(SDL_Renderer* renderer, const RenderConfig& config);
    // Calls `make` at the first drawing call and takes ownership of what it returns; `make`
    // throws (std::exception) when it cannot.
    SdlRenderer(std::function<SDL_Renderer*()> make, const RenderConfig& config);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void BeginFrame(Color clear) override;
    void EndFrame() override;
    void FillRect(const Quad& quad, Color color) override;
    void DrawPicture(std::string_view name, const Quad& quad, Color tint,
                     std::string_view caption = {}, UvRect uv = {}) override;
    void DrawText(std::string_view text, const TextStyle& style, const Quad& box) override;
    Vec2 MeasureText(std::string_view text, const TextStyle& style) override;
    bool SaveScreenshot(const std::string& path) override;
    Vec2 WindowToVirtual(Vec2 window_point) const override;

protected:
    // What SDL draws with, made now if it was not yet; null when it cannot be made.
    SDL_Renderer* Sdl() const;
    // The letterbox for the output's current size.
    Letterbox CurrentLetterbox() const;
    // The drawn pixels of `area` as ARGB8888 rows `pitch` bytes apart, for a screenshot: read
    // back from SDL into `buffer` here; a backend that owns its pixels points at them instead.
    // Null when SDL cannot read them (SDL's error says why).
    virtual const std::uint8_t* ReadPixels(const SDL_Rect& area, std::vector<std::uint8_t>& buffer, int& pitch);

private:
    // Draws the part [local_min, local_max] of `quad` (coordinates from the quad's centre,
    // y up, before rotation) with texture coordinates s0,t0 at its top-left and s1,t1 at its
    // bottom-right; a null texture fills with the colour.
    void DrawRegion(SDL_Texture* texture, const Quad& quad, Vec2 local_min, Vec2 local_max,
                    Vec2 st0, Vec2 st1, Color color);
    void SetFillBlend(SDL_Color color);
    void DrawTiled(SDL_Texture* texture, const Quad& quad, Color tint, UvRect uv);
    void DrawPlaceholder(std::string_view name, const Quad& quad, Color tint,
                         std::string_view caption);
    TextBlock Layout(std::string_view text, const TextStyle& style);

    // Made together by Sdl(), which is const because mapping a point may be the first call.
    mutable std::function<SDL_Renderer*()> make_;
    mutable SDL_Renderer* sdl_ = nullptr;
    mutable std::unique_ptr<PictureCache> pictures_;
    mutable std::unique_ptr<TextRunCache> runs_;
    mutable Letterbox letterbox_{kVirtualScreenSize};
    std::string sprites_dir_;
    std::unique_ptr<FontCache> fonts_;
    bool in_frame_ = false;
};

}  // namespace hoshi::platform
