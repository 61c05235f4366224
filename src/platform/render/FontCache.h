#pragma once
#include <map>
#include <string>
#include <unordered_map>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace hoshi::platform {

// One font file opened at each pixel size asked for, with each code point's advance and
// white rendered glyph kept. SDL_ttf is loaded and started at the first font asked for. A font
// (or SDL_ttf) that cannot be opened is reported once; it then measures as nothing and draws
// nothing.
class FontCache {
public:
    explicit FontCache(std::string path);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Pixel sizes are rounded and kept between 1 and 512.
    static int PixelSize(float size);

    bool Usable(int px);
    float Advance(int px, char32_t code);
    float LineHeight(int px);
    // White glyph with alpha, as tall as the line; owned by the cache. Null when the font is
    // unusable or has no way to draw it.
    SDL_Surface* Glyph(int px, char32_t code);

private:
    // Starts SDL_ttf the first time; false, once reported, when it cannot be.
    bool Start();
    TTF_Font* Font(int px);

    std::string path_;
    bool started_ = false;
    bool failed_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<unsigned long long, float> advances_;
    std::unordered_map<unsigned long long, SDL_Surface*> glyphs_;
};

}  // namespace hoshi::platform
