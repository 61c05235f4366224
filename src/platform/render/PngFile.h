#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace hoshi::platform {

// Writes a picture of 32-bit pixels 0xAARRGGBB in the machine's byte order (SDL's ARGB8888,
// rows `pitch` bytes apart) as an RGB PNG; alpha is dropped, since a screen has none.
// Screenshots are for tests and bug reports, read far less often than written, so it trades
// size for speed: no row filter (the screens are flat colour, which deflate takes as well
// unfiltered) and libdeflate's fastest level, in one pass over the whole picture. Returns an
// error text; empty on success.
std::string WritePng(const std::string& path, const std::uint8_t* argb, int width, int height, int pitch);

// A picture as rows of width × 3 bytes (RGB), top row first, with no gaps between rows.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Reads a PNG (through SDL_image) into `out` as RGB, alpha dropped. Returns an error text;
// empty on success, when `out` holds the picture.
std::string ReadPng(const std::string& path, RgbPicture& out);

}  // namespace hoshi::platform
