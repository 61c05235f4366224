#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/PngFile.h"
#include "platform/routine/Routine.h"

namespace hoshi {

// A picture loaded from the screenshot file.
struct ScreenShotPicture {
    std::string name;  // "スクショ"
    platform::RgbPicture picture;
};

// The screenshot file: one PNG in the data folder ("Screenshot.png"), written from the
// screen and read back as a picture. Nothing in the game's flow calls it; a share with a
// picture would. Routines are started by the caller on a component of its own.
class ScreenShot {
public:
    static constexpr int kHeight = 500;       // the file's height; the width keeps the screen's shape
    static constexpr const char* kPictureName = "スクショ";

    static std::string FilePath();
    static std::string FileName();

    // The screen as it is drawn, straight into the file. `done` runs once it is written.
    static platform::Routine ICaptureScreenshot(std::function<void()> done = {});
    // The screen scaled (bilinear) to kHeight pixels high, into the file, replacing the old
    // one. A failure is logged as two warnings ("ScreenshotPath---->" with the path, then
    // why) and `done` does not run.
    static platform::Routine ITakeScreenShot(std::function<void()> done = {});

    // The file (or the one at `path`) as a picture of its own size; nothing, with the two
    // warnings, when it cannot be read.
    static std::optional<ScreenShotPicture> LoadScreenShot();
    static std::optional<ScreenShotPicture> LoadScreenShot(const std::string& path);
    // The file's bytes; nothing, with the two warnings, when it cannot be read.
    static std::optional<std::vector<char>> ReadPngFile(const std::string& path);

    // `source` scaled bilinearly to `height` rows, the width in proportion (truncated).
    static platform::RgbPicture ScaleToHeight(const platform::RgbPicture& source, int height);
};

}  // namespace hoshi
