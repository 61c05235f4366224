#include "platform/render/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/log/Debug.h"

namespace hoshi::platform {
namespace {

// Names come from content files: they may name subfolders of the sprites folder, never a
// place outside it.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        return false;
    }
    size_t start = 0;
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part(name.data() + start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, std::string sprites_dir)
    : renderer_(renderer), sprites_dir_(std::move(sprites_dir)) {}

PictureCache::~PictureCache() {
    for (auto& [name, texture] : pictures_) {
        if (texture) SDL_DestroyTexture(texture);
    }
}

SDL_Texture* PictureCache::Find(std::string_view name) {
    std::string key(name);
    if (const auto it = pictures_.find(key); it != pictures_.end()) return it->second;
    SDL_Texture* texture = Load(key);
    pictures_.emplace(std::move(key), texture);
    return texture;
}

SDL_Texture* PictureCache::Load(const std::string& name) {
    if (!IsPlainName(name)) {
        Debug::LogWarning("picture '" + name + "' is not a name inside " + sprites_dir_ +
                          "; drawing a placeholder");
        return nullptr;
    }
    const std::string path = sprites_dir_ + "/" + name + ".png";
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        Debug::LogWarning("picture '" + name + "' not found at " + path + " (" + IMG_GetError() +
                          "); drawing a placeholder");
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        Debug::LogError("picture '" + name + "' from " + path + " cannot become a texture: " +
                        SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace hoshi::platform
