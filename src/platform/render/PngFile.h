#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace hoshi::platform {

// Writes an RGB picture (rows of width × 3 bytes, `pitch` bytes apart) as a PNG. Screenshots
// are for tests and bug reports, read far less often than written, so it trades size for
// speed: the fastest zlib level and a cheap row filter (about ten times faster than the
// default settings, for files about twice as large). Returns an error text; empty on success.
std::string WritePng(const std::string& path, const std::uint8_t* pixels, int width, int height, int pitch);

// A picture as rows of width × 3 bytes (RGB), top row first, with no gaps between rows.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Reads a PNG of any colour type into `out` as RGB (alpha dropped, palettes expanded).
// Returns an error text; empty on success, when `out` holds the picture.
std::string ReadPng(const std::string& path, RgbPicture& out);

}  // namespace hoshi::platform
