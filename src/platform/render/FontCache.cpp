/*
 * Answers font metrics and glyph images from maps that fill on demand. The measuring and drawing
 * calls all reach SDL_ttf through Font, which starts the library when needed and opens one font
 * per pixel size. The first failure to start or open sets failed_; sizes not yet open then get
 * null without another attempt, and callers fall back to zero or null.
 */
#include "platform/render/FontCache.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Debug.h"
#include "platform/native/SdlApi.h"
#include "platform/native/SdlTtfApi.h"

namespace hoshi::platform {
namespace {

// Puts the size in the upper 32 bits and the code point in the lower 32, so two pairs cannot
// collide: size 24 with U+0041 gives 0x1800000041.
unsigned long long Key(int px, char32_t code) {
    return (static_cast<unsigned long long>(px) << 32) | code;
}

}  // namespace

FontCache::FontCache(std::string path) : path_(std::move(path)) {}

bool FontCache::Start() {
    if (started_) return true;
    try {
        started_ = native::SdlTtf().Init() == 0;
        if (!started_) Debug::LogError("text: cannot start SDL_ttf: " + std::string(native::Sdl().GetError()));
    } catch (const native::NativeLibraryError& e) {
        Debug::LogError(std::string("text: nothing can be measured or drawn: ") + e.what());
    }
    failed_ = !started_;
    return started_;
}

// Fonts are closed before SDL_ttf quits, because they may not be closed after it has shut down.
FontCache::~FontCache() {
    for (auto& [key, surface] : glyphs_) native::Sdl().FreeSurface(surface);
    for (auto& [px, font] : fonts_) native::SdlTtf().CloseFont(font);
    if (started_) native::SdlTtf().Quit();
}

int FontCache::PixelSize(float size) {
    // 23.5 rounds to 24; 0.3 rounds to 0 and is raised to 1.
    return std::clamp(static_cast<int>(std::lround(size)), 1, 512);
}

TTF_Font* FontCache::Font(int px) {
    if (const auto it = fonts_.find(px); it != fonts_.end()) return it->second;
    if (failed_ || !Start()) return nullptr;
    TTF_Font* font = native::SdlTtf().OpenFont(path_.c_str(), px);
    if (!font) {
        Debug::LogError("text: cannot open font " + path_ + " (set the font in settings): " +
                        native::Sdl().GetError());
        failed_ = true;
        return nullptr;
    }
    fonts_.emplace(px, font);
    return font;
}

bool FontCache::Usable(int px) { return Font(px) != nullptr; }

float FontCache::Advance(int px, char32_t code) {
    const auto key = Key(px, code);
    if (const auto it = advances_.find(key); it != advances_.end()) return it->second;
    TTF_Font* font = Font(px);
    int advance = 0;
    if (font && native::SdlTtf().GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &advance) != 0) {
        advance = 0;
    }
    advances_.emplace(key, static_cast<float>(advance));
    return static_cast<float>(advance);
}

float FontCache::LineHeight(int px) {
    TTF_Font* font = Font(px);
    return font ? static_cast<float>(native::SdlTtf().FontHeight(font)) : 0.0f;
}

SDL_Surface* FontCache::Glyph(int px, char32_t code) {
    const auto key = Key(px, code);
    if (const auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    TTF_Font* font = Font(px);
    SDL_Surface* glyph = font ? native::SdlTtf().RenderGlyph32_Blended(font, code, SDL_Color{255, 255, 255, 255})
                              : nullptr;
    // A null is stored too, so a glyph that could not be drawn is not tried again.
    glyphs_.emplace(key, glyph);
    return glyph;
}

}  // namespace hoshi::platform
