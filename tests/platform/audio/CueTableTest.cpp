/*
 * Checks the reading of the cue table: its fields, lookup by name, the handling of bad input and
 * the content of the shipped table. Each small table is written to a temporary folder with the
 * files it names, then loaded and searched. Bad tables come from a list of cases run through one
 * test, which expects either a thrown ContentError or a skipped cue, depending on where the fault
 * lies. The last test loads the real table, so it fails when content and code drift apart.
 */
#include "platform/audio/CueTable.h"
#include "platform/log/Debug.h"

#include <gtest/gtest.h>

#include "CueFolder.h"
#include "platform/reflect/ContentError.h"

namespace hoshi::platform {
namespace {

TEST(CueTableTest, ReadsEveryFieldAndFindsByName) {
    CueFolder folder;
    folder.AddFile("chime.ogg");
    folder.AddFile("tune.ogg");
    CueTable table = CueTable::Load(folder.WriteTable(R"({
        "get": {"file": "chime.ogg", "kind": "effect", "loop": false, "volume": 0.8, "length": 0.75},
        "bgm_main": {"file": "tune.ogg", "kind": "music", "loop": true, "volume": 0.5, "length": 20}
    })"));

    ASSERT_EQ(table.Cues().size(), 2u);
    // "bgm_main" is written second but comes first, so the cues are not kept in the order of the
    // file.
    EXPECT_EQ(table.Cues()[0].name, "bgm_main");
    const Cue* get = table.Find("get");
    ASSERT_NE(get, nullptr);
    // The table names files relative to its own folder, and the loaded cue holds the full path.
    EXPECT_EQ(get->file, folder.Path("chime.ogg"));
    EXPECT_EQ(get->kind, CueKind::Effect);
    EXPECT_FALSE(get->loop);
    EXPECT_FLOAT_EQ(get->volume, 0.8f);
    EXPECT_FLOAT_EQ(get->length, 0.75f);
    const Cue* music = table.Find("bgm_main");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->kind, CueKind::Music);
    EXPECT_TRUE(music->loop);
    // Names must match in full: "bgm" is only the beginning of "bgm_main" and finds nothing.
    EXPECT_EQ(table.Find("bgm"), nullptr);
    EXPECT_EQ(table.Find("zzz"), nullptr);
}

// One faulty table and the fault it should report. An empty cue means the whole table is at fault
// and loading must throw; otherwise cue names the entry to be skipped. The problem is only a part
// of the expected message.
struct BadTable {
    const char* label;
    const char* json;
    const char* cue;
    const char* problem;
};

class CueTableErrorTest : public ::testing::TestWithParam<BadTable> {};

// A fault of the whole table is an error; a fault of one cue leaves that cue out, with a
// logged error naming the table, the cue and the fault, and the other cues still load.
TEST_P(CueTableErrorTest, NamesTheFileTheCueAndTheFault) {
    const BadTable& c = GetParam();
    CueFolder folder;
    folder.AddFile("click.ogg");
    std::string json = c.json;
    if (*c.cue) {
        // Position 1 is just after the opening brace, so the good cue goes in front of the faulty
        // one and its trailing comma joins them. A case that names a cue must therefore start with
        // a brace.
        json.insert(1, R"("good": {"file": "click.ogg", "kind": "effect", "loop": false, "volume": 1, "length": 1}, )");
        CaptureSink log;
        const std::string path = folder.WriteTable(json);
        const CueTable table = CueTable::Load(path);
        EXPECT_EQ(table.Find(c.cue), nullptr);
        EXPECT_NE(table.Find("good"), nullptr);
        // One fault gives exactly one line, so the good cue must load without any message.
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string line = log.Lines()[0];
        // The cue is named as a path into the JSON, such as ": /select" after the table's file
        // name.
        for (const std::string& part : {path + ": /" + c.cue, std::string(c.problem), std::string("is skipped")})
            EXPECT_NE(line.find(part), std::string::npos) << line;
        return;
    }
    std::string path = folder.WriteTable(json);
    try {
        CueTable::Load(path);
        // Reached only if nothing was thrown; it ends the test, so a table that loads cannot pass.
        FAIL() << "loaded a bad table";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file, path);
        // The pointer is empty because the fault belongs to no single entry.
        EXPECT_EQ(e.pointer, "");
        EXPECT_NE(e.problem.find(c.problem), std::string::npos) << e.problem;
        std::string what = e.what();
        EXPECT_NE(what.find(path), std::string::npos) << what;
    }
}

// These build the JSON from string literals that the compiler joins. GOOD_FILE ends with a comma
// and GOOD_REST does not, so the file comes first and an extra field after GOOD_REST needs its own
// comma.
#define CUE(body) "{\"select\": {" body "}}"
#define GOOD_FILE "\"file\": \"click.ogg\", "
#define GOOD_REST "\"kind\": \"effect\", \"loop\": false, \"volume\": 1, \"length\": 0.1"

