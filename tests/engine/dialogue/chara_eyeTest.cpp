#include <gtest/gtest.h>

#include "engine/dialogue/chara_eye.h"
#include "platform/core/Random.h"
#include "engine/StageFixture.h"

namespace hoshi::test {
namespace {

class chara_eyeTest : public StageFixture {
protected:
    // Runs frames until the overlay's shown state becomes `shown`; the frames it took, or -1.
    int FramesUntil(platform::SceneObject* overlay, bool shown, int limit) {
        for (int n = 1; n <= limit; ++n) {
            Frames(1);
            if (overlay->ActiveSelf() == shown) return n;
        }
        return -1;
    }
};

TEST_F(chara_eyeTest, BlinksForAFewTenthsAndRestsTwoSeconds) {
    platform::Random::Seed(7);
    auto* portrait = Make("Portrait");
    auto* overlay = Make("Shut", portrait);
    overlay->SetActive(false);
    auto* eye = portrait->AddComponent<chara_eye>();
    eye->eyeobj = overlay;

    ASSERT_GT(FramesUntil(overlay, true, 2000), 0);
    for (int blink = 0; blink < 3; ++blink) {
        SCOPED_TRACE("blink " + std::to_string(blink));
        EXPECT_TRUE(eye->iseyeopen);
        // Hidden once 0.3 s have passed: the 19th frame at 60 per second.
        const int shut_for = FramesUntil(overlay, false, 600);
        EXPECT_GE(shut_for, 18);
        EXPECT_LE(shut_for, 19);
        // No new blink before 2 s from its start.
        const int rest = FramesUntil(overlay, true, 2000);
        ASSERT_GT(rest, 0);
        EXPECT_GE(shut_for + rest, 121);
    }
}

}  // namespace
}  // namespace hoshi::test
