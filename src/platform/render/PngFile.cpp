#include "platform/render/PngFile.h"

#include <libdeflate.h>

#include "platform/native/SdlApi.h"
#include "platform/native/SdlImageApi.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

namespace hoshi::platform {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

struct CompressorFreer {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

void PutBigEndian(std::uint8_t* at, std::uint32_t value) {
    at[0] = static_cast<std::uint8_t>(value >> 24);
    at[1] = static_cast<std::uint8_t>(value >> 16);
    at[2] = static_cast<std::uint8_t>(value >> 8);
    at[3] = static_cast<std::uint8_t>(value);
}

// A chunk: length, type, data, and the CRC of type and data.
bool WriteChunk(std::FILE* file, std::string_view type, const std::uint8_t* data, std::size_t size) {
    std::array<std::uint8_t, 8> head{};
    PutBigEndian(head.data(), static_cast<std::uint32_t>(size));
    std::memcpy(head.data() + 4, type.data(), 4);
    std::array<std::uint8_t, 4> crc{};
    std::uint32_t sum = libdeflate_crc32(0, head.data() + 4, 4);
    // libdeflate answers a null buffer with the initial value, not the sum so far.
    if (size > 0) sum = libdeflate_crc32(sum, data, size);
    PutBigEndian(crc.data(), sum);
    return std::fwrite(head.data(), 1, head.size(), file) == head.size() &&
           (size == 0 || std::fwrite(data, 1, size, file) == size) &&
           std::fwrite(crc.data(), 1, crc.size(), file) == crc.size();
}

// What one picture needs besides its pixels, kept between pictures: a run takes its
// screenshots one after another, and buffers of 2 MB made afresh each time come from the
// kernel as new pages (about 540 page faults a shot, and the heap trimmed back after it),
// which cost a run's shot about a millisecond more than the same shot in a tight loop.
struct PngScratch {
    std::unique_ptr<libdeflate_compressor, CompressorFreer> compressor;
    std::unique_ptr<std::uint8_t[]> raw;
    std::size_t raw_size = 0;
    std::unique_ptr<std::uint8_t[]> packed;
    std::size_t packed_size = 0;
};

// Grows `buffer` to at least `size` bytes, keeping it when it is already large enough. Every
// byte is written before it is read: no time spent zeroing 2 MB first.
std::uint8_t* AtLeast(std::unique_ptr<std::uint8_t[]>& buffer, std::size_t& capacity, std::size_t size) {
    if (capacity < size) {
        buffer = std::make_unique_for_overwrite<std::uint8_t[]>(size);
        capacity = size;
    }
    return buffer.get();
}

}  // namespace

std::string WritePng(const std::string& path, const std::uint8_t* argb, int width, int height, int pitch) {
    // One per thread, so a picture written off the frame thread never shares the frame's.
    thread_local PngScratch scratch;
    const auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
    // Each row: filter type 0 (none), then the pixels as R, G, B.
    const std::size_t row = 1 + 3 * w;
    std::uint8_t* const raw = AtLeast(scratch.raw, scratch.raw_size, row * h);
    for (std::size_t y = 0; y < h; ++y) {
        std::uint8_t* out = raw + y * row;
        *out++ = 0;
        const std::uint8_t* in = argb + static_cast<std::ptrdiff_t>(y) * pitch;
        for (std::size_t x = 0; x < w; ++x, out += 3) {
            std::uint32_t pixel;
            std::memcpy(&pixel, in + 4 * x, 4);
            out[0] = static_cast<std::uint8_t>(pixel >> 16);
            out[1] = static_cast<std::uint8_t>(pixel >> 8);
            out[2] = static_cast<std::uint8_t>(pixel);
        }
    }
    if (!scratch.compressor) scratch.compressor.reset(libdeflate_alloc_compressor(1));
    if (!scratch.compressor) return "out of memory";
    const std::size_t bound = libdeflate_zlib_compress_bound(scratch.compressor.get(), row * h);
    std::uint8_t* const packed = AtLeast(scratch.packed, scratch.packed_size, bound);
    const std::size_t packed_size = libdeflate_zlib_compress(scratch.compressor.get(), raw, row * h, packed, bound);
    if (packed_size == 0) return "the picture could not be compressed";

    std::array<std::uint8_t, 13> header{};
    PutBigEndian(header.data(), static_cast<std::uint32_t>(width));
    PutBigEndian(header.data() + 4, static_cast<std::uint32_t>(height));
    header[8] = 8;  // bits per channel; then colour type 2 (RGB), deflate, filtering by row, no interlace
    header[9] = 2;
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return "cannot open the file for writing";
    const bool written = std::fwrite(kSignature, 1, sizeof kSignature, file.get()) == sizeof kSignature &&
                         WriteChunk(file.get(), "IHDR", header.data(), header.size()) &&
                         WriteChunk(file.get(), "IDAT", packed, packed_size) &&
                         WriteChunk(file.get(), "IEND", nullptr, 0);
    if (!written || std::fclose(file.release()) != 0) return "the file could not be written (disk full?)";
    return {};
}

std::string ReadPng(const std::string& path, RgbPicture& out) {
    SDL_Surface* loaded = nullptr;
    try {
        loaded = native::SdlImage().Load(path.c_str());
    } catch (const native::NativeLibraryError& e) {
        return e.what();
    }
    if (!loaded) return native::Sdl().GetError();
    SDL_Surface* rgb = native::Sdl().ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    native::Sdl().FreeSurface(loaded);
    if (!rgb) return native::Sdl().GetError();
    RgbPicture picture;
    picture.width = rgb->w;
    picture.height = rgb->h;
    const std::size_t row = static_cast<std::size_t>(rgb->w) * 3;
    picture.pixels.resize(row * static_cast<std::size_t>(rgb->h));
    for (int y = 0; y < rgb->h; ++y)
        std::memcpy(picture.pixels.data() + row * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgb->pixels) + static_cast<std::ptrdiff_t>(y) * rgb->pitch, row);
    native::Sdl().FreeSurface(rgb);
    out = std::move(picture);
    return {};
}

}  // namespace hoshi::platform
