#include <gtest/gtest.h>

#include "engine/frame/ScreenManager.h"
#include "platform/log/Debug.h"
#include "platform/ui/UiFixture.h"

namespace hoshi::test {
namespace {

using platform::SceneObject;

class ScreenManagerTest : public platform::test::UiFixture {
protected:
    platform::CaptureSink log;
};

// A stage that starts on a later screen lists only the screens it has, by their numbers: the
// first one listed is where the screens are shown, and the empty numbers are no error.
TEST_F(ScreenManagerTest, TheFirstListedScreenPlacesTheOthersWhenTheLowNumbersAreEmpty) {
    SceneObject* holder = Make("Screens");
    SceneObject* two = Make("Screen_02", holder);
    SceneObject* three = Make("Screen_03", holder);
    two->position = {0, 40, 0};
    three->position = {1000, 0, 0};
    auto* screens = holder->AddComponent<ScreenManager>();
    screens->screen_set = {nullptr, nullptr, two, three};

    screens->InitScreen();
    EXPECT_FALSE(log.Contains("has no screens"));
    screens->ScreenMove("Screen_03");
    EXPECT_EQ(screens->now_screen, 3);
    EXPECT_TRUE(three->ActiveSelf());
    EXPECT_FLOAT_EQ(three->position.y, 40);
    EXPECT_FLOAT_EQ(three->position.x, 0);
    screens->ScreenMove("Screen_01");
    EXPECT_EQ(screens->now_screen, 3) << "an empty number is not a screen to move to";
    EXPECT_TRUE(log.Contains("no screen Screen_01 in this stage"));
}

TEST_F(ScreenManagerTest, AListWithNoScreenAtAllIsAnError) {
    SceneObject* holder = Make("Screens");
    auto* screens = holder->AddComponent<ScreenManager>();
    screens->screen_set = {nullptr, nullptr};
    screens->InitScreen();
    EXPECT_TRUE(log.Contains("has no screens; nothing will show"));
}

}  // namespace
}  // namespace hoshi::test
