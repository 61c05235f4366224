/*
 * Captures the screen into a PNG, at full size or scaled to a fixed height, and loads that file
 * back as a picture. Both capture routines wait on the shared Capture helper, which reports
 * success through a shared flag. The scaled path goes capture, read, scale, write, and leaves at
 * the first step that fails. Captures and loads use the same default path, so a load sees the
 * latest capture written.
 */
#include "social/ScreenShot.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/device/ScreenCapture.h"
#include "platform/log/Debug.h"
#include "platform/settings/Folders.h"

namespace hoshi {

using platform::Debug;
using platform::RgbPicture;

namespace {

constexpr const char* kFileName = "Screenshot.png";

void Warn(const std::string& path, const std::string& why) {
    Debug::LogWarning("ScreenshotPath---->" + path);
    Debug::LogWarning(why);
}

// The writer's pixel form: 0xAARRGGBB words, opaque.
std::vector<std::uint32_t> ToArgb(const RgbPicture& picture) {
    // Widened before multiplying, so a large picture does not overflow int.
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(picture.width) * picture.height);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        const std::uint8_t* p = &picture.pixels[i * 3];
        // Three bytes R, G, B become one word: pure red (255, 0, 0) gives 0xFFFF0000.
        argb[i] = 0xFF000000u | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
    }
    return argb;
}

// Waits for a capture of the frame being drawn into `path`; true when the file was written.
platform::Routine Capture(std::string path, std::shared_ptr<bool> saved) {
    // Both flags are shared with the callback, so they stay valid even if this routine is
    // destroyed before the capture is served.
    auto served = std::make_shared<bool>(false);
    platform::ScreenCapture::RequestCapture(path, [served, saved](bool ok) {
        *served = true;
        *saved = ok;
    });
    // A named awaitable: GCC 12 destroys a braced temporary holding a lambda twice inside co_await.
    const platform::WaitUntil taken{[served] { return *served; }};
    co_await taken;
}

}  // namespace

std::string ScreenShot::FilePath() { return (platform::Folders::Data() / kFileName).string(); }
std::string ScreenShot::FileName() { return kFileName; }

platform::Routine ScreenShot::ICaptureScreenshot(std::function<void()> done) {
    const std::string path = FilePath();
    auto saved = std::make_shared<bool>(false);
    co_await Capture(path, saved);
    // The flag starts false and only the capture's callback can set it, so it is read after the
    // wait.
    if (!*saved) {
        Warn(path, "the screen could not be captured");
        co_return;
    }
    Debug::Log("ScreenshotPath---->" + path);
    // An empty function must not be called: std::function would throw.
    if (done) done();
}

platform::Routine ScreenShot::ITakeScreenShot(std::function<void()> done) {
    const std::string path = FilePath();
    // The platform captures whole frames into files, so the frame goes through the cache
    // folder on its way to being scaled.
    const std::string frame_path = (platform::Folders::Cache() / "ScreenshotFrame.png").string();
    auto saved = std::make_shared<bool>(false);
    co_await Capture(frame_path, saved);
    RgbPicture frame;
    // The frame is read only after a successful capture, so a leftover file from an earlier run is
    // never taken for this one.
    const std::string read_error = *saved ? platform::ReadPng(frame_path, frame) : "the screen could not be captured";
    std::error_code ignored;
    // The cache file goes whether or not it could be read. The error_code form does not throw when
    // the file is not there.
    std::filesystem::remove(frame_path, ignored);
    if (!read_error.empty()) {
        Warn(path, read_error);
        co_return;
    }
    const RgbPicture scaled = ScaleToHeight(frame, kHeight);
    co_await platform::EndOfFrame{};
    const std::vector<std::uint32_t> argb = ToArgb(scaled);
    // The last argument is the row length in bytes: four per pixel, with no padding, as ToArgb
    // packs them.
    const std::string write_error = platform::WritePng(path, reinterpret_cast<const std::uint8_t*>(argb.data()),
                                                       scaled.width, scaled.height, scaled.width * 4);
    if (!write_error.empty()) {
        Warn(path, write_error);
        co_return;
    }
    Debug::Log("ScreenshotPath---->" + path);
    if (done) done();
}

std::optional<ScreenShotPicture> ScreenShot::LoadScreenShot() { return LoadScreenShot(FilePath()); }

std::optional<ScreenShotPicture> ScreenShot::LoadScreenShot(const std::string& path) {
    // An unopenable file has already been warned about by ReadPngFile, so nothing more is logged
    // here. The bytes are not used: ReadPng reads the path itself.
    if (!ReadPngFile(path)) return std::nullopt;
    ScreenShotPicture loaded{kPictureName, {}};
    const std::string error = platform::ReadPng(path, loaded.picture);
    if (!error.empty()) {
        Warn(path, error);
        return std::nullopt;
    }
    return loaded;
}

std::optional<std::vector<char>> ScreenShot::ReadPngFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Warn(path, "the file cannot be opened");
        return std::nullopt;
    }
    Debug::Log("ScreenshotPath---->" + path);
    // The stream-buffer iterators copy every byte, whitespace included. An empty file gives an
    // empty vector, not nullopt.
    return std::vector<char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

RgbPicture ScreenShot::ScaleToHeight(const RgbPicture& source, int height) {
    RgbPicture out;
    // A size of zero or less gives an empty picture; past this point the divisions and the edge
    // clamps need at least one pixel each way.
    if (source.width <= 0 || source.height <= 0 || height <= 0) return out;
    out.height = height;
    // A 1920x1080 frame at height 500 gives 888.9, truncated to 888. A very narrow source still
    // gets one column.
    out.width = std::max(1, static_cast<int>(static_cast<double>(height) / source.height * source.width));
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 3);
    const auto at = [&](int x, int y, int channel) {
        return static_cast<float>(source.pixels[(static_cast<std::size_t>(y) * source.width + x) * 3 + channel]);
    };
    for (int y = 0; y < out.height; ++y) {
        // Pixel centres map onto pixel centres, clamped at the edges.
        const float sy = std::clamp((y + 0.5f) * source.height / out.height - 0.5f, 0.0f, source.height - 1.0f);
        // Doubling 2 rows to 4 puts the row centres at -0.25, 0.25, 0.75 and 1.25, clamped to 0
        // and 1 at the ends. Row 1 then mixes source rows 0 and 1 with fy = 0.25.
        const int y0 = static_cast<int>(sy);
        // On the last source row both rows are the same one, which keeps the read inside the
        // picture.
        const int y1 = std::min(y0 + 1, source.height - 1);
        const float fy = sy - y0;
        for (int x = 0; x < out.width; ++x) {
            const float sx = std::clamp((x + 0.5f) * source.width / out.width - 0.5f, 0.0f, source.width - 1.0f);
            const int x0 = static_cast<int>(sx);
            const int x1 = std::min(x0 + 1, source.width - 1);
            const float fx = sx - x0;
            for (int c = 0; c < 3; ++c) {
                // Blends along x on the two source rows, then between those results along y.
                const float top = at(x0, y0, c) + (at(x1, y0, c) - at(x0, y0, c)) * fx;
                const float bottom = at(x0, y1, c) + (at(x1, y1, c) - at(x0, y1, c)) * fx;
                // A blend stays between its source values, so it fits a byte; lround takes the
                // nearest, as 15.5 becomes 16.
                out.pixels[(static_cast<std::size_t>(y) * out.width + x) * 3 + c] =
                    static_cast<std::uint8_t>(std::lround(top + (bottom - top) * fy));
            }
        }
    }
    return out;
}

}  // namespace hoshi
