/*
 * Runs the screenshot routines frame by frame with a capture function supplied by the test, then
 * reads the written file back through LoadScreenShot. SetUp points the data and cache folders into
 * the test's own content, and TearDown resets them together with the capture function, because
 * this state is static and would leak into the next test. A test installs its capture function
 * before starting the routine, since Serve answers pending requests right after each step. The
 * scaling test at the end needs no stage and calls ScaleToHeight directly.
 */
#include "social/ScreenShot.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/StageFixture.h"
#include "platform/device/ScreenCapture.h"
#include "platform/render/PngFile.h"
#include "platform/settings/Folders.h"

namespace hoshi::test {
namespace {

using namespace platform;

// The screen as a capture would write it: 640 × 1136, left half red, right half blue.
bool WriteScreen(const std::string& path) {
    std::vector<std::uint32_t> screen(640 * 1136);
    // i % 640 is the column, so index 650 is column 10 of the second row and comes out red. The
    // last argument of WritePng is the row length in bytes, 640 × 4 = 2560, and an empty result
    // means success.
    for (std::size_t i = 0; i < screen.size(); ++i) screen[i] = i % 640 < 320 ? 0xFFFF0000u : 0xFF0000FFu;
    return WritePng(path, reinterpret_cast<const std::uint8_t*>(screen.data()), 640, 1136, 640 * 4).empty();
}

class ScreenShotTest : public StageFixture {
protected:
    void SetUp() override {
        Folders::SetData(content.Dir() / "data");
        Folders::SetCache(content.Dir() / "cache");
        std::filesystem::create_directories(content.Dir() / "data");
        host = Make("Host")->AddComponent<Component>();
    }
    void TearDown() override {
        ScreenCapture::SetCaptureFunction({});
        ScreenCapture::Clear();
        Folders::SetData({});
        Folders::SetCache({});
    }
    Component* host = nullptr;
};

// Served as the render system would, at the end of each frame's drawing.
void Serve(Engine& engine, int frames) {
    // The step comes first, so a capture requested during a step is served right after it and the
    // routine can see the result in the next step at the earliest.
    for (int i = 0; i < frames; ++i) {
        engine.StepFixed();
        ScreenCapture::ServePending();
    }
}

TEST_F(ScreenShotTest, TheFileIsFiveHundredPixelsHighAndLoadsBack) {
    ScreenCapture::SetCaptureFunction(WriteScreen);
    bool done = false;
    host->StartRoutine(ScreenShot::ITakeScreenShot([&done] { done = true; }));
    Serve(engine, 4);
    ASSERT_TRUE(done);
    EXPECT_TRUE(log.Contains("ScreenshotPath---->" + ScreenShot::FilePath()));
    EXPECT_EQ(ScreenShot::FilePath(), (content.Dir() / "data" / "Screenshot.png").string());
    const auto loaded = ScreenShot::LoadScreenShot();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->name, "スクショ");
    // 500 ÷ 1136 × 640 = 281.7, truncated.
    EXPECT_EQ(loaded->picture.width, 281);
    EXPECT_EQ(loaded->picture.height, 500);
    // Three bytes a pixel in the order red, green, blue: pixel (10, 250) starts at byte (250 × 281
    // + 10) × 3 = 210780. The colours meet near column 140, so columns 10 and 270 lie well clear
    // of any blending.
    const auto pixel = [&](int x, int y) { return &loaded->picture.pixels[(static_cast<std::size_t>(y) * 281 + x) * 3]; };
    EXPECT_EQ(pixel(10, 250)[0], 255);
    EXPECT_EQ(pixel(270, 250)[2], 255);
    // The full-size frame passes through the cache folder and must be gone once the scaled picture
    // is written.
    EXPECT_FALSE(std::filesystem::exists(content.Dir() / "cache" / "ScreenshotFrame.png"));
}

TEST_F(ScreenShotTest, ACaptureThatFailsIsTwoWarningsAndNoDone) {
    ScreenCapture::SetCaptureFunction([](const std::string&) { return false; });
    bool done = false;
    host->StartRoutine(ScreenShot::ITakeScreenShot([&done] { done = true; }));
    // As many frames as the successful run gets, so a callback that was only late would show here.
    Serve(engine, 4);
    EXPECT_FALSE(done);
    EXPECT_TRUE(log.Contains("ScreenshotPath---->" + ScreenShot::FilePath()));
    EXPECT_TRUE(log.Contains("the screen could not be captured"));
}

TEST_F(ScreenShotTest, TheDirectCaptureWritesTheFrameAsItIs) {
    ScreenCapture::SetCaptureFunction(WriteScreen);
    bool done = false;
    host->StartRoutine(ScreenShot::ICaptureScreenshot([&done] { done = true; }));
    Serve(engine, 2);
    ASSERT_TRUE(done);
    const auto loaded = ScreenShot::LoadScreenShot();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->picture.width, 640);
    EXPECT_EQ(loaded->picture.height, 1136);
}

TEST_F(ScreenShotTest, AMissingOrBrokenFileLoadsNothing) {
    EXPECT_FALSE(ScreenShot::LoadScreenShot());
    EXPECT_TRUE(log.Contains("the file cannot be opened"));
    // The missing-file check has to come before this write, which creates the file at the default
    // path. From here on the file opens but does not decode.
    content.Write("data/Screenshot.png", "not a png");
    EXPECT_FALSE(ScreenShot::LoadScreenShot());
    EXPECT_FALSE(ScreenShot::LoadScreenShot((content.Dir() / "nowhere.png").string()));
}

TEST(ScreenShotScaleTest, BilinearBetweenTwoColumns) {
    // Doubling the height doubles the width too, from 2 to 4. Column i samples the source at (i +
    // 0.5) ÷ 2 - 0.5, so column 1 reads x = 0.25 and its red is 0.25 × 200 = 50. The indexes step
    // by 3 to stay on red.
    RgbPicture two{2, 1, {0, 0, 0, 200, 100, 50}};
    const RgbPicture wide = ScreenShot::ScaleToHeight(two, 2);
    ASSERT_EQ(wide.width, 4);
    ASSERT_EQ(wide.height, 2);
    // Columns at source x -0.25, 0.25, 0.75, 1.25: clamped, a quarter, three quarters, clamped.
    EXPECT_EQ(wide.pixels[0], 0);
    EXPECT_EQ(wide.pixels[3], 50);
    EXPECT_EQ(wide.pixels[6], 150);
    EXPECT_EQ(wide.pixels[9], 200);
}

}  // namespace
}  // namespace hoshi::test
