#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Label.h"
#include "platform/ui/TweenAlpha.h"
#include "scenes/FrontFixture.h"
#include "scenes/LabelEnding.h"

namespace hoshi::test {
namespace {

using namespace platform;

class LabelEndingTest : public FrontFixture {
protected:
    void SetUp() override { WriteEmptyScene("Title"); }
    LabelEnding& Le() { return *Find<LabelEnding>("Ending"); }
    std::string LabelText(const std::string& path) { return Find<Label>(path)->text; }
    // Runs until the line is typed out (a pass change takes up to 5 s), then taps.
    void Next() {
        for (int frame = 0; frame < 900 && !Le().labelok; ++frame) engine.StepFixed();
        ASSERT_TRUE(Le().labelok) << "the line never finished (mode " << Le().edmode << ")";
        Le().OnBtn();
    }
    // Which of the dialogue's portraits and marks are on screen: "L" 美春, "D" 葵, "F0".."F2"
    // her marks (they sit on her portrait and go with it).
    std::string Speakers() {
        std::string shown;
        auto add = [&](const std::string& path, const char* mark) {
            if (Path(path)->ActiveInHierarchy()) shown += std::string(shown.empty() ? "" : " ") + mark;
        };
        add("UI Root/SerifLoyd", "L");
        add("UI Root/SerifDoly", "D");
        for (int face = 0; face < 3; ++face) {
            const std::string mark = "F" + std::to_string(face);
            add("UI Root/SerifDoly/Face" + std::to_string(face), mark.c_str());
        }
        return shown;
    }
};

struct SpeakerCase {
    const char* scene;
    std::vector<std::string> first;   // after the start and after each tap of the first dialogue
    std::vector<std::string> second;  // the same for the second dialogue
};

// The two variants' speaker changes on the shipped scenes, line by line; at the end of the
// first dialogue both portraits and the variant's mark go.
TEST_F(LabelEndingTest, TheSpeakersChangeAsEachVariantSays) {
    const SpeakerCase cases[] = {
        {"End1", {"L", "D F0", "D F0", "L", "D F1", "D F1", ""}, {"L", "L", "L", ""}},
        {"End2", {"L", "L", "D F0", "L", "L", "D F0", ""}, {"L", "L", "D F0", "D F2", ""}},
    };
    for (const SpeakerCase& c : cases) {
        SCOPED_TRACE(c.scene);
        LoadRepoScene(c.scene);
        engine.RunFor(4.4);
        EXPECT_FALSE(Shown("UI Root/SerifFrame"));
        engine.RunFor(0.15);
        ASSERT_EQ(Le().edlabels_serif1.size() + 1, c.first.size());
        for (std::size_t step = 0; step < c.first.size(); ++step) {
            if (step > 0) Next();
            EXPECT_EQ(Speakers(), c.first[step]) << "first dialogue, step " << step;
        }
        EXPECT_EQ(Le().edmode, 1);
        EXPECT_FALSE(Shown("UI Root/SerifFrame"));
        while (Le().edmode == 1) Next();
        ASSERT_EQ(Le().edlabels_serif2.size() + 1, c.second.size());
        for (std::size_t step = 0; step < c.second.size(); ++step) {
            if (step > 0) Next();
            if (step == 0)
                for (int frame = 0; frame < 600 && !Shown("UI Root/SerifFrame"); ++frame) engine.StepFixed();
            EXPECT_EQ(Speakers(), c.second[step]) << "second dialogue, step " << step;
        }
        EXPECT_EQ(Le().edmode, 3);
    }
}

// A tap while a line types only clicks; the line then types on to its authored text.
TEST_F(LabelEndingTest, ATapWhileTypingOnlyClicks) {
    LoadRepoScene("End1");
    const std::string authored = LabelText("UI Root/SerifFrame/First0");
    engine.RunFor(4.55);
    ASSERT_TRUE(Shown("UI Root/SerifFrame/First0"));
    EXPECT_FALSE(Le().labelok);
    EXPECT_LT(LabelText("UI Root/SerifFrame/First0").size(), authored.size());
    Le().OnBtn();
    engine.RunFor(0.05);
    EXPECT_EQ(Plays("select"), 1);
    EXPECT_EQ(Le().edcnt, 0);
    engine.RunFor(1.0);
    EXPECT_TRUE(Le().labelok);
    EXPECT_EQ(LabelText("UI Root/SerifFrame/First0"), authored);
    EXPECT_TRUE(Sounding("BGM_ed2"));
}

struct PauseCase {
    const char* scene;
    int line;              // the narration line that waits
    bool hidden_while;     // the line's object stays hidden during the wait
    const char* picture;   // shown by the line's picture change
};

// A narration line with a picture change waits 2 s before it types: in Ending2 it shows
// empty at once with its picture; in Ending3 it stays hidden and the picture comes after.
TEST_F(LabelEndingTest, ANarrationLineWithPicturesWaitsTwoSeconds) {
    const PauseCase cases[] = {
        {"End1", 2, false, "UI Root/EdBack/Loyd0"},
        {"End2", 5, true, "UI Root/EdBack/Doly1"},
    };
    for (const PauseCase& c : cases) {
        SCOPED_TRACE(c.scene);
        LoadRepoScene(c.scene);
        engine.RunFor(4.4);
        while (Le().edmode == 0) Next();
        while (Le().edcnt_2 < c.line - 1) Next();
        const std::string line = "UI Root/TextFrame/Line" + std::to_string(c.line);
        const std::string authored = LabelText(line);
        Next();
        ASSERT_EQ(Le().edcnt_2, c.line);
        EXPECT_FALSE(Shown("UI Root/TapBtn"));
        EXPECT_EQ(Shown(line), !c.hidden_while);
        EXPECT_EQ(Shown(c.picture), !c.hidden_while);
        EXPECT_EQ(LabelText(line), "");
        engine.RunFor(1.95);
        EXPECT_EQ(LabelText(line), "");
        EXPECT_FALSE(Shown("UI Root/TapBtn"));
        engine.RunFor(0.1);
        EXPECT_TRUE(Shown(line));
        EXPECT_TRUE(Shown(c.picture));
        EXPECT_TRUE(Shown("UI Root/TapBtn"));
        engine.RunFor(1.0);
        EXPECT_EQ(LabelText(line), authored);
    }
}

// Ending3's narration opens on its first picture, which its fifth line fades out.
TEST_F(LabelEndingTest, TheSecondVariantsNarrationOpensOnAPicture) {
    LoadRepoScene("End2");
    engine.RunFor(4.4);
    while (Le().edmode == 0) Next();
    EXPECT_FALSE(Shown("UI Root/EdBack/Doly0"));
    while (!Le().labelok) engine.StepFixed();
    EXPECT_TRUE(Shown("UI Root/EdBack/Doly0"));
    EXPECT_FALSE(Shown("UI Root/SerifBack"));
    EXPECT_TRUE(Shown("UI Root/EdBack"));
    while (Le().edcnt_2 < 5) Next();
    engine.RunFor(2.05);
    EXPECT_FALSE(Find<TweenAlpha>("UI Root/EdBack/Doly0")->Forward());
}

// A scene whose label lists are shorter than the passes and the picture changes reach: a
// line the list lacks counts as empty and its pass ends on the next tap; pictures it lacks
// are skipped with a log line. The ending still reaches its result and goes home.
TEST_F(LabelEndingTest, ShortLabelListsEndTheirPassInsteadOfReadingPastThem) {
    struct ShortCase {
        const char* type;
        int narration_lines;
        int taps_in_narration;
        const char* skipped;
    };
    const ShortCase cases[] = {
        {"Ending2", 0, 1, nullptr},
        {"Ending2", 3, 3, "has no loyds[0]"},
        {"Ending3", 0, 1, "has no dolys[0]"},
        {"Ending3", 3, 3, "has no dolys[0]"},
    };
    int scene = 0;
    for (const ShortCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " with " + std::to_string(c.narration_lines) + " narration lines");
        std::string lines, refs;
        for (int i = 0; i < c.narration_lines; ++i) {
            lines += std::string(i ? "," : "") + R"({"name": "Line)" + std::to_string(i) +
                     R"(", "active": false, "components": [{"type": "Label", "text": "ことば"}]})";
            refs += std::string(i ? "," : "") + "\"@UI Root/Line" + std::to_string(i) + "\"";
        }
        const std::string name = "Short" + std::to_string(scene++);
        Load(name, R"({"objects": [
          {"name": "Ending", "components": [{"type": ")" + std::string(c.type) + R"(",
            "edlabels_serif1": ["@UI Root/First0"], "edlabels": [)" + refs + R"(], "edlabels_serif2": [],
            "tapbtn": "@UI Root/TapBtn", "result": "@UI Root/Result", "resultobj": "@UI Root/Result/Contents",
            "block": "@UI Root/Block"}]},
          {"name": "UI Root", "layer": "UI", "children": [
            {"name": "First0", "active": false, "components": [{"type": "Label", "text": "はじめ"}]},
            )" + lines + (lines.empty() ? "" : ",") + R"(
            {"name": "TapBtn", "active": false},
            {"name": "Block", "active": false},
            {"name": "Result", "active": false, "children": [{"name": "Contents", "active": false}]}]}]})");
        loads = 0;
        engine.RunFor(1.6);
        Next();
        EXPECT_EQ(Le().edmode, 1);
        for (int tap = 0; tap < c.taps_in_narration; ++tap) Next();
        EXPECT_EQ(Le().edmode, 2) << "the narration ends after its last line";
        Next();
        EXPECT_EQ(Le().edmode, 3) << "an empty second dialogue ends at its first tap";
        if (c.skipped) {
            EXPECT_TRUE(log.Contains(c.skipped));
        }
        engine.RunFor(7.1);
        EXPECT_TRUE(Shown("UI Root/Result/Contents"));
        EXPECT_FALSE(Shown("UI Root/Block"));
        Le().OnHome();
        engine.RunFor(0.1);
        EXPECT_EQ(Scene(), "Title");
    }
}

}  // namespace
}  // namespace hoshi::test
