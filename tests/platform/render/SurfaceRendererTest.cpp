/*
 * Draws small scenes with a SurfaceRenderer and reads pixels back to check rectangles, pictures,
 * text, letterboxing and screenshots. The fixture gives each test an empty sprites folder and a
 * renderer that reads from it; a drawing test writes the pictures it needs, calls BeginFrame,
 * draws, calls EndFrame and then samples with PixelAt. Positions are virtual: the origin is the
 * centre, y points up, and the screen runs from -320 to 320 across and -568 to 568 in height.
 * Tests about log messages create a CaptureSink before the calls they watch.
 */
#include "platform/render/SurfaceRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/log/Debug.h"
#include "platform/render/PlaceholderColor.h"
#include "platform/render/RenderTestSupport.h"

namespace hoshi::platform {
namespace {

using test::ColorNear;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

class SurfaceRendererTest : public testing::Test {
protected:
    void SetUp() override {
        sprites_ = test::FreshDir("sprites");
        // The renderer is built before any picture exists, so the tests rely on it finding files
        // that are written afterwards.
        renderer_ = std::make_unique<SurfaceRenderer>(RenderConfig{sprites_.string(), test::kTestFont});
    }

    // A picture file of 8 x 8 pixels in four quadrants: red, green on top; blue, white below.
    // Big enough that filtering leaves each quadrant's middle its own colour.
    void WriteQuadrantPicture(const std::string& name, Uint8 alpha = 255) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < 8; ++y) {
            // Rows are found by the pitch, in bytes, because SDL may pad a row beyond its pixels.
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < 8; ++x) {
                const bool right = x >= 4, bottom = y >= 4;
                row[x] = !bottom ? SDL_MapRGBA(s->format, right ? 0 : 255, right ? 255 : 0, 0, alpha)
                                 : SDL_MapRGBA(s->format, right ? 255 : 0, right ? 255 : 0, 255, alpha);
            }
        }
        // The name may contain a folder, as in "ui/icon", but that folder must already exist.
        ASSERT_EQ(IMG_SavePNG(s, (sprites_ / (name + ".png")).c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }

    // Pixels inside the quad (sampled on a grid) that are not `background`.
    int CountNot(Color background, Vec2 center, Vec2 size) {
        // A pixel within 0.1 of the background on every channel counts as background, so faint
        // traces of edge smoothing are left out.
        int count = 0;
        for (float y = center.y - size.y / 2; y < center.y + size.y / 2; y += 1) {
            for (float x = center.x - size.x / 2; x < center.x + size.x / 2; x += 1) {
                if (!ColorNear(renderer_->PixelAt({x + 0.5f, y - 0.5f}), background, 0.1f)) ++count;
            }
        }
        return count;
    }

    std::filesystem::path sprites_;
    std::unique_ptr<SurfaceRenderer> renderer_;
};

TEST_F(SurfaceRendererTest, FillsARectangleAndLeavesTheRestClear) {
    renderer_->BeginFrame(kGrey);
    renderer_->FillRect({{100, 200}, {40, 20}}, kRed);
    renderer_->EndFrame();
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({100, 200}), kRed));
    // The rectangle spans x 80 to 120 and y 190 to 210. This point is 2 inside its top-right
    // corner, and the two grey ones are 3 outside its right and top edges.
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({118, 208}), kRed));
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({123, 200}), kGrey));
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({100, 213}), kGrey));
    // y is up: the rectangle is in the upper half of the surface.
    EXPECT_EQ(renderer_->Surface()->w, 640);
    // Reads the surface itself, not through PixelAt, so a flip made both in drawing and in reading
    // back cannot go unnoticed. y 200 is row 368 from the top and x 100 is column 420.
    auto* row = static_cast<Uint8*>(renderer_->Surface()->pixels) + (568 - 200) * renderer_->Surface()->pitch;
    Uint8 r, g, b;
    SDL_GetRGB(reinterpret_cast<Uint32*>(row)[320 + 100], renderer_->Surface()->format, &r, &g, &b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
}

