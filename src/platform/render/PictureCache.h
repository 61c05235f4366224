#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace hoshi::platform {

struct Picture {
    SDL_Texture* texture = nullptr;
    // Every pixel fully opaque: drawing it untinted may skip blending, which is most of the
    // cost of a full-screen background on the software renderer.
    bool opaque = false;
    // Every pixel the same colour (the plain white picture panels are tinted from): drawn as
    // a fill of that colour times the tint, which the software renderer does many times
    // faster than a stretched, tinted copy.
    std::optional<Color> uniform;
};

// Pictures by name from `<sprites_dir>/<name>.png`, loaded on first use and kept. A name
// that has no file (or is not a plain relative name) is reported once and then found without
// a texture.
class PictureCache {
public:
    PictureCache(SDL_Renderer* renderer, std::string sprites_dir);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    Picture Find(std::string_view name);

private:
    Picture Load(const std::string& name);

    SDL_Renderer* renderer_;
    std::string sprites_dir_;
    std::unordered_map<std::string, Picture> pictures_;
};

}  // namespace hoshi::platform
