#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace hoshi::platform {

// Pictures by name from `<sprites_dir>/<name>.png`, loaded on first use and kept. A name
// that has no file (or is not a plain relative name) is reported once and then found as null.
class PictureCache {
public:
    PictureCache(SDL_Renderer* renderer, std::string sprites_dir);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    SDL_Texture* Find(std::string_view name);

private:
    SDL_Texture* Load(const std::string& name);

    SDL_Renderer* renderer_;
    std::string sprites_dir_;
    std::unordered_map<std::string, SDL_Texture*> pictures_;
};

}  // namespace hoshi::platform