TEST_F(SurfaceRendererTest, BlendsByAlphaInCallOrder) {
    renderer_->BeginFrame(kWhite);
    renderer_->FillRect({{0, 0}, {100, 100}}, kRed);
    renderer_->FillRect({{50, 0}, {100, 100}}, {0, 0, 1, 0.5f});
    renderer_->EndFrame();
    // The red square covers x -50 to 50 and the half-transparent blue one 0 to 100. The three
    // samples are red alone, blue over red and blue over white; the middle one would be different
    // if the calls were drawn in the other order.
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({-25, 0}), kRed));
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({25, 0}), {0.5f, 0, 0.5f, 1}));
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({75, 0}), {0.5f, 0.5f, 1, 1}));
}

TEST_F(SurfaceRendererTest, RotatesCounterClockwiseAboutThePivot) {
    renderer_->BeginFrame(kWhite);
    // A tall bar turned a quarter turn lies flat.
    renderer_->FillRect({{0, 200}, {10, 200}, 90}, kRed);
    // A square turned half a turn about a point 50 to its left ends up 100 to the left.
    renderer_->FillRect({{0, -200}, {20, 20}, 180, {-50, 0}}, kBlue);
    // Turned 45 degrees counter-clockwise, a long bar reaches up on the right.
    renderer_->FillRect({{0, -400}, {200, 6}, 45}, kGreen);
    renderer_->EndFrame();
    // The turned bar covers x -100 to 100 and y 195 to 205. The point at y 280 was inside it
    // before the turn and must now be white.
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({80, 200}), kRed));
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({0, 280}), kWhite));
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({-100, -200}), kBlue));
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({0, -200}), kWhite));
    // The bar passes through this point only if the turn is counter-clockwise; a clockwise turn
    // would colour the mirrored point below instead.
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({50, -350}), kGreen));
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({50, -450}), kWhite));
}

TEST_F(SurfaceRendererTest, MissingPictureDrawsANamedPanelInItsOwnColour) {
    CaptureSink sink;
    const Quad quad{{0, 0}, {300, 120}};
    renderer_->BeginFrame(kBlack);
    renderer_->DrawPicture("door_closed", quad, kWhite, "Door");
    renderer_->DrawPicture("door_closed", {{0, 300}, {100, 100}}, kWhite);
    renderer_->EndFrame();

    const Color panel = PlaceholderColor("door_closed");
    // Sampled 5 in from the panel's top-left corner, away from the caption.
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({-145, 55}), panel));
    // The caption is written on it.
    EXPECT_GT(CountNot(panel, quad.center, quad.size), 50);
    // The picture is drawn twice but reported once, so a missing file does not fill the log frame
    // after frame.
    EXPECT_EQ(sink.Count("picture 'door_closed' not found"), 1);
    EXPECT_TRUE(sink.Contains((sprites_ / "door_closed.png").string()));
}

TEST(PlaceholderColor, IsStablePerNameAndDiffersBetweenNames) {
    const Color a = PlaceholderColor("door_closed");
    EXPECT_EQ(a, PlaceholderColor("door_closed"));
    EXPECT_NE(a, PlaceholderColor("door_open"));
    EXPECT_EQ(a.a, 1);
    // Mid-bright: neither black nor white, so a caption in either reads on it.
    const float luminance = 0.3f * a.r + 0.59f * a.g + 0.11f * a.b;
    // The weights add up to 1, so luminance runs from 0 for black to 1 for white.
    EXPECT_GT(luminance, 0.2f);
    EXPECT_LT(luminance, 0.9f);
}

TEST_F(SurfaceRendererTest, PlaceholderTakesTheTintAndAlpha) {
    renderer_->BeginFrame(kBlack);
    renderer_->DrawPicture("missing", {{0, 0}, {200, 200}}, {1, 1, 1, 0.5f}, "x");
    renderer_->EndFrame();
    const Color panel = PlaceholderColor("missing");
    // Half alpha over black leaves half of each channel, while the surface itself stays opaque.
    // The sample is 10 in from the corner, clear of the caption.
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({-90, 90}), {panel.r / 2, panel.g / 2, panel.b / 2, 1}));
}

TEST_F(SurfaceRendererTest, NamesReachingOutsideTheSpritesFolderArePlaceholders) {
    CaptureSink sink;
    std::filesystem::create_directories(sprites_ / "ui");
    WriteQuadrantPicture("ui/icon");
    renderer_->BeginFrame(kBlack);
    // This path leads back to the picture just written, so it is the form of the name that gets it
    // refused and not a missing file. The plain name below draws the same file.
    renderer_->DrawPicture("../sprites/ui/icon", {{0, 0}, {100, 100}}, kWhite);
    renderer_->DrawPicture("ui/icon", {{0, 300}, {100, 100}}, kWhite);
    renderer_->EndFrame();
    EXPECT_TRUE(sink.Contains("'../sprites/ui/icon' is not a name inside"));
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({-45, 45}), PlaceholderColor("../sprites/ui/icon")));
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({-25, 325}), kRed));
}

