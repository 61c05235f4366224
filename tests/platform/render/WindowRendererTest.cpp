#include "platform/render/WindowRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/RenderTestSupport.h"

namespace hoshi::platform {
namespace {

class WindowRendererTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The test runner sets this; a hand run of the binary should not need a display either.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
};

TEST_F(WindowRendererTest, DrawsAFrameIntoTheLetterboxedWindow) {
    WindowRenderer window({"render test", 320, 568, false},
                          RenderConfig{test::FreshDir("sprites").string(), test::kTestFont});
    const auto path = (test::FreshDir("shots") / "window.png").string();
    window.BeginFrame({0, 0, 1, 1});
    window.FillRect({{0, 0}, {320, 568}}, {1, 0, 0, 1});
    window.DrawPicture("missing", {{0, 400}, {200, 100}}, {1, 1, 1, 1}, "caption");
    window.DrawText("星降る", {}, {{0, -400}, {200, 50}});
    ASSERT_TRUE(window.SaveScreenshot(path));
    window.EndFrame();

    // The screenshot is the virtual screen at the window's scale: half size, red in the
    // middle, the clear colour at the edge.
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(SDL_GetRenderer(window.Window()), &w, &h);
    EXPECT_EQ(shot->w, w);
    EXPECT_EQ(shot->h, h);
    const auto pixel = [shot](int x, int y) {
        Uint8 r, g, b, a;
        SDL_GetRGBA(reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + y * shot->pitch)[x],
                    shot->format, &r, &g, &b, &a);
        return Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    };
    EXPECT_TRUE(test::ColorNear(pixel(shot->w / 2, shot->h / 2), {1, 0, 0, 1}));
    EXPECT_TRUE(test::ColorNear(pixel(2, 2), {0, 0, 1, 1}));
    SDL_FreeSurface(shot);
}

TEST_F(WindowRendererTest, KeepsTheAspectWhenTheWindowIsResized) {
    WindowRenderer window({"render test", 320, 568, false},
                          RenderConfig{test::FreshDir("sprites").string(), test::kTestFont});
    SDL_SetWindowSize(window.Window(), 1000, 568);
    SDL_PumpEvents();
    int w = 0, h = 0;
    SDL_GetWindowSize(window.Window(), &w, &h);
    ASSERT_EQ(w, 1000);

    window.BeginFrame({0, 0, 0, 1});
    window.EndFrame();
    // The virtual screen is 320 wide in the middle: bars of 340 on each side.
    const Vec2 centre = window.WindowToVirtual({500, 284});
    EXPECT_NEAR(centre.x, 0, 1);
    EXPECT_NEAR(centre.y, 0, 1);
    const Vec2 right_edge = window.WindowToVirtual({660, 0});
    EXPECT_NEAR(right_edge.x, 320, 1);
    EXPECT_NEAR(right_edge.y, 568, 1);
    EXPECT_LT(window.WindowToVirtual({100, 284}).x, -320);
}

}  // namespace
}  // namespace hoshi::platform
