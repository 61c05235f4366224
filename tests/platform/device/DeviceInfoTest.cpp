/*
 * Checks the model name, screen size and safe area that DeviceInfo reports, both by default and
 * after a test has set them. These settings are static and outlive a test, so the fixture resets
 * them afterwards. The real model depends on the machine running the tests, so it is compared with
 * itself or read from files the test writes.
 */
#include <gtest/gtest.h>

#include "platform/device/DeviceInfo.h"
#include "support/TestContent.h"

namespace hoshi::platform {
namespace {

class DeviceInfoTest : public ::testing::Test {
protected:
    ~DeviceInfoTest() override { DeviceInfo::Reset(); }
};

void ExpectRect(ScreenRect r, float x, float y, float width, float height) {
    EXPECT_EQ(r.x, x);
    EXPECT_EQ(r.y, y);
    EXPECT_EQ(r.width, width);
    EXPECT_EQ(r.height, height);
}

TEST_F(DeviceInfoTest, ModelIsTheTrimmedProductNameOrDesktop) {
    test::TestContent dir;
    struct Case {
        const char* contents;  // nullptr: no file
        const char* model;
    };
    const Case cases[] = {
        {"ThinkCentre M70q\n", "ThinkCentre M70q"},
        {"  X1 Carbon \r\n", "X1 Carbon"},
        {"Board\nsecond line\n", "Board"},
        {"   \n", "Desktop"},
        {"", "Desktop"},
        {nullptr, "Desktop"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contents ? c.contents : "(no file)");
        // The number gives each case its own file, so the nullptr case finds none instead of
        // reading what an earlier case wrote.
        const std::string name = "product_name" + std::to_string(n++);
        if (c.contents) dir.Write(name, c.contents);
        EXPECT_EQ(DeviceInfo::ReadModel(dir.Dir() / name), c.model);
    }
}

TEST_F(DeviceInfoTest, AModelOverrideWinsUntilCleared) {
    const std::string machine = DeviceInfo::Model();
    EXPECT_FALSE(machine.empty());
    DeviceInfo::SetModelOverride("iPhone10,3");
    EXPECT_EQ(DeviceInfo::Model(), "iPhone10,3");
    DeviceInfo::SetModelOverride(std::nullopt);
    EXPECT_EQ(DeviceInfo::Model(), machine);
}

TEST_F(DeviceInfoTest, TheDefaultScreenIsThePortraitPhoneWithNoInsets) {
    EXPECT_EQ(DeviceInfo::ScreenWidth(), 640);
    EXPECT_EQ(DeviceInfo::ScreenHeight(), 1136);
    ExpectRect(DeviceInfo::SafeArea(), 0, 0, 640, 1136);
}

TEST_F(DeviceInfoTest, TheSafeAreaIsTheScreenLessItsInsetsMeasuredFromTheBottomLeft) {
    DeviceInfo::SetSafeAreaInsets({.top = 44});
    ExpectRect(DeviceInfo::SafeArea(), 0, 0, 640, 1092);
    DeviceInfo::SetSafeAreaInsets({.top = 44, .bottom = 34});
    ExpectRect(DeviceInfo::SafeArea(), 0, 34, 640, 1058);
    // Left and right both narrow the width, 640 - 44 - 30 = 566, and the height is 1136 - 0 - 21 =
    // 1115. The origin is the left and bottom insets, (44, 21).
    DeviceInfo::SetSafeAreaInsets({.top = 0, .bottom = 21, .left = 44, .right = 30});
    ExpectRect(DeviceInfo::SafeArea(), 44, 21, 566, 1115);
    // The insets stay in force when the screen changes: 1125 - 74 = 1051 wide and 2436 - 21 = 2415
    // high.
    DeviceInfo::SetScreenSize(1125, 2436);
    ExpectRect(DeviceInfo::SafeArea(), 44, 21, 1051, 2415);
}

TEST_F(DeviceInfoTest, ResetRestoresTheDefaults) {
    DeviceInfo::SetScreenSize(750, 1334);
    DeviceInfo::SetSafeAreaInsets({.top = 44});
    DeviceInfo::SetModelOverride("Phone");
    DeviceInfo::Reset();
    EXPECT_EQ(DeviceInfo::ScreenWidth(), 640);
    EXPECT_EQ(DeviceInfo::ScreenHeight(), 1136);
    ExpectRect(DeviceInfo::SafeArea(), 0, 0, 640, 1136);
    EXPECT_NE(DeviceInfo::Model(), "Phone");
}

}  // namespace
}  // namespace hoshi::platform
