/*
 * Pins down the exact results of small helpers for numbers, colours, times, weighted choice,
 * shuffling and text. Most tests run a table of inputs and expected values chosen at the points
 * where rounding, clamping or a unit changes. The helpers are called directly and need no fixture;
 * a few take a random draw, and there the checks hold for whatever is drawn.
 */
#include <gtest/gtest.h>

#include "core/CSObjectExtension.h"
#include "core/MyExtention.h"
#include "core/NumberFormat.h"
#include "core/PublicMethod.h"

namespace hoshi {
namespace {

using platform::Color;

TEST(HelpersTest, UnitConvertSwitchesUnitAtEachPowerOfTenThousand) {
    // Each unit divides by its own power: 12345 / 10,000 = 1.2345 gives 1.2 万. A value just under
    // 1 億 keeps 万 and rounds up to 10,000.0. Above 垓 there is no further unit, so 4.56e24 / 1e20
    // is written as 45,600.0. Values under 10,000 are whole numbers, and negative ones of whatever
    // size are treated the same way.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {9999, "9,999"},
        {1234.5, "1,235"},
        {10000, "1.0 万"},
        {12345, "1.2 万"},
        {12350, "1.2 万"},  // 1.235: the double just under it rounds down
        {15000, "1.5 万"},
        {99999999, "10,000.0 万"},
        {100000000, "1.0 億"},
        {123456789012.0, "1,234.6 億"},
        {1e12, "1.0 兆"},
        {2.5e16, "2.5 京"},
        {3e20, "3.0 垓"},
        {4.56e24, "45,600.0 垓"},
        {-20000, "-20,000"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(PublicMethod::UnitConvert(value), text) << value;
}

TEST(HelpersTest, PictureFormatsRoundHalfAwayFromZero) {
    EXPECT_EQ(FormatNumber(2.5, "0"), "3");
    EXPECT_EQ(FormatNumber(-2.5, "0"), "-3");
    // 0.25 is exact in binary, so this is a true tie and not a value that happens to lie just
    // above it.
    EXPECT_EQ(FormatNumber(0.25, "0.0"), "0.3");
    EXPECT_EQ(FormatNumber(7, "00"), "07");
    EXPECT_EQ(FormatNumber(1234567, "#,##0"), "1,234,567");
    EXPECT_EQ(FormatNumber(0.4, "#,##0"), "0");
    // A negative number that rounds to zero loses its sign.
    EXPECT_EQ(FormatNumber(-0.4, "0"), "0");
    EXPECT_EQ(FormatNumber(12, ""), "12");
}

TEST(HelpersTest, ToColorCodeClampsAndRoundsHalfToEven) {
    // Channels are scaled by 255 and written as two hex digits: 0.2 * 255 = 51 = 33. Alpha does
    // not show in the code, as the last case with alpha 0 tells.
    const std::pair<Color, const char*> cases[] = {
        {{1, 1, 1, 1}, "FFFFFF"},
        {{0, 0, 0, 1}, "000000"},
        {{2, -1, 0.5f, 1}, "FF0080"},        // 127.5 -> 128 (even)
        {{0.5f / 255, 1.5f / 255, 2.5f / 255, 1}, "000202"},  // 0.5 -> 0, 1.5 -> 2, 2.5 -> 2
        {{0.2f, 0.4f, 0.6f, 0}, "336699"},
    };
    for (const auto& [colour, code] : cases) EXPECT_EQ(MyExtention::ToColorCode(colour), code) << code;
}

TEST(HelpersTest, ColorToUIntFloorsAndUIntToColorReadsTheBits) {
    // The same 0.5 that ToColorCode writes as 80 gives 7F here, so one cannot stand in for the
    // other.
    EXPECT_EQ(MyExtention::ColorToUInt({0.5f, 0.999f, 0, 1}), "#7FFE00");  // 127.5 -> 7F, 254.7 -> FE
    EXPECT_EQ(MyExtention::ColorToUInt({1, 1, 1, 1}), "#FFFFFF");
    EXPECT_EQ(MyExtention::ColorToUInt({-0.5f, 1.5f, 0.2f, 1}), "#00FF33");  // held to two digits
    // 0x33 is 51, and 51 / 255 = 0.2. The number carries no alpha, so the colour comes out opaque.
    const Color c = MyExtention::UIntToColor(0x3366FFu);
    EXPECT_FLOAT_EQ(c.r, 0.2f);
    EXPECT_FLOAT_EQ(c.g, 0.4f);
    EXPECT_FLOAT_EQ(c.b, 1);
    EXPECT_FLOAT_EQ(c.a, 1);
}

TEST(HelpersTest, CountToTimeWritesWholeSecondsAndNeverANegativeCount) {
    // Fractions of a second are cut off, not rounded. Hours do not wrap at 24: 90061 = 25 * 3600 +
    // 60 + 1, which is 25 hours in the long form and 25 * 60 + 1 = 1501 minutes in the short one.
    const std::tuple<float, const char*, const char*> cases[] = {
        {0, "00:00:00", "00:00"},        {59.9f, "00:00:59", "00:59"},   {61, "00:01:01", "01:01"},
        {3599, "00:59:59", "59:59"},     {3600, "01:00:00", "60:00"},    {90061, "25:01:01", "1501:01"},
        {-5, "00:00:00", "00:00"},
    };
    for (const auto& [seconds, full, minutes] : cases) {
        EXPECT_EQ(MyExtention::CountToTime(seconds), full) << seconds;
        EXPECT_EQ(MyExtention::CountToMinutesTime(seconds), minutes) << seconds;
    }
}

TEST(HelpersTest, ChooseWalksTheWeightsAndGuardsAnEmptyList) {
    const std::vector<float> w{1, 2, 1};  // sum 4
    // The fraction is scaled by the sum and the weights are taken off in turn. 0.25 * 4 = 1 is not
    // below the first weight, so it moves on to index 1; 0.75 * 4 = 3 uses up the first two and
    // gives index 2.
    const std::pair<float, int> cases[] = {{0, 0}, {0.24f, 0}, {0.25f, 1}, {0.74f, 1}, {0.75f, 2}, {0.999f, 2}};
    for (const auto& [fraction, index] : cases) EXPECT_EQ(PublicMethod::ChooseWith(w, fraction), index) << fraction;
    EXPECT_EQ(PublicMethod::ChooseWith({0, 0}, 0.5f), 1) << "no weight exceeds what is left: the last";
    EXPECT_EQ(PublicMethod::ChooseWith({}, 0.5f), -1);
    EXPECT_EQ(PublicMethod::Choose({}), -1);
    // Choose draws its own fraction, so it is tried many times: an item of weight zero must not
    // come up.
    for (int i = 0; i < 50; ++i) {
        const int pick = PublicMethod::Choose({0, 1, 0});
        EXPECT_EQ(pick, 1);
    }
}

TEST(HelpersTest, RandomSortLeavesShortListsAndTheLastItemAlone) {
    std::vector<int> empty;
    MyExtention::RandomSort(empty, 10);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{7};
    MyExtention::RandomSort(one, 10);
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<int> many{1, 2, 3, 4, 5};
    MyExtention::RandomSort(many, 100);
    EXPECT_EQ(many.back(), 5);
    // Sorting afterwards shows that the shuffle only moved items and neither lost nor doubled one.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(HelpersTest, SmallValueHelpers) {
    EXPECT_EQ(MyExtention::Join(std::vector<int>{3, 0, 7}), "307");
    // Slice counts characters, not bytes: two of the five are dropped, though each takes three
    // bytes in UTF-8.
    EXPECT_EQ(MyExtention::Slice("星降る小径", 2), "る小径");
    EXPECT_EQ(MyExtention::Slice("abc", 9), "");
    EXPECT_EQ(MyExtention::Slice("abc", -1), "abc");
    EXPECT_TRUE(MyExtention::MultipleContains("stage_clear", {"boss", "clear"}));
    EXPECT_FALSE(MyExtention::MultipleContains("stage", {}));
    EXPECT_TRUE(MyExtention::HasFlag(0b110, 0b100));
    // The flag has to be there in full; sharing one of its two bits is not enough.
    EXPECT_FALSE(MyExtention::HasFlag(0b010, 0b110));
    EXPECT_TRUE(MyExtention::RotationRange(0, 5, 10)) << "the low bound is held at 0";
    EXPECT_FALSE(MyExtention::RotationRange(185, 175, 20)) << "the high bound is held at 180";
    EXPECT_FLOAT_EQ(PublicMethod::DegToRad(180), 3.1415927f);
    EXPECT_FLOAT_EQ(PublicMethod::RadToDeg(3.1415927f), 180);
    EXPECT_EQ(PublicMethod::StringBuild("a", 1, "b", 2.5), "a1b2.5");
}

TEST(HelpersTest, IsMatchSearchesAndABrokenPatternMatchesNothing) {
    EXPECT_TRUE(CSObjectExtension::IsMatch("https://example.test/app?id=3", "id=\\d+"));
    EXPECT_FALSE(CSObjectExtension::IsMatch("ABC", "abc"));
    EXPECT_TRUE(CSObjectExtension::IsMatch("ABC", "abc", true));
    // The pattern has unclosed groups, and the caller gets false for it, not an exception.
    EXPECT_FALSE(CSObjectExtension::IsMatch("((", "(("));
}

}  // namespace
}  // namespace hoshi
