#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameRun.h"
#include "support/TestContent.h"

namespace hoshi::test {
namespace {

struct GalleryCase {
    const char* scene;
    const char* script;
    const char* lastShot;  // the script's final screenshot: written only when every step passed
};

class GalleryPlay : public ::testing::TestWithParam<GalleryCase> {};

// Every view or button of a gallery scene tried once through the game binary, with screenshots.
TEST_P(GalleryPlay, EveryEntryOfTheGalleryRunsInTheGame) {
    const GalleryCase& gallery = GetParam();
    TestContent data;
    const std::string shots = data.DirString() + "/shots";
    GameRun run = RunGame(std::string("--headless --scene ") + gallery.scene + " --assets " + RepoContent() +
                          " --data-dir " + data.DirString() + " --script " + PlayScript(gallery.script) +
                          " --screenshots " + shots);
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shots + "/" + gallery.lastShot));
}

INSTANTIATE_TEST_SUITE_P(Galleries, GalleryPlay,
                         ::testing::Values(GalleryCase{"WidgetGallery", "widget_gallery.play", "14_shake.png"},
                                           GalleryCase{"EffectsGallery", "effects_gallery.play", "10_reloaded.png"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace hoshi::test
