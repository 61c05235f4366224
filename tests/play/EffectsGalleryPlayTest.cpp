#include <gtest/gtest.h>

#include <filesystem>

#include "support/GameRun.h"
#include "support/TestContent.h"

namespace hoshi::test {

// Every button of the effects gallery tried once through the game binary, with screenshots.
TEST(EffectsGalleryPlay, EveryEffectOfTheGalleryRunsInTheGame) {
    TestContent data;
    const std::string shots = data.DirString() + "/shots";
    GameRun run = RunGame("--headless --scene EffectsGallery --assets " + RepoContent() + " --data-dir " +
                          data.DirString() + " --script " + HOSHI_SOURCE_DIR + "/tests/play/effects_gallery.play --screenshots " +
                          shots);
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shots + "/10_reloaded.png"));
}

}  // namespace hoshi::test
