#include <gtest/gtest.h>

#include <filesystem>

#include "support/GameRun.h"
#include "support/TestContent.h"

namespace hoshi::test {

// Every view of the widget gallery tried once through the game binary, with its screenshots.
TEST(WidgetGalleryPlay, EveryViewOfTheGalleryWorksInTheGame) {
    TestContent data;
    const std::string shots = data.DirString() + "/shots";
    GameRun run = RunGame("--headless --scene WidgetGallery --assets " + RepoContent() + " --data-dir " +
                          data.DirString() + " --script " + HOSHI_SOURCE_DIR + "/tests/play/widget_gallery.play --screenshots " +
                          shots);
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shots + "/14_shake.png"));
}

}  // namespace hoshi::test