TEST_F(SurfaceRendererTest, DrawsAPictureFileIntoTheQuadWithTint) {
    WriteQuadrantPicture("quadrants");
    renderer_->BeginFrame(kBlack);
    renderer_->DrawPicture("quadrants", {{0, 0}, {200, 200}}, kWhite);
    renderer_->DrawPicture("quadrants", {{0, 300}, {200, 200}}, {1, 1, 1, 0.5f});
    renderer_->EndFrame();
    // The 8 pixels are stretched over 200 units, 25 units each. Every sample is the middle of a
    // quadrant, two source pixels from the nearest seam, where filtering does not mix in a
    // neighbour.
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({-50, 50}), kRed));
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({50, 50}), kGreen));
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({-50, -50}), kBlue));
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({50, -50}), kWhite));
    // The red quadrant at half alpha over black.
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({-50, 350}), {0.5f, 0, 0, 1}));
}

TEST_F(SurfaceRendererTest, TurnsPicturesCounterClockwiseAboutThePivot) {
    WriteQuadrantPicture("quadrants");
    renderer_->BeginFrame(kBlack);
    // A quarter turn counter-clockwise: red (top-left) goes to the bottom-left, green to the
    // top-left, white to the top-right, blue to the bottom-right.
    renderer_->DrawPicture("quadrants", {{0, 0}, {200, 200}, 90}, kWhite);
    // About a pivot 150 to the right, half a turn: lands 300 to the right.
    renderer_->DrawPicture("quadrants", {{-150, 350}, {100, 100}, 180, {150, 0}}, kWhite);
    renderer_->EndFrame();
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({-50, -50}), kRed, 0.05f));
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({-50, 50}), kGreen, 0.05f));
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({50, 50}), kWhite, 0.05f));
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({50, -50}), kBlue, 0.05f));
    // Upside down: white, which was bottom-right, is now top-left.
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({125, 375}), kWhite, 0.05f));
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({175, 325}), kRed, 0.05f));
    // Where the picture would be without its pivot. The pivot lies at x 0, so half a turn takes
    // the centre from -150 to 150 and leaves this place empty.
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({-150, 350}), kBlack));
}

TEST_F(SurfaceRendererTest, BlendsAPictureByItsOwnAlpha) {
    WriteQuadrantPicture("glass", 128);
    renderer_->BeginFrame(kWhite);
    renderer_->DrawPicture("glass", {{0, 0}, {200, 200}}, kWhite);
    renderer_->EndFrame();
    // An alpha of 128 is about 0.5, so red over white keeps full red and about half of green and
    // blue.
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({-50, 50}), {1, 0.5f, 0.5f, 1}, 0.02f));
}

struct UvCase {
    const char* what;
    UvRect uv;
    // Expected colours at x = -75, -25, 25, 75 along the top row (y = 50) of a 200 x 200 quad.
    Color top[4];
};

// The fixture is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SurfaceRendererUv : public SurfaceRendererTest, public testing::WithParamInterface<UvCase> {};

TEST_P(SurfaceRendererUv, RepeatsAndScrollsThePicture) {
    WriteQuadrantPicture("quadrants");
    renderer_->BeginFrame(kBlack);
    renderer_->DrawPicture("quadrants", {{0, 0}, {200, 200}}, kWhite, {}, GetParam().uv);
    renderer_->EndFrame();
    // Each sample is the middle of a quarter of the quad, so with one picture across they fall at
    // u 0.125, 0.375, 0.625 and 0.875 from the start of the uv rectangle.
    const float xs[4] = {-75, -25, 25, 75};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(ColorNear(renderer_->PixelAt({xs[i], 50}), GetParam().top[i], 0.05f))
            << GetParam().what << " at x " << xs[i];
    }
}

