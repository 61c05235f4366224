/*
 * Covers Session, a store of typed values under string keys, and Flag, a set of bits numbered by
 * an enum. Session is reached through static calls and its values outlive a test, so the fixture
 * empties it before and after each one.
 */
#include "core/Session.h"

#include <gtest/gtest.h>

#include <climits>

#include "core/Flag.h"

namespace hoshi {
namespace {

struct CleanSession : ::testing::Test {
    void SetUp() override { Session::AllDelete(); }
    void TearDown() override { Session::AllDelete(); }
};

using SessionTest = CleanSession;

TEST_F(SessionTest, IntegersComeBackAcrossTheWrapOfTheirOffset) {
    // INT_MAX and INT_MIN are the values for which adding an offset can leave the int range; they
    // must still come back exactly.
    for (const int value : {0, 1, -1, 7, INT_MAX, INT_MIN, 0x7fffffff - 5}) {
        SCOPED_TRACE(value);
        Session::SetInt("n", value);
        EXPECT_EQ(Session::GetInt("n"), value);
    }
}

TEST_F(SessionTest, DefaultsAreStoredOnFirstRead) {
    EXPECT_EQ(Session::GetInt("k", 7), 7);
    EXPECT_EQ(Session::GetInt("k"), 7);
    EXPECT_EQ(Session::GetInt("never"), 0);
    EXPECT_EQ(Session::GetString("プレイステージ"), "");
    EXPECT_EQ(Session::GetString("s", "x"), "x");
    // The previous read stored "x", so this default is ignored until the key is deleted.
    EXPECT_EQ(Session::GetString("s", "y"), "x");
    Session::Delete("s");
    EXPECT_EQ(Session::GetString("s"), "");
}

TEST_F(SessionTest, AReadOfAnotherTypeIsAnError) {
    Session::SetString("word", "12");
    Session::SetInt("number", 12);
    EXPECT_THROW(Session::GetInt("word"), Session::TypeError);
    EXPECT_THROW(Session::GetString("number"), Session::TypeError);
    EXPECT_THROW(Session::GetBoolean("number"), Session::TypeError);
}

enum class Door { Front, Back, Side, MAX };

TEST(FlagTest, SetsReadsAndRefusesNumbersOutOfRange) {
    Flag<Door> flags(Door::MAX, "Door", {"Front", "Back", "Side"});
    flags.SetFlag(true);
    // Three values precede MAX, so setting all gives bits 0 to 2; clearing Back, bit 1, leaves
    // 0b101.
    EXPECT_EQ(flags.flag, 0b111);
    EXPECT_EQ(flags.GetFlags(), std::vector<bool>({true, true, true}));
    flags.OffFlag(Door::Back);
    EXPECT_EQ(flags.GetFlags(), std::vector<bool>({true, false, true}));
    // Shifting an int by 32 or -1 is undefined, so both numbers must be refused before they reach
    // the bits.
    flags.OnFlag(static_cast<Door>(32));
    flags.SetFlag(static_cast<Door>(-1), true);
    EXPECT_EQ(flags.flag, 0b101);
    EXPECT_FALSE(flags.GetFlag(static_cast<Door>(32)));
}

}  // namespace
}  // namespace hoshi
