/*
 * Checks the Overlaps tests for flat rectangles and for solid boxes against tables of placements.
 * Rect and Box build a shape from a centre, full side lengths and an angle in degrees. Each table
 * row is compared with one fixed shape in both argument orders, since the answer must not depend
 * on which shape comes first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/Overlap.h"

namespace hoshi::platform {
namespace {

// The shape holds its centre and one half-side vector per axis, turned by the angle. Size 100 at
// 45 degrees gives about (35.4, 35.4) and (-35.4, 35.4), so its corners lie about 70.7 from the
// centre.
FlatRect Rect(Vec2 c, Vec2 size, float degrees = 0) {
    const float r = degrees * 3.14159265f / 180;
    const Vec2 x{std::cos(r), std::sin(r)}, y{-std::sin(r), std::cos(r)};
    return {c, {x * (size.x / 2), y * (size.y / 2)}};
}

// A depth of 0 gives a zero-length third half-side, so the box becomes a flat plate.
SolidBox Box(Vec3 c, Vec3 size, float degrees_about_z = 0) {
    const float r = degrees_about_z * 3.14159265f / 180;
    const Vec3 x{std::cos(r), std::sin(r), 0}, y{-std::sin(r), std::cos(r), 0};
    return {c, {x * (size.x / 2), y * (size.y / 2), Vec3{0, 0, 1} * (size.z / 2)}};
}

TEST(OverlapTest, FlatRectangles) {
    struct Case {
        const char* what;
        FlatRect b;
        bool meets;
    };
    const FlatRect a = Rect({0, 0}, {100, 100});
    const Case cases[] = {
        {"overlapping", Rect({60, 60}, {100, 100}), true},
        {"apart", Rect({150, 0}, {100, 100}), false},
        {"sharing an edge", Rect({100, 0}, {100, 100}), true},
        {"inside", Rect({0, 0}, {10, 10}), true},
        // A diamond whose bounding box overlaps the corner but whose edge stays clear.
        {"turned near a corner", Rect({110, 110}, {100, 100}, 45), false},
        {"turned into a corner", Rect({70, 70}, {100, 100}, 45), true},
    };
    // For the turned rows, measure along the diagonal: the corner of a is at 70.7. A diamond
    // centred at (110, 110) starts at 155.6 - 50 = 105.6 and misses it; one at (70, 70) starts at
    // 49 and covers it.
    for (const Case& c : cases) {
        EXPECT_EQ(Overlaps(a, c.b), c.meets) << c.what;
        EXPECT_EQ(Overlaps(c.b, a), c.meets) << c.what;
    }
}

TEST(OverlapTest, SolidBoxes) {
    struct Case {
        const char* what;
        SolidBox b;
        bool meets;
    };
    const SolidBox a = Box({0, 0, 0}, {100, 100, 0});  // flat, as a zero-depth touch area
    // The deep box spans z from -5 to 45 and so crosses the plane z = 0, while the parallel plate
    // at z = 5 does not touch it.
    const Case cases[] = {
        {"flat in one plane", Box({50, 0, 0}, {100, 100, 0}), true},
        {"flat in parallel planes", Box({50, 0, 5}, {100, 100, 0}), false},
        {"deep box through the plane", Box({50, 0, 20}, {100, 100, 50}), true},
        {"beside", Box({101, 0, 0}, {100, 100, 100}), false},
        {"turned near a corner", Box({110, 110, 0}, {100, 100, 100}, 45), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Overlaps(a, c.b), c.meets) << c.what;
        EXPECT_EQ(Overlaps(c.b, a), c.meets) << c.what;
    }
}

}  // namespace
}  // namespace hoshi::platform
