#include <gtest/gtest.h>

#include <cstring>

#include "platform/core/Math.h"

namespace hoshi::platform {
namespace {

// TRS takes a shorter way than the three products it stands for; the numbers, down to the sign
// of a zero (which decides atan2 of a flipped object), are the same.
TEST(Mat4Test, TrsIsExactlyTheProductOfItsParts) {
    struct Case {
        Vec3 t, e, s;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{12.5f, -3, 7}, {0, 0, 0}, {2, 0.5f, 1}},
        {{1, 2, 3}, {0, 0, 0}, {-1, 1, -2}},
        {{-40, 8, 0}, {0, 0, 33}, {1.5f, -1, 1}},
        {{5, 5, 5}, {10, -20, 190}, {0.25f, 3, -1}},
        {{0, 0, 0}, {0, 0, -8}, {0, 1, 1}},
    };
    for (const Case& c : cases) {
        const Mat4 expected = Mat4::Translation(c.t) * Mat4::Rotation(c.e) * Mat4::Scale(c.s);
        const Mat4 got = Mat4::TRS(c.t, c.e, c.s);
        for (int i = 0; i < 16; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(std::memcmp(&got.m[i], &expected.m[i], sizeof(float)), 0) << got.m[i] << " vs " << expected.m[i];
        }
    }
}

}  // namespace
}  // namespace hoshi::platform
