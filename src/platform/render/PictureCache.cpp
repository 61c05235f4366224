/*
 * Turns picture names into SDL textures and keeps the result under the name. Find returns a stored
 * entry or calls Load, which checks the name, reads the PNG into a surface, makes a texture of it
 * and examines the pixels for opacity and a single colour. A failed load gives an empty Picture
 * that is stored like a good one, so the file is not tried again. The cache owns the textures and
 * must be destroyed before the renderer they were made with.
 */
#include "platform/render/PictureCache.h"

#include <algorithm>

#include "platform/log/Debug.h"
#include "platform/native/SdlApi.h"
#include "platform/native/SdlImageApi.h"

namespace hoshi::platform {
namespace {

// Names come from content files: they may name subfolders of the sprites folder, never a
// place outside it.
bool IsPlainName(const std::string& name) {
    // A NUL would end the path early at c_str(), so the file opened would not be the name checked
    // here.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        return false;
    }
    size_t start = 0;
    // The <= lets the loop see the empty part after a trailing slash: for "a/" start goes from 0
    // to 2, which equals the size, and the empty part there is refused.
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part(name.data() + start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// Whether every pixel is opaque, and the colour when every pixel has the same one.
struct Look {
    bool opaque = false;
    std::optional<Color> uniform;
};

// Works on an ARGB8888 copy so that the channel positions are known whatever the file's format. If
// the copy fails, the picture counts as neither opaque nor uniform, and is drawn the general way
// with blending.
Look LookAt(SDL_Surface* surface) {
    const native::SdlApi& sdl = native::Sdl();
    SDL_Surface* argb = sdl.ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return {};
    const bool keyed = sdl.HasColorKey(surface) == SDL_TRUE;
    const Uint32 first = argb->w > 0 && argb->h > 0 ? *static_cast<const Uint32*>(argb->pixels) : 0;
    bool opaque = !keyed, same = argb->w > 0 && argb->h > 0;
    // The scan ends after the first row that leaves both answers false.
    for (int y = 0; y < argb->h && (opaque || same); ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            opaque = opaque && (row[x] >> 24) == 0xFF;
            same = same && row[x] == first;
        }
    }
    sdl.FreeSurface(argb);
    Look look{opaque, {}};
    const auto channel = [first](int shift) { return static_cast<float>((first >> shift) & 0xFF) / 255.0f; };
    // A first pixel of 0x80FF0000 gives red 1, green and blue 0, and alpha 128 / 255, about 0.5.
    if (same) look.uniform = Color{channel(16), channel(8), channel(0), channel(24)};
    return look;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, std::string sprites_dir)
    : renderer_(renderer), sprites_dir_(std::move(sprites_dir)) {}

PictureCache::~PictureCache() {
    for (auto& [name, picture] : pictures_) {
        if (picture.texture) native::Sdl().DestroyTexture(picture.texture);
    }
}

Picture PictureCache::Find(std::string_view name) {
    std::string key(name);
    if (const auto it = pictures_.find(key); it != pictures_.end()) return it->second;
    const Picture picture = Load(key);
    pictures_.emplace(std::move(key), picture);
    return picture;
}

Picture PictureCache::Load(const std::string& name) {
    if (!IsPlainName(name)) {
        Debug::LogWarning("picture '" + name + "' is not a name inside " + sprites_dir_ +
                          "; drawing a placeholder");
        return {};
    }
    const std::string path = sprites_dir_ + "/" + name + ".png";
    SDL_Surface* surface = nullptr;
    try {
        surface = native::SdlImage().Load(path.c_str());
    } catch (const native::NativeLibraryError& e) {
        Debug::LogWarning("picture '" + name + "' cannot be read: " + e.what() + "; drawing a placeholder");
        return {};
    }
    if (!surface) {
        Debug::LogWarning("picture '" + name + "' not found at " + path + " (" + native::Sdl().GetError() +
                          "); drawing a placeholder");
        return {};
    }
    SDL_Texture* texture = native::Sdl().CreateTextureFromSurface(renderer_, surface);
    const Look look = LookAt(surface);
    native::Sdl().FreeSurface(surface);
    if (!texture) {
        Debug::LogError("picture '" + name + "' from " + path + " cannot become a texture: " +
                        native::Sdl().GetError());
        return {};
    }
    native::Sdl().SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    native::Sdl().SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {texture, look.opaque, look.uniform};
}

}  // namespace hoshi::platform
