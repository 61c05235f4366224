/*
 * Runs the hint panel inside a loaded stage with fake video ads and its own hint files.
 * OnMovieLook subscribes to the ad result, which may be raised on a worker thread; the handling is
 * posted to the frame queue, so unlocks and notices appear only after Frames has run. Unlocks are
 * kept in the PrefStore under a key per stage and tab, and those keys decide which tabs and offers
 * the panel shows. A stage must be loaded before Hint or Open is used.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/FrameFixture.h"
#include "core/PrefKeys.h"
#include "engine/panels/UI_Hint.h"
#include "platform/loading/SceneManager.h"
#include "platform/prefs/PrefStore.h"
#include "platform/settings/Folders.h"
#include "platform/ui/Label.h"

namespace hoshi::test {
namespace {

const std::string kPanel = "StageFrame/UI Root/Hint/Panel";
// Built from kPanel, so it has to stay below it: namespace-scope objects in one source file are
// initialised from top to bottom.
const std::string kHintBack = kPanel + "/RectongleBack";

// The frame's hint panel in a stage scene, with hint files of its own and the fake video ads.
class UI_HintTest : public FrameFixture {
protected:
    UI_HintTest() {
        // Each entry is a name ending in the two-digit stage, then the text between full-width
        // equals signs. Only the stages written here have texts, so the text test loads stage 3.
        content.Write("hint/hint01.txt", "hint01_03＝傘立てを見よう＝\nhint01_04＝花だんを見よう＝");
        content.Write("hint/hint02.txt", "hint02_03＝ネジを外そう＝");
        content.Write("hint/answer.txt", "answer_03＝１．傘0x0A２．ネジ＝");
        platform::Folders::SetAssets(content.Dir());
        WriteEmptyScene("Title");
    }
    // The assets folder is set through a static call and would otherwise still point at this
    // test's content when the next test starts.
    ~UI_HintTest() override { platform::Folders::SetAssets({}); }

    UI_Hint& Hint() { return *Ui().hint; }
    void Open() {
        Game().HintMenuShow();
        Frames(1);
    }
    std::string Key(int stage, int tab) {
        // The fallback "(none)" lets a test tell a key that was never written from a stored value.
        // Tabs count from 0: first hint, second hint, answer.
        return platform::PrefStore::Default().GetString(PrefKeys::Hint(stage, tab), "(none)");
    }
    // Watches a video for the tab shown; the result comes from the ad service's thread.
    void WatchFromWorker(REWARD_RESULT result) {
        fakes.ads.reward_ready = true;
        Hint().OnMovieLook();
        std::thread worker([this, result] { fakes.ads.onRewardHandler.Raise(fakes.ads, result); });
        // Joining before returning means the result has been raised in full while no frame has run
        // yet, so callers can check the state before and after the queue runs without a race.
        worker.join();
    }
    bool OfferShown(const std::string& tab) { return Shown(kHintBack + "/" + tab + "On/" + tab + "Ad"); }
};

TEST_F(UI_HintTest, TheFirstOpeningShowsOnlyTheFirstTabWithItsOffer) {
    LoadFrameScene("Stage03");
    Open();
    EXPECT_TRUE(Shown(kPanel));
    EXPECT_TRUE(Game().ishint);
    EXPECT_TRUE(Shown(kHintBack + "/Hint01On"));
    EXPECT_FALSE(Shown(kHintBack + "/Hint02On"));
    EXPECT_FALSE(Shown(kHintBack + "/AnswerOn"));
    EXPECT_TRUE(OfferShown("Hint01"));
    EXPECT_FALSE(Shown(kHintBack + "/Hint01On/Hint01Label"));
    EXPECT_FALSE(Shown(kHintBack + "/Tabs/Hint02Bg"));
    EXPECT_FALSE(Shown(kHintBack + "/Tabs/AnswerBg"));
}

TEST_F(UI_HintTest, TheTextsAreTheStagesOneSecondAfterTheStart) {
    LoadFrameScene("Stage03");
    // Read before any time passes, to prove that the text is still the scene's own after 30 frames
    // and replaced after 70.
    const std::string placeholder = Hint().hint01_label->text;
    Frames(30);
    EXPECT_EQ(Hint().hint01_label->text, placeholder);
    Frames(40);
    EXPECT_EQ(Hint().hint01_label->text, "傘立てを見よう");
    EXPECT_EQ(Hint().hint02_label->text, "ネジを外そう");
    // The characters 0x0A in the answer file come out as a line break in the label.
    EXPECT_EQ(Hint().answer_label->text, "１．傘\n２．ネジ");
}

TEST_F(UI_HintTest, ARewardFromAWorkerThreadUnlocksOnlyWhenTheFrameQueueRuns) {
    LoadFrameScene("Stage03");
    Open();
    WatchFromWorker(REWARD_RESULT::SUCESS);
    EXPECT_EQ(fakes.ads.reward_shows, 1);
    EXPECT_EQ(Key(3, 0), "(none)") << "nothing is written off the frame";
    EXPECT_TRUE(OfferShown("Hint01"));
    Frames(3);
    EXPECT_EQ(Key(3, 0), PrefKeys::HintUnlocked);
    EXPECT_TRUE(log.Contains("REWARD_RESULT === SUCESS"));
    EXPECT_FALSE(OfferShown("Hint01"));
    EXPECT_TRUE(Shown(kHintBack + "/Hint01On/Hint01Label"));
    EXPECT_TRUE(Shown(kHintBack + "/Tabs/Hint02Bg")) << "the next tab opens";
    EXPECT_FALSE(Shown(kHintBack + "/Tabs/AnswerBg"));

    // From here the chain goes on: unlocking the second tab opens the answer tab, and unlocking
    // that one shows AnswerObj in place of its offer.
    Hint().OnHint02();
    EXPECT_TRUE(OfferShown("Hint02")) << "the second tab is still locked";
    WatchFromWorker(REWARD_RESULT::SUCESS);
    Frames(3);
    EXPECT_EQ(Key(3, 1), PrefKeys::HintUnlocked);
    EXPECT_TRUE(Shown(kHintBack + "/Tabs/AnswerBg"));
    Hint().OnAnswer();
    EXPECT_FALSE(Shown(kHintBack + "/AnswerOn/AnswerObj"));
    WatchFromWorker(REWARD_RESULT::SUCESS);
    Frames(3);
    EXPECT_EQ(Key(3, 2), PrefKeys::HintUnlocked);
    EXPECT_TRUE(Shown(kHintBack + "/AnswerOn/AnswerObj"));
    EXPECT_FALSE(OfferShown("Answer"));
}

TEST_F(UI_HintTest, NoVideoOrAFailedOneShowsTheNoticeAndUnlocksNothing) {
    LoadFrameScene("Stage03");
    Open();
    fakes.ads.reward_ready = false;
    Hint().OnMovieLook();
    EXPECT_FALSE(Shown(kPanel + "/AdNG")) << "the notice waits for the frame";
    Frames(1);
    EXPECT_TRUE(Shown(kPanel + "/AdNG"));
    EXPECT_EQ(fakes.ads.reward_shows, 0);

    // Puts the first notice away; left open, it would make the check after the failed video pass
    // by itself.
    Hint().OnAdNGClose();
    WatchFromWorker(REWARD_RESULT::FAILED);
    Frames(3);
    EXPECT_TRUE(Shown(kPanel + "/AdNG"));
    EXPECT_TRUE(log.Contains("広告なし"));
    EXPECT_EQ(Key(3, 0), "(none)");
    EXPECT_TRUE(OfferShown("Hint01"));
}

TEST_F(UI_HintTest, AVideoClosedBeforeItsRewardChangesNothing) {
    LoadFrameScene("Stage03");
    Open();
    // STOP is raised without a reward, so neither an unlock nor the no-ad notice may follow.
    WatchFromWorker(REWARD_RESULT::STOP);
    Frames(3);
    EXPECT_TRUE(log.Contains("REWARD_RESULT === STOP"));
    EXPECT_FALSE(Shown(kPanel + "/AdNG"));
    EXPECT_TRUE(OfferShown("Hint01"));
    // The listener went with the STOP: a stray result afterwards reaches no one.
    fakes.ads.onRewardHandler.Raise(fakes.ads, REWARD_RESULT::SUCESS);
    Frames(3);
    EXPECT_EQ(Key(3, 0), "(none)");
}

TEST_F(UI_HintTest, ASecondWatchReplacesTheFirstSubscription) {
    LoadFrameScene("Stage03");
    Open();
    fakes.ads.reward_ready = true;
    // WatchFromWorker would raise a result after each call; here two calls must precede a single
    // result. If both subscriptions stayed, the success line would be logged twice.
    Hint().OnMovieLook();
    Hint().OnMovieLook();
    fakes.ads.onRewardHandler.Raise(fakes.ads, REWARD_RESULT::SUCESS);
    Frames(3);
    EXPECT_EQ(log.Count("REWARD_RESULT === SUCESS"), 1);
}

// The result, or the work it posted, arriving after the stage has gone touches nothing.
TEST_F(UI_HintTest, AResultFromAWorkerThreadAfterTheSceneIsGoneTouchesNothing) {
    LoadFrameScene("Stage03");
    Open();
    WatchFromWorker(REWARD_RESULT::SUCESS);  // posted, not yet run
    // Leaves the stage while the unlock is still waiting in the queue. The second half, in stage
    // 4, leaves earlier, with the listener subscribed and no result raised yet.
    ASSERT_TRUE(engine.Scenes().LoadNow("Title"));
    Frames(3);
    EXPECT_EQ(Key(3, 0), "(none)");

    LoadFrameScene("Stage04");
    Open();
    fakes.ads.reward_ready = true;
    Hint().OnMovieLook();  // subscribed
    ASSERT_TRUE(engine.Scenes().LoadNow("Title"));
    std::thread worker([this] { fakes.ads.onRewardHandler.Raise(fakes.ads, REWARD_RESULT::SUCESS); });
    worker.join();
    Frames(3);
    EXPECT_EQ(Key(4, 0), "(none)");
    EXPECT_FALSE(log.Contains("Reward Sucess"));
}

TEST_F(UI_HintTest, UnlocksLastAcrossARestartAndStayWithTheirStage) {
    LoadFrameScene("Stage03");
    Open();
    WatchFromWorker(REWARD_RESULT::SUCESS);
    Frames(3);
    ASSERT_EQ(Key(3, 0), PrefKeys::HintUnlocked);

    // A new run: the store opened again, the stage loaded afresh.
    platform::PrefStore::SetDefault(platform::PrefStore::Open(content.Dir() / "prefs.sqlite"));
    // Loading the stage again builds a new panel, so what it shows as unlocked can only come from
    // the store.
    ASSERT_TRUE(engine.Scenes().LoadNow("Stage03"));
    Open();
    EXPECT_FALSE(OfferShown("Hint01"));
    EXPECT_TRUE(Shown(kHintBack + "/Hint01On/Hint01Label"));
    EXPECT_TRUE(Shown(kHintBack + "/Tabs/Hint02Bg"));

    LoadFrameScene("Stage04");
    Open();
    EXPECT_TRUE(OfferShown("Hint01")) << "stage 3's unlock opens nothing in stage 4";
    EXPECT_FALSE(Shown(kHintBack + "/Tabs/Hint02Bg"));
    EXPECT_EQ(Key(4, 0), "(none)");
}

TEST_F(UI_HintTest, DecliningTheOfferGoesBackToTheFirstTab) {
    LoadFrameScene("Stage03");
    Open();
    // Writes the first tab's unlock straight to the store instead of playing a video; the second
    // tab stays locked, so its offer is the one OnLookNo declines.
    platform::PrefStore::Default().SetString(PrefKeys::Hint(3, 0), PrefKeys::HintUnlocked);
    Hint().OnHint02();
    Hint().OnLookNo();
    EXPECT_TRUE(Shown(kHintBack + "/Hint01On"));
    EXPECT_FALSE(Shown(kHintBack + "/Hint02On"));
    Hint().OnHintClose();
    EXPECT_FALSE(Shown(kPanel));
}

}  // namespace
}  // namespace hoshi::test
