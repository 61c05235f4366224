/*
 * Turns a run of text into one texture and keeps it for later frames. Get looks a run up by text,
 * sizes and spacing, calls Build on a miss and stamps the entry with the current frame. EndFrame
 * advances that frame count and periodically destroys textures whose stamp is too old. The map's
 * entries hold plain pointers, so whatever removes an entry must destroy its texture first.
 */
#include "platform/render/TextRunCache.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/log/Debug.h"
#include "platform/native/SdlApi.h"
#include "platform/render/FontCache.h"

namespace hoshi::platform {
namespace {

// A run unused for this many frames is dropped; the sweep runs every kSweepEvery frames.
constexpr uint64_t kKeepFrames = 120;
// With both values, a run goes 121 to 180 frames after its last use: one last used at frame 0
// survives the sweep at 120, since 120 is not more than 120, and goes at 180.
constexpr uint64_t kSweepEvery = 60;

}  // namespace

size_t TextRunCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<std::u32string>{}(k.text);
    const auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(static_cast<size_t>(k.layout_px));
    mix(static_cast<size_t>(k.raster_px));
    mix(std::hash<float>{}(k.spacing));
    return h;
}

TextRunCache::TextRunCache(SDL_Renderer* renderer, FontCache& fonts)
    : renderer_(renderer), fonts_(fonts) {}

// Must run while the renderer still exists, because SDL destroys a renderer's textures along with
// it.
TextRunCache::~TextRunCache() {
    for (auto& [key, entry] : runs_) {
        if (entry.run.texture) native::Sdl().DestroyTexture(entry.run.texture);
    }
}

// The reference stays good until EndFrame drops the entry; adding other runs does not move it. An
// empty run from a failed Build is cached too, so the failure is not retried and logged at every
// draw.
const TextRunCache::Run& TextRunCache::Get(const std::u32string& text, int layout_px,
                                           float spacing, float scale) {
    Key key{text, layout_px, FontCache::PixelSize(static_cast<float>(layout_px) * scale), spacing};
    auto it = runs_.find(key);
    if (it == runs_.end()) {
        Run run = Build(key, scale);
        it = runs_.emplace(std::move(key), Entry{run, frame_}).first;
    }
    it->second.last_used = frame_;
    return it->second.run;
}

TextRunCache::Run TextRunCache::Build(const Key& key, float scale) {
    std::vector<std::pair<int, SDL_Surface*>> placed;
    float pen = 0;
    int width = 0;
    for (const char32_t code : key.text) {
        SDL_Surface* glyph = fonts_.Glyph(key.raster_px, code);
        // The pen stays in unrounded virtual pixels and only the final position is rounded, so
        // errors do not add up. With advances of 10.3 at scale 1.5, the third glyph lands at
        // round(30.9) = 31, where rounding each step would give 30.
        const int x = static_cast<int>(std::lround(pen * scale));
        if (glyph) {
            placed.emplace_back(x, glyph);
            width = std::max(width, x + glyph->w);
        }
        pen += fonts_.Advance(key.layout_px, code) + key.spacing;
    }
    const int height = static_cast<int>(fonts_.LineHeight(key.raster_px));
    // Reached with zero width when no glyph had a surface; the run then has a null texture.
    if (width <= 0 || height <= 0) return {};

    SDL_Surface* surface = native::Sdl().CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Debug::LogError("text: cannot make a surface for a run: " + std::string(native::Sdl().GetError()));
        return {};
    }
    // Transparent white, so glyph edges blended onto it stay white and only lose alpha.
    native::Sdl().FillRect(surface, nullptr, native::Sdl().MapRGBA(surface->format, 255, 255, 255, 0));
    for (const auto& [x, glyph] : placed) {
        SDL_Rect at{x, 0, glyph->w, glyph->h};
        native::Sdl().SetSurfaceBlendMode(glyph, SDL_BLENDMODE_BLEND);
        native::Sdl().UpperBlit(glyph, nullptr, surface, &at);
    }
    SDL_Texture* texture = native::Sdl().CreateTextureFromSurface(renderer_, surface);
    // The texture has its own copy of the pixels, so the surface can go before the check, covering
    // both outcomes.
    native::Sdl().FreeSurface(surface);
    if (!texture) {
        Debug::LogError("text: cannot make a texture for a run: " + std::string(native::Sdl().GetError()));
        return {};
    }
    native::Sdl().SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return {texture, width, height};
}

void TextRunCache::EndFrame() {
    ++frame_;
    if (frame_ % kSweepEvery != 0) return;
    for (auto it = runs_.begin(); it != runs_.end();) {
        if (frame_ - it->second.last_used > kKeepFrames) {
            if (it->second.run.texture) native::Sdl().DestroyTexture(it->second.run.texture);
            it = runs_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace hoshi::platform
