/*
 * Checks which ending the saved progress has earned, first by asking EarnedEnding directly, then
 * through the title and select scenes that offer it. Each case replaces the whole preference
 * store, and EarnedEnding::Scene turns it into a scene name, or an empty string when nothing is
 * earned.
 */
#include "scenes/EarnedEnding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/prefs/PrefStore.h"
#include "scenes/FrontFixture.h"
#include "scenes/SelectManager.h"
#include "scenes/TitleManager.h"

namespace hoshi::test {
namespace {

using namespace platform;

class EarnedEndingTest : public FrontFixture {
protected:
    void Save(const std::vector<std::pair<std::string, std::string>>& prefs) {
        // Clears everything first, so a clear or hint saved by an earlier case cannot decide this
        // one.
        PrefStore::Default().DeleteAll();
        for (const auto& [key, value] : prefs) PrefStore::Default().SetString(key, value);
    }
};

// Stage 8's clear earns an ending; an answer opened in any stage's hint panel makes it the
// normal one. The first and second hints do not count.
TEST_F(EarnedEndingTest, TheSavedProgressDecidesTheEnding) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> prefs;
        const char* ending;
    };
    // The keys read Hint, stage, "_", hint index from 0, so "Hint5_2" is the answer of stage 5.
    // Only the exact values "Clear" and "unlock" count.
    const Case cases[] = {
        {"nothing saved", {}, ""},
        {"stage 7 only", {{"ClearStage7", "Clear"}}, ""},
        {"stage 8 saved otherwise", {{"ClearStage8", "x"}}, ""},
        {"stage 8, no answers", {{"ClearStage8", "Clear"}}, "TrueEndStory"},
        {"stage 8, hints but no answer", {{"ClearStage8", "Clear"}, {"Hint3_0", "unlock"}, {"Hint3_1", "unlock"}}, "TrueEndStory"},
        {"stage 8, an answer locked again", {{"ClearStage8", "Clear"}, {"Hint5_2", "lock"}}, "TrueEndStory"},
        {"stage 8, stage 1's answer", {{"ClearStage8", "Clear"}, {"Hint1_2", "unlock"}}, "NormalEndStory"},
        {"stage 8, stage 8's answer", {{"ClearStage8", "Clear"}, {"Hint8_2", "unlock"}}, "NormalEndStory"},
        {"an answer, stage 8 not cleared", {{"Hint2_2", "unlock"}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Save(c.prefs);
        EXPECT_EQ(EarnedEnding::Scene(), c.ending);
    }
}

// The title's ending button is there only after the clear and leads to the earned ending; the
// select's way on to the half ending likewise.
TEST_F(EarnedEndingTest, TheTitleAndTheSelectOfferWhatIsEarned) {
    for (const char* name : {"TrueEndStory", "NormalEndStory", "HalfEnd"}) WriteEmptyScene(name);
    struct Case {
        std::vector<std::pair<std::string, std::string>> prefs;
        const char* ending;  // null: no button
    };
    const Case cases[] = {
        {{{"ClearStage7", "Clear"}}, nullptr},
        {{{"ClearStage8", "Clear"}}, "TrueEndStory"},
        {{{"ClearStage8", "Clear"}, {"Hint4_2", "unlock"}}, "NormalEndStory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending ? c.ending : "not earned");
        Save(c.prefs);
        LoadRepoScene("Title");
        engine.RunFor(4.5);
        EXPECT_EQ(Shown("UI Root/Btns/EndingBtn"), c.ending != nullptr);
        // Called even when the button is hidden: without an earned ending the handler must leave
        // the title where it is.
        Find<TitleManager>("TitleManager")->OnEndingBtn();
        engine.RunFor(TitleManager::kLeaveSeconds + 0.1);
        EXPECT_EQ(Scene(), c.ending ? c.ending : "Title");

        // The preferences saved above still hold here, so both scenes are judged on the same
        // progress.
        LoadRepoScene("Select");
        engine.RunFor(0.1);
        EXPECT_EQ(Shown("UI Root/HalfEnd"), c.ending != nullptr);
        if (!c.ending) continue;
        auto* select = Find<SelectManager>("SelectManager");
        // The select leads to the half ending whichever ending was earned.
        select->OnStageBtn(select->halfend);
        engine.RunFor(4.2);
        EXPECT_EQ(Scene(), "HalfEnd");
    }
}

}  // namespace
}  // namespace hoshi::test
