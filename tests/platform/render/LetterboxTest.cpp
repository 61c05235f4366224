#include "platform/render/Letterbox.h"

#include <gtest/gtest.h>

namespace hoshi::platform {
namespace {

struct LetterboxCase {
    Vec2 output;
    float scale;
    Letterbox::Area area;
};

class LetterboxFits : public testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxFits, KeepsAspectAndCentresTheScreen) {
    const LetterboxCase& c = GetParam();
    const Letterbox box(c.output);
    EXPECT_FLOAT_EQ(box.Scale(), c.scale);
    EXPECT_NEAR(box.ScreenArea().x, c.area.x, 1e-3);
    EXPECT_NEAR(box.ScreenArea().y, c.area.y, 1e-3);
    EXPECT_NEAR(box.ScreenArea().w, c.area.w, 1e-3);
    EXPECT_NEAR(box.ScreenArea().h, c.area.h, 1e-3);

    // The virtual screen's corners land on the area's corners, and back.
    const Vec2 top_left = box.ToOutput({-320, 568});
    EXPECT_NEAR(top_left.x, c.area.x, 1e-3);
    EXPECT_NEAR(top_left.y, c.area.y, 1e-3);
    const Vec2 bottom_right = box.ToOutput({320, -568});
    EXPECT_NEAR(bottom_right.x, c.area.x + c.area.w, 1e-3);
    EXPECT_NEAR(bottom_right.y, c.area.y + c.area.h, 1e-3);
    const Vec2 back = box.ToVirtual(box.ToOutput({123, -45}));
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, -45, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, LetterboxFits,
    testing::Values(LetterboxCase{{640, 1136}, 1, {0, 0, 640, 1136}},
                    // Wider than the screen: bars left and right.
                    LetterboxCase{{1000, 1136}, 1, {180, 0, 640, 1136}},
                    // Landscape window: height decides.
                    LetterboxCase{{1280, 568}, 0.5f, {480, 0, 320, 568}},
                    // Taller than the screen: bars top and bottom.
                    LetterboxCase{{320, 1000}, 0.5f, {0, 216, 320, 568}}));

TEST(Letterbox, PointsOnTheBarsLandOutsideTheVirtualScreen) {
    const Letterbox box({1000, 1136});
    EXPECT_LT(box.ToVirtual({10, 568}).x, -320);
    EXPECT_GT(box.ToVirtual({990, 568}).x, 320);
    // y up: the top of the output is the top of the screen.
    EXPECT_NEAR(box.ToVirtual({500, 0}).y, 568, 1e-3);
}

TEST(Letterbox, EmptyOutputDoesNotDivideByZero) {
    const Letterbox box({0, 0});
    EXPECT_EQ(box.Scale(), 0);
    EXPECT_EQ(box.ToVirtual({5, 5}), (Vec2{0, 0}));
}

}  // namespace
}  // namespace hoshi::platform
