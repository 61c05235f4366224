#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace hoshi::platform {

class FontCache;

// Textures of runs of text, white on transparent (drawing tints them), so a label costs one
// texture copy per run once its text has been seen. Runs not drawn for a while are dropped.
class TextRunCache {
public:
    struct Run {
        SDL_Texture* texture = nullptr;  // null for a run with nothing to draw
        int width = 0, height = 0;       // raster pixels
    };

    TextRunCache(SDL_Renderer* renderer, FontCache& fonts);
    ~TextRunCache();
    TextRunCache(const TextRunCache&) = delete;
    TextRunCache& operator=(const TextRunCache&) = delete;

    // `text` laid out at font size `layout_px` with `spacing` virtual pixels between code
    // points, rasterised `scale` output pixels to the virtual pixel. Each glyph sits where
    // the layout put it, so what is drawn matches what was measured at any scale.
    const Run& Get(const std::u32string& text, int layout_px, float spacing, float scale);
    // Called once a frame.
    void EndFrame();

private:
    struct Key {
        std::u32string text;
        int layout_px;
        int raster_px;
        float spacing;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Run run;
        uint64_t last_used = 0;
    };

    Run Build(const Key& key, float scale);

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    std::unordered_map<Key, Entry, KeyHash> runs_;
    uint64_t frame_ = 0;
};

}  // namespace hoshi::platform
