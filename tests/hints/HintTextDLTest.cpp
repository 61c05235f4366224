/*
 * Feeds hint files to the reader and checks the key-to-text map it builds and the lookups made
 * from it. Parsing is tested directly on strings, while the Init tests write files into a
 * temporary content folder or use the shipped ones. Init remembers the stage and merges each
 * kind's entries into the map; GetData then joins kind and stage into a key and answers None when
 * it is absent. Log lines show what was skipped.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/StageFixture.h"
#include "hints/HintTextDL.h"
#include "platform/settings/Folders.h"

namespace hoshi::test {
namespace {

using Datas = std::map<std::string, std::string>;

// A reader on an object of its own, reading from the fixture's content folder.
class HintTextDLTest : public StageFixture {
protected:
    HintTextDL* dl = nullptr;

    HintTextDLTest() {
        dl = Make("Texts")->AddComponent<HintTextDL>();
        dl->splittags = {"\n"};
        // The assets folder is set through a static call and outlives the fixture object, so the
        // destructor has to put it back or later tests would read from this test's folder.
        platform::Folders::SetAssets(content.Dir());
    }
    ~HintTextDLTest() override { platform::Folders::SetAssets({}); }

    // No frame is run after this, so the lookups that follow rely on Init finishing inside
    // StartRoutine.
    void Read(int stage, std::vector<std::string> kinds) { dl->StartRoutine(dl->Init(stage, std::move(kinds))); }
    bool Logged(const std::string& text) const { return log.Contains(text); }
};

TEST_F(HintTextDLTest, ParsesEntriesSkippingWhatIsNoEntryAndReadingOnPastIt) {
    struct Case {
        const char* name;
        std::vector<std::string> tags;
        std::string file;
        Datas expected;
        const char* logged;  // a line the parse must write, or null
    };
    // The "#" case shows both trimming rules: the key part "\nhint02_0\n3" becomes hint02_03,
    // while the value 棚 ends at the first ＝ and its trailing line breaks go. The entry without ＝
    // is stored as hint_05 because the loop sets stageid to 5.
    const std::vector<Case> cases = {
        {"a comment adds nothing", {"\n"}, "// 一つ目のヒント\nhint01_01＝机＝", {{"hint01_01", "机"}}, nullptr},
        {"text after a second ＝ is dropped", {"\n"}, "hint01_01＝机の上＝ここは捨てる", {{"hint01_01", "机の上"}}, nullptr},
        {"0x0A is a line break", {"\n"}, "answer_02＝１．水道0x0A２．錠＝", {{"answer_02", "１．水道\n２．錠"}}, nullptr},
        {"a value loses its trailing line breaks, a key every one", {"#"}, "\nhint02_0\n3＝棚\n\n＝#",
         {{"hint02_03", "棚"}}, nullptr},
        {"the file's last line break is no entry", {"\n"}, "hint01_01＝机＝\n", {{"hint01_01", "机"}}, nullptr},
        {"an entry without ＝ reads None under the stage's hint key", {"\n"}, "ヒントなし",
         {{"hint_05", "None"}}, "no ＝"},
        {"a key read again keeps the later text", {"\n"}, "hint01_01＝古い＝\nhint01_01＝新しい＝",
         {{"hint01_01", "新しい"}}, nullptr},
        {"CRLF line ends are part of neither key nor value", {"\n"}, "hint01_01＝机＝\r\nhint01_02＝棚\r\n",
         {{"hint01_01", "机"}, {"hint01_02", "棚"}}, nullptr},
        {"a byte-order mark is not part of the first key", {"\n"}, "\xEF\xBB\xBFhint01_01＝机＝", {{"hint01_01", "机"}},
         nullptr},
        {"an empty entry in the middle is skipped and the rest read", {"\n"}, "hint01_01＝机＝\n\nhint01_02＝棚＝",
         {{"hint01_01", "机"}, {"hint01_02", "棚"}}, "an empty entry skipped"},
        {"a one-character entry is skipped and the rest read", {"\n"}, "x\nhint01_02＝棚＝", {{"hint01_02", "棚"}},
         "too short"},
        {"a blank CRLF line is an empty entry", {"\n"}, "hint01_01＝机＝\r\n\r\nhint01_02＝棚＝",
         {{"hint01_01", "机"}, {"hint01_02", "棚"}}, "an empty entry skipped"},
        {"any separator ends an entry", {"\n", "★"}, "hint01_01＝机＝★hint01_02＝棚＝\nhint01_03＝箱＝",
         {{"hint01_01", "机"}, {"hint01_02", "棚"}, {"hint01_03", "箱"}}, nullptr},
    };
    for (const Case& c : cases) {
        // A new reader for each case keeps entries from an earlier case out of the exact map
        // comparison.
        HintTextDL* reader = Make(c.name)->AddComponent<HintTextDL>();
        reader->splittags = c.tags;
        reader->stageid = 5;
        // Without this, a line logged by an earlier case could satisfy the check below.
        log.Clear();
        reader->DataDeserialize(c.file);
        EXPECT_EQ(reader->datas, c.expected) << c.name;
        // A null here means the log is not examined, not that the parse must stay silent.
        if (c.logged) {
            EXPECT_TRUE(Logged(c.logged)) << c.name << ": no log line \"" << c.logged << "\"";
        }
    }
}

TEST_F(HintTextDLTest, LooksUpKindAndStageWithTwoDigitsOrNone) {
    // Stage 5 is padded to make hint01_05, while 11 already has two digits and makes answer_11.
    dl->datas = {{"hint01_05", "五"}, {"answer_11", "十一"}};
    EXPECT_EQ(dl->GetData("hint01", 5), "五");
    EXPECT_EQ(dl->GetData("answer", 11), "十一");
    EXPECT_EQ(dl->GetData("hint02", 5), "None");
    EXPECT_EQ(dl->GetData("hint01"), "None") << "before Init the stage is none of the keys";
}

TEST_F(HintTextDLTest, GetDataBeforeInitReadsNone) {
    // The file has texts for stages 0 and 1, so None shows that a lookup before Init does not end
    // up on either of them.
    content.Write("hint/hint02.txt", "hint02_00＝ゼロ＝\nhint02_01＝一＝");
    EXPECT_EQ(dl->GetData("hint02"), "None");
}

TEST_F(HintTextDLTest, InitReadsEachKindForItsStageAndAMissingFileReadsNone) {
    content.Write("hint/hint01.txt", "hint01_03＝傘立て＝\nhint01_04＝花だん＝");
    content.Write("hint/answer.txt", "\xEF\xBB\xBF// 答え\r\nanswer_03＝ひもを切る＝\r\n");
    // The missing kind stands between two present ones, so finding the answer text also proves
    // that a missing file does not stop the kinds after it.
    Read(3, {"hint01", "hint02", "answer"});
    EXPECT_EQ(dl->GetData("hint01"), "傘立て");
    EXPECT_EQ(dl->GetData("answer"), "ひもを切る");
    EXPECT_EQ(dl->GetData("hint02"), "None");
    EXPECT_TRUE(Logged("hint02.txt")) << "the missing file is named";
    EXPECT_TRUE(Logged("ヒントDL === Android"));

    // The rewritten file no longer has stage 4. Finding 花だん afterwards means a second Init adds to
    // the map and overwrites equal keys, but does not clear it first.
    content.Write("hint/hint01.txt", "hint01_03＝傘を抜く＝");
    Read(4, {"hint01"});
    EXPECT_EQ(dl->GetData("hint01"), "花だん") << "the stage of the last Init";
    EXPECT_EQ(dl->GetData("hint01", 3), "傘を抜く") << "read again, the later text";
}

// The shipped files: every stage has its three texts, and nothing in them is skipped.
TEST_F(HintTextDLTest, TheShippedFilesHoldAllThreeTextsOfEveryStage) {
    // Replaces the temporary folder set by the constructor with the repository's own content.
    platform::Folders::SetAssets(RepoContent());
    Read(1, {"hint01", "hint02", "answer"});
    for (const char* kind : {"hint01", "hint02", "answer"})
        for (int stage = 1; stage <= 8; ++stage)
            EXPECT_NE(dl->GetData(kind, stage), "None") << kind << " of stage " << stage;
    EXPECT_FALSE(Logged("skipped"));
    EXPECT_FALSE(Logged("no ＝"));
    // hint_01 is the key an entry without ＝ would get at stage 1, so its absence backs up the log
    // check.
    EXPECT_EQ(dl->datas.count("hint_01"), 0u);
}

}  // namespace
}  // namespace hoshi::test
