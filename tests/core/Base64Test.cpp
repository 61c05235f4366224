/*
 * Checks Base64 in both directions against fixed pairs, then checks that Decode is strict.
 */
#include "core/Base64.h"

#include <gtest/gtest.h>

namespace hoshi {
namespace {

TEST(Base64Test, TheRfcTable) {
    const std::vector<std::pair<std::string, std::string>> table = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "+/8="},
    };
    for (const auto& [bytes, text] : table) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
}

TEST(Base64Test, RejectsWhatTheEncoderCannotWrite) {
    // "Zh==" is refused for its spare bits: h is 33, or 100001, and the low four bits must be
    // zero, as in g, 32. "Zm9=" fails likewise.
    for (const char* bad : {"Zg", "Zg=", "Zm9", "Zg==Zg==", "Z===", "Zm9v\n", " Zm9v", "Zm-v", "Zm_v", "Zh==",
                            "Zm9=", "=Zm9", "Zm=v"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Base64::Decode(bad), std::nullopt);
    }
}

}  // namespace
}  // namespace hoshi
