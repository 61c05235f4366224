/*
 * Checks how the screen ratios are chosen, cached and kept in preferences, and how Apple model
 * identifiers become display names. The device values are process-wide state worked out when a
 * getter is first called, so a test sets the model or stored keys before it asks for one. The
 * fixture resets that state around each of its tests and gives each a preference store in its own
 * folder. The Apple name table needs none of this and is tested without the fixture.
 */
#include "net/DeviceInfo.h"

#include <gtest/gtest.h>

#include "platform/device/DeviceInfo.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PrefStore.h"
#include "support/TestContent.h"

namespace hoshi {
namespace {

using platform::PrefStore;

class DisplayInfoTest : public ::testing::Test {
protected:
    DisplayInfoTest() {
        // Values cached by an earlier test must go first, or the getters would answer from them
        // and never look at the new store.
        DeviceInfo::Reset();
        PrefStore::SetDefault(PrefStore::Open(folder.Dir() / "prefs.sqlite"));
    }
    ~DisplayInfoTest() override {
        DeviceInfo::Reset();
        platform::DeviceInfo::Reset();
        // This body runs before the members are destroyed, so the default store is dropped while
        // the folder holding its file still exists.
        PrefStore::SetDefault(nullptr);
    }
    test::TestContent folder;
    platform::CaptureSink log;
};

TEST_F(DisplayInfoTest, AFirstRunStoresThePhoneRatiosAndReadsThemBack) {
    platform::DeviceInfo::SetModelOverride("Pixel 3");
    EXPECT_FLOAT_EQ(DeviceInfo::DpiRatio(), 0.5f);
    EXPECT_FLOAT_EQ(DeviceInfo::WebDpiRatio(), 2);
    EXPECT_FALSE(DeviceInfo::IsTablet());
    EXPECT_EQ(DeviceInfo::Dpi(), DeviceInfo::kStandInDpi);
    EXPECT_EQ(DeviceInfo::GetAndroidAPILevel(), 0);
    EXPECT_EQ(DeviceInfo::GetiPhoneType(), "iPhone4S");
    EXPECT_EQ(DeviceInfo::GetAndroidType(), "Pixel 3") << "the engine's device model";
    PrefStore& prefs = PrefStore::Default();
    // The defaults passed here differ from the expected values, so a key that was never written
    // fails the test.
    EXPECT_FLOAT_EQ(prefs.GetFloat("DpiRatio", 0), 0.5f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("WebDpiRatio", 0), 2);
    EXPECT_EQ(prefs.GetString("istablet", ""), "false");
    // Several getters have run by now, yet there is one line: the values are worked out once and
    // then reused.
    EXPECT_EQ(log.Count("Dpi->320/DpiRatio->0.5/WebDpiRatio->2"), 1);
}

TEST_F(DisplayInfoTest, AStoredDpiIsTakenAndTheRatiosAreWrittenAgainOnEachStart) {
    PrefStore::Default().SetInt("Dpi", 480);
    PrefStore::Default().SetFloat("WebDpiRatio", 3);
    EXPECT_EQ(DeviceInfo::Dpi(), 480);
    // The stored 480 survives, but the ratio becomes 2, not the 3 that density 480 has in the
    // table below.
    EXPECT_FLOAT_EQ(DeviceInfo::WebDpiRatio(), 2) << "a start with no ratio yet stores the phone's again";
    DeviceInfo::SetIsTablet(true);
    EXPECT_TRUE(DeviceInfo::IsTablet());
}

TEST_F(DisplayInfoTest, AndroidDensitiesGiveTheirRatios) {
    struct Row {
        int dpi;
        float ratio, web;
    };
    // The web ratio is dpi / 160 and the other its inverse, cut to three decimals: 240 gives 1.5
    // and 0.666, not 0.667. Density 0 falls back to 1 and 1.
    for (const Row& row : {Row{120, 1.333f, 0.75f}, Row{240, 0.666f, 1.5f}, Row{320, 0.5f, 2}, Row{480, 0.333f, 3},
                           Row{640, 0.25f, 4}, Row{160, 1, 1}, Row{0, 1, 1}}) {
        SCOPED_TRACE(row.dpi);
        DeviceInfo::GetAndroidRatio(row.dpi);
        EXPECT_FLOAT_EQ(DeviceInfo::DpiRatio(), row.ratio);
        EXPECT_FLOAT_EQ(DeviceInfo::WebDpiRatio(), row.web);
    }
}

TEST(DisplayInfoAppleTest, ModelIdentifiersGiveTheirNames) {
    // The number after the comma can change the name, as with iPhone5,2 and iPhone5,3. Identifiers
    // without an entry, the empty one included, share one fallback name, even for an iPad.
    const std::pair<const char*, const char*> rows[] = {
        {"iPhone4,1", "iPhone4S"},   {"iPhone5,2", "iPhone5"},      {"iPhone5,3", "iPhone5c"},
        {"iPhone6,2", "iPhone5s"},   {"iPhone7,1", "iPhone6 Plus"}, {"iPhone7,2", "iPhone6"},
        {"iPhone8,1", "iPhone6s"},   {"iPhone8,2", "iPhone6s Plus"}, {"iPad1,1", "iPad"},
        {"iPad2,4", "iPad2"},        {"iPad2,5", "iPad mini"},      {"iPad3,3", "iPad 3rd"},
        {"iPad3,4", "iPad 4th"},     {"iPad4,2", "iPad Air"},       {"iPad4,6", "iPad mini2"},
        {"iPad4,9", "iPad mini3"},   {"iPad5,1", "iPad mini4"},     {"iPad5,4", "iPad Air2"},
        {"iPad6,8", "iPad Pro"},     {"iPad2,2", "iPhone4(Unknown)"}, {"", "iPhone4(Unknown)"},
        {"iPhone9,1", "iPhone4(Unknown)"}};
    for (const auto& [type, name] : rows) EXPECT_EQ(DeviceInfo::AppleDeviceType(type), name) << type;
}

}  // namespace
}  // namespace hoshi
