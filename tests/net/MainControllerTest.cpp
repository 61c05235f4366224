/*
 * Checks that the sound shortcuts of the controller reach the sound manager's request queue, and
 * that one frame later the asset bundle is reported as loaded.
 */
#include "net/MainController.h"

#include <gtest/gtest.h>

#include "sound/SoundFixture.h"

namespace hoshi::test {
namespace {

class MainControllerTest : public SoundFixture {};

TEST_F(MainControllerTest, TheShortcutsPlayTheirEffectOnceThroughTheSoundManager) {
    content.Write("sound/se.json", R"(["get"])");
    SoundManager& sound = Awake();
    MainController& main = MainController::Instance();
    main.PlaySE_UI_btn();
    main.PlaySE_panel_btn();
    main.PlaySE_tetu_btn();
    // Three calls leave two entries, so one of them adds nothing to the queue.
    EXPECT_EQ(sound.Requests(), (std::deque<std::string>{"serif_tap", "pura_btn"}));
    Frames(1);
    EXPECT_TRUE(log.Contains("アセットバンドル読み込んだ"));
    EXPECT_TRUE(MainController::assetBundleComplete);
}

}  // namespace
}  // namespace hoshi::test