// The first uv pair is where sampling starts and the second how many pictures fit across and up.
// Starting at 0.5, the sample at x = -75 reads u 0.625, which is green, and the one at x = 25
// reads 1.125, which wraps to 0.125, red. A start of 3 wraps to the same picture as 0.
INSTANTIATE_TEST_SUITE_P(
    Uv, SurfaceRendererUv,
    testing::Values(UvCase{"whole", {}, {kRed, kRed, kGreen, kGreen}},
                    UvCase{"twice across", {{0, 0}, {2, 1}}, {kRed, kGreen, kRed, kGreen}},
                    UvCase{"half a picture on", {{0.5f, 0}, {1, 1}}, {kGreen, kGreen, kRed, kRed}},
                    UvCase{"scrolled a whole picture", {{3, 0}, {1, 1}}, {kRed, kRed, kGreen, kGreen}},
                    // Moving v up samples higher in the picture: the top row shows the bottom
                    // row of the next repeat, blue and white.
                    UvCase{"half a picture up", {{0, 0.5f}, {1, 1}}, {kBlue, kBlue, kWhite, kWhite}}));

TEST_F(SurfaceRendererTest, DrawsTextInItsColour) {
    TextStyle style;
    style.font_size = 64;
    style.color = kBlack;
    const Vec2 size = renderer_->MeasureText("星降る", style);
    renderer_->BeginFrame(kWhite);
    renderer_->DrawText("星降る", style, {{0, 0}, size});
    // The box is measured without the colour marks, since they take no room; the two squares then
    // fill it and the sample below lands in the left one.
    renderer_->DrawText("[ff0000]■■[-]", style, {{0, -200}, renderer_->MeasureText("■■", style)});
    renderer_->EndFrame();
    EXPECT_GT(CountNot(kWhite, {0, 0}, size), 200);
    // Nothing outside the measured box.
    EXPECT_EQ(CountNot(kWhite, {0, 100}, {640, 60}), 0);
    EXPECT_TRUE(ColorNear(renderer_->PixelAt({-30, -200}), kRed, 0.05f));
}

TEST_F(SurfaceRendererTest, MeasuresJapaneseByCodePointAndWrapsToTheWidth) {
    TextStyle style;
    style.font_size = 32;
    const Vec2 one = renderer_->MeasureText("星", style);
    EXPECT_GT(one.x, 20);
    EXPECT_GT(one.y, 20);
    // The five code points are fifteen bytes, so counting bytes would make this three times too
    // wide.
    EXPECT_FLOAT_EQ(renderer_->MeasureText("星降る小径", style).x, 5 * one.x);

    const std::string text = "星降る小径を歩いて、扉の向こうへ行こう。";
    float previous = 0;
    // The widths go down, so every step must make the text taller. Starting from 0 also demands a
    // height above zero on the first pass.
    for (const float width : {1000.0f, 300.0f, 150.0f, 70.0f}) {
        style.wrap_width = width;
        const Vec2 size = renderer_->MeasureText(text, style);
        EXPECT_LE(size.x, width);
        EXPECT_GT(size.y, previous) << "width " << width;
        previous = size.y;
    }
    // Line spacing adds between lines only.
    style.wrap_width = 2.5f * one.x;
    style.line_spacing = 10;
    // A line has room for two code points, so five make three lines with two gaps between them:
    // three line heights and 20.
    EXPECT_FLOAT_EQ(renderer_->MeasureText("星降る小径", style).y, 3 * one.y + 2 * 10);
}

TEST_F(SurfaceRendererTest, AlignsLinesWithinTheBox) {
    TextStyle style;
    style.font_size = 40;
    style.color = kBlack;
    const Quad box{{0, 0}, {600, 60}};
    for (const TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        style.align = align;
        renderer_->BeginFrame(kWhite);
        renderer_->DrawText("■", style, box);
        renderer_->EndFrame();
        // The box runs from -300 to 300, and these windows are its left end, its middle and its
        // right end. The checks work both ways: the square must show in the window for the
        // alignment and leave no mark in the other two.
        const int left = CountNot(kWhite, {-250, 0}, {100, 60});
        const int middle = CountNot(kWhite, {0, 0}, {100, 60});
        const int right = CountNot(kWhite, {250, 0}, {100, 60});
        EXPECT_EQ(left > 0, align == TextAlign::Left);
        EXPECT_EQ(middle > 0, align == TextAlign::Center);
        EXPECT_EQ(right > 0, align == TextAlign::Right);
    }
}