// The label becomes part of the test's name, so it must be unique and use only letters and digits.
// 1e400 is too large for a double, which makes the parser reject the whole text, so that case
// names no cue although the number stands inside one.
INSTANTIATE_TEST_SUITE_P(
    Cases, CueTableErrorTest,
    ::testing::Values(
        BadTable{"NotJson", "{\"select\": ", "", "not valid JSON"},
        BadTable{"NumberOverflow", "{\"select\": {\"volume\": 1e400}}", "", "number overflow"},
        BadTable{"NotAnObject", "[1, 2]", "", "must be an object"},
        BadTable{"EntryNotAnObject", "{\"select\": \"click.ogg\"}", "select", "entry must be an object"},
        BadTable{"MissingFile", CUE(GOOD_REST), "select", "missing field \"file\""},
        BadTable{"FileNotThere", CUE("\"file\": \"clack.ogg\", " GOOD_REST), "select", "file \"clack.ogg\" not found"},
        BadTable{"FileOutside", CUE("\"file\": \"../click.ogg\", " GOOD_REST), "select", "must be a path inside"},
        BadTable{"FileAbsolute", CUE("\"file\": \"/etc/passwd\", " GOOD_REST), "select", "must be a path inside"},
        BadTable{"BadKind", CUE(GOOD_FILE "\"kind\": \"song\", \"loop\": false, \"volume\": 1, \"length\": 1"),
                 "select", "kind \"song\" must be"},
        BadTable{"LoopNotBool", CUE(GOOD_FILE "\"kind\": \"effect\", \"loop\": \"yes\", \"volume\": 1, \"length\": 1"),
                 "select", "field \"loop\" must be true or false"},
        BadTable{"VolumeTooLoud", CUE(GOOD_FILE "\"kind\": \"effect\", \"loop\": false, \"volume\": 1.5, \"length\": 1"),
                 "select", "volume must be between 0 and 1"},
        BadTable{"LengthZero", CUE(GOOD_FILE "\"kind\": \"effect\", \"loop\": false, \"volume\": 1, \"length\": 0"),
                 "select", "length must be a positive"},
        BadTable{"LengthMissing", CUE(GOOD_FILE "\"kind\": \"effect\", \"loop\": false, \"volume\": 1"), "select",
                 "missing field \"length\""},
        BadTable{"UnknownField", CUE(GOOD_FILE GOOD_REST ", \"lenght\": 2"), "select", "unknown field \"lenght\""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(CueTableTest, ATableThatIsAFolderIsAnError) {
    CueFolder folder;
    // A folder takes the place of the table file, and the message must say so instead of giving a
    // general read error.
    std::filesystem::create_directories(folder.Path("cues.json"));
    try {
        CueTable::Load(folder.Path("cues.json"));
        FAIL() << "loaded a folder";
    } catch (const ContentError& e) {
        EXPECT_NE(e.problem.find("is a folder"), std::string::npos) << e.problem;
    }
}

TEST(CueTableTest, MissingTableFileIsAnError) {
    CueFolder folder;
    std::string path = folder.Path("cues.json");
    try {
        CueTable::Load(path);
        FAIL() << "loaded a missing table";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file, path);
        // A missing file is reported with its path as a ContentError, not as an empty table.
        EXPECT_NE(e.problem.find("cannot open"), std::string::npos);
    }
}

// The shipped table loads (so every file it names is there) and holds the cues the stage
// frame and the scenes play, with the kinds they are played as.
TEST(CueTableTest, ShippedTableHoldsTheGamesCues) {
    // The source folder is a string literal set by the build and joined to the path, so the test
    // does not depend on the working directory.
    CueTable table = CueTable::Load(HOSHI_SOURCE_DIR "/content/sound/cues.json");
    for (const char* name : {"select", "get", "clear", "put", "drawer", "open_lock", "walk", "classroom_door",
                             "tap", "error", "page", "bell", "wave", "bgm_insects", "zenmai", "water"}) {
        const Cue* cue = table.Find(name);
        // The assertion ends the test at a missing cue, before the null pointer is used below.
        ASSERT_NE(cue, nullptr) << name;
        EXPECT_EQ(cue->kind, CueKind::Effect) << name;
    }
    for (const char* name : {"bgm_main", "bgm_title", "bgm_op", "bgm_ed", "BGM_ed2", "BGM_ed3", "gameplay",
                             "sunflower", "end", "bgm"}) {
        const Cue* cue = table.Find(name);
        ASSERT_NE(cue, nullptr) << name;
        // The kind matters because it decides whether PlayCue uses the music channel or a cue
        // voice.
        EXPECT_EQ(cue->kind, CueKind::Music) << name;
        EXPECT_TRUE(cue->loop) << name;
    }
    // Ambience that scenes stop by name must loop until then.
    for (const char* name : {"wave", "bgm_insects", "zenmai", "water"}) EXPECT_TRUE(table.Find(name)->loop) << name;
    // The length is written by hand in the table, so this accepts 17 to 23 s.
    EXPECT_NEAR(table.Find("bgm_main")->length, 20.0f, 3.0f);
}

}  // namespace
}  // namespace hoshi::platform
