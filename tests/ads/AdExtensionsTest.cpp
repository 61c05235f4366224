/*
 * Pins down the ad helpers with literal inputs and results, chiefly at the edges: truncated bytes,
 * halves in colours, absent values and failing actions. No engine or fixture is involved.
 */
#include "ads/AdExtensions.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "ads/AdException.h"

namespace hoshi::test {
namespace {

using AdExtension::AdException;
using AdExtension::AdExtensions;
using AdExtension::TextEncoding;

// An `expected` of nullopt means binary data, for which no encoding is named.
struct CodeCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::optional<TextEncoding> expected;
};

TEST(AdExtensionsTest, GetCodeTellsTheEncodingsApartByTheirBytes) {
    // A zero byte means UTF-16 only with more bytes after it. The last two rows stop inside a
    // character and settle on Shift_JIS.
    const CodeCase cases[] = {
        {"empty", {}, TextEncoding::Ascii},
        {"plain letters", {'a', 'b', 'c'}, TextEncoding::Ascii},
        {"UTF-16: a zero, then A", {'A', 0x00, 'B', 0x00}, TextEncoding::Utf16},
        {"Shift_JIS あいう", {0x82, 0xA0, 0x82, 0xA2, 0x82, 0xA4}, TextEncoding::ShiftJis},
        {"EUC-JP あいう", {0xA4, 0xA2, 0xA4, 0xA4, 0xA4, 0xA6}, TextEncoding::EucJp},
        {"UTF-8 あいう", {0xE3, 0x81, 0x82, 0xE3, 0x81, 0x84, 0xE3, 0x81, 0x86}, TextEncoding::Utf8},
        {"JIS escape ESC $ B", {0x1B, 0x24, 0x42, 0x24, 0x22, 0x1B, 0x28, 0x42}, TextEncoding::Jis},
        {"binary: a control byte", {'a', 0x03, 'b'}, std::nullopt},
        {"binary: 0xFF", {0xFF, 0xFE, 0x41}, std::nullopt},
        {"a zero at the very end is binary, not UTF-16", {'a', 0x00}, std::nullopt},
        {"an EUC three-byte lead at the end is not read past", {'a', 0x8F, 0xA1}, TextEncoding::ShiftJis},
        {"a three-byte lead at the end is not read past", {0xE3, 0x81}, TextEncoding::ShiftJis},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AdExtensions::GetCode(c.bytes), c.expected);
    }
}

TEST(AdExtensionsTest, ColoursGoToCodesByFlooringAndComeBackByBytes) {
    // 0.5 x 255 is 127.5, floored to 127 or 7F, where rounding would give 80; alpha is dropped.
    EXPECT_EQ(AdExtensions::ColorToUInt({1, 0.5f, 0, 0.3f}), "#FF7F00");
    const platform::Color c = AdExtensions::ColorCodeToColor(0x336699);
    // 0x33 is 51, and 51 / 255 is 0.2; alpha comes back as 1.
    EXPECT_FLOAT_EQ(c.r, 0.2f);
    EXPECT_FLOAT_EQ(c.g, 0.4f);
    EXPECT_FLOAT_EQ(c.b, 0.6f);
    EXPECT_FLOAT_EQ(c.a, 1);
}

TEST(AdExtensionsTest, SmallToolsJoinTestAndTitle) {
    const std::string* missing = nullptr;
    const std::string name = "ad";
    // A null pointer and an empty optional add nothing, while a valid pointer adds its text.
    EXPECT_EQ(AdExtensions::StringBuild("v", 2, missing, &name, std::optional<std::string>{}), "v2ad");
    EXPECT_TRUE(AdExtensions::HasFlag(0b1010, 0b0010));
    EXPECT_FALSE(AdExtensions::HasFlag(0b1010, 0b0100));
    // One matching part is enough, and an empty list matches nothing.
    EXPECT_TRUE(AdExtensions::MultipleContains("interstitial", {"x", "stit"}));
    EXPECT_FALSE(AdExtensions::MultipleContains("banner", {}));
    EXPECT_EQ(AdExtensions::ToTitleCase("hello WORLD of ads"), "Hello World Of Ads");
}

TEST(AdExtensionsTest, ExceptionCheckWrapsAFailureAndAlwaysRunsTheFinalStep) {
    int finals = 0;
    try {
        AdExtensions::ExceptionCheck([] { throw std::runtime_error("inner"); }, [&] { ++finals; });
        // Without this, a swallowed exception would pass unnoticed.
        FAIL() << "nothing thrown";
    } catch (const AdException& e) {
        EXPECT_STREQ(e.what(), "Ad Exception");
        // Rethrowing the stored exception shows that its original type survives the wrapping.
        EXPECT_THROW(std::rethrow_exception(e.Inner()), std::runtime_error);
    }
    AdExtensions::ExceptionCheck([] {}, [&] { ++finals; });
    // One run after the failure and one after the success.
    EXPECT_EQ(finals, 2);
}

}  // namespace
}  // namespace hoshi::test
