/*
 * Checks how script text becomes numbered lines of words, and which numbers a script may give.
 * Parse skips comments and blank lines and uses SplitWords' rules for quotes, and an unclosed
 * quote throws with its line number. The number readers return an empty result for a word they
 * refuse, so a bad value cannot pass for 0.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/PlayScript.h"

namespace hoshi {
namespace {

using Words = std::vector<std::string>;

TEST(PlayScriptTest, LinesKeepTheirNumbersPastCommentsAndBlanks) {
    const auto lines = PlayScript::Parse("# opening\n\n  tap  BtnStart \r\n\t# note\nwait 1.5");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].number, 3);
    // The text loses its outer blanks and the carriage return but keeps the double blank inside,
    // which only the word list drops.
    EXPECT_EQ(lines[0].text, "tap  BtnStart");
    EXPECT_EQ(lines[0].words, (Words{"tap", "BtnStart"}));
    EXPECT_EQ(lines[1].number, 5);
    EXPECT_EQ(lines[1].words, (Words{"wait", "1.5"}));
}

TEST(PlayScriptTest, QuotedWordsKeepTheirBlanks) {
    struct Case {
        const char* line;
        Words words;
    };
    // Inside quotes a backslash keeps the next quote or backslash as a plain character, and an
    // empty pair of quotes still makes a word.
    const std::vector<Case> cases = {
        {R"(wait-log "Flick : Right" 3)", {"wait-log", "Flick : Right", "3"}},
        {R"(expect-log "say \"hi\" \\ bye")", {"expect-log", R"(say "hi" \ bye)"}},
        {R"(tap "UI Root/Toolbar/Top")", {"tap", "UI Root/Toolbar/Top"}},
        {R"(expect-log "")", {"expect-log", ""}},
        {"expect-log 鍵を手に入れた", {"expect-log", "鍵を手に入れた"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Words words;
        std::string error;
        ASSERT_TRUE(PlayScript::SplitWords(c.line, words, error)) << error;
        EXPECT_EQ(words, c.words);
    }
}

TEST(PlayScriptTest, AnOpenQuoteNamesItsLine) {
    try {
        PlayScript::Parse("wait 1\nwait-log \"never closed\n");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "line 2: wait-log \"never closed: a quote is not closed");
    }
}

}  // namespace
}  // namespace hoshi

namespace hoshi {
namespace {

// Numbers a script may give: finite, not negative where a count or a time is meant, and
// within the caps, so no wait runs for ever and no cast is undefined.
TEST(PlayScriptTest, NumbersOutsideTheirRangeReadAsNone) {
    // 601 lies just past the cap of 600, and 1x shows that the whole word must be a number.
    for (const char* word : {"inf", "-inf", "nan", "1e300", "601", "-0.5", "", "1x", "0x10"})
        EXPECT_FALSE(PlayScript::Seconds(word)) << word;
    EXPECT_EQ(PlayScript::Seconds("600"), 600.0);
    EXPECT_EQ(PlayScript::Seconds("0.25"), 0.25);
    // A count must also be whole, so 2.5 is refused; 10000 is the largest accepted.
    for (const char* word : {"3e9", "10001", "-1", "2.5", "nan", "inf"}) EXPECT_FALSE(PlayScript::Count(word)) << word;
    EXPECT_EQ(PlayScript::Count("10000"), 10000);
    EXPECT_EQ(PlayScript::Count("0"), 0);
    for (const char* word : {"1e300", "nan", "-inf", "100001"}) EXPECT_FALSE(PlayScript::Coordinate(word)) << word;
    EXPECT_EQ(PlayScript::Coordinate("-20.5"), -20.5);
}

}  // namespace
}  // namespace hoshi