TEST_F(SurfaceRendererTest, MissingFontIsReportedAndDrawsNothing) {
    CaptureSink sink;
    // The sink is already listening here, so the message is caught whether the font is opened now
    // or at first use. Measuring and drawing both need the font, yet it is reported once.
    SurfaceRenderer renderer(RenderConfig{sprites_.string(), "/nonexistent/font.ttf"});
    EXPECT_EQ(renderer.MeasureText("abc", {}), (Vec2{0, 0}));
    renderer.BeginFrame(kWhite);
    renderer.DrawText("abc", {}, {{0, 0}, {200, 50}});
    renderer.EndFrame();
    EXPECT_EQ(sink.Count("cannot open font /nonexistent/font.ttf"), 1);
}

TEST_F(SurfaceRendererTest, ScreenshotRoundTripsThroughPng) {
    const auto path = (test::FreshDir("shots") / "frame.png").string();
    renderer_->BeginFrame(kGrey);
    renderer_->FillRect({{-100, 300}, {50, 50}}, kRed);
    // The screenshot is taken while the frame is open; after EndFrame it would be refused.
    ASSERT_TRUE(renderer_->SaveScreenshot(path));
    renderer_->EndFrame();

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // A loaded PNG can have another pixel layout, such as three bytes a pixel. Converting it makes
    // the 32-bit reads below valid.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 640);
    EXPECT_EQ(shot->h, 1136);
    // Takes image coordinates, counted from the top-left corner with y down, so callers convert:
    // the red square's centre at (-100, 300) is column 220, row 268.
    const auto pixel = [shot](int x, int y) {
        Uint8 r, g, b, a;
        SDL_GetRGBA(reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + y * shot->pitch)[x],
                    shot->format, &r, &g, &b, &a);
        return Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    };
    EXPECT_TRUE(ColorNear(pixel(320 - 100, 568 - 300), kRed));
    EXPECT_TRUE(ColorNear(pixel(10, 10), kGrey));
    SDL_FreeSurface(shot);
}

TEST_F(SurfaceRendererTest, ScreenshotOutsideAFrameIsRefused) {
    CaptureSink sink;
    const auto path = (test::FreshDir("shots") / "late.png").string();
    renderer_->BeginFrame(kGrey);
    renderer_->EndFrame();
    EXPECT_FALSE(renderer_->SaveScreenshot(path));
    EXPECT_TRUE(sink.Contains("screenshot " + path + ": no frame is open"));
    // A refused screenshot must not leave an empty or partial file behind.
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SurfaceRendererTest, ScreenshotToAnUnwritablePlaceSaysWhere) {
    CaptureSink sink;
    renderer_->BeginFrame(kGrey);
    // A frame is open, so the path is the only reason left for this to fail.
    EXPECT_FALSE(renderer_->SaveScreenshot("/nonexistent/dir/shot.png"));
    renderer_->EndFrame();
    EXPECT_TRUE(sink.Contains("screenshot /nonexistent/dir/shot.png not written"));
}

TEST_F(SurfaceRendererTest, LetterboxesAWiderSurfaceAndKeepsDrawingOffTheBars) {
    // At scale 1 the 640-wide screen leaves a bar of 180 on each side.
    SurfaceRenderer wide(RenderConfig{sprites_.string(), test::kTestFont}, {1000, 1136});
    wide.BeginFrame(kGrey);
    // Reaches past the virtual screen's left edge onto the bar.
    wide.FillRect({{-320, 0}, {200, 100}}, kRed);
    wide.EndFrame();
    // The rectangle spans x -420 to -220. Its part from -320 on is drawn, while 10 further left
    // the bar stays black.
    EXPECT_TRUE(ColorNear(wide.PixelAt({-310, 0}), kRed));
    EXPECT_TRUE(ColorNear(wide.PixelAt({-330, 0}), kBlack));
    EXPECT_TRUE(ColorNear(wide.PixelAt({0, 0}), kGrey));
    // Surface pixels are the window coordinates.
    const Vec2 centre = wide.WindowToVirtual({500, 568});
    EXPECT_NEAR(centre.x, 0, 1e-3);
    EXPECT_NEAR(centre.y, 0, 1e-3);
    // Window x 100 is on the left bar, which ends at 180, and maps to -400.
    EXPECT_LT(wide.WindowToVirtual({100, 568}).x, -320);
}

}  // namespace
}  // namespace hoshi::platform
