#include <gtest/gtest.h>

#include "engine/ControllerFixture.h"
#include "engine/dialogue/UI_Text.h"
#include "engine/frame/UpscreenManager.h"
#include "engine/panels/UIManager.h"
#include "platform/ui/TweenAlpha.h"
#include "scenes/NormalEndManager.h"

namespace hoshi::test {
namespace {

using namespace platform;

// The normal ending's own scene, its talk and the title it leads home to.
class NormalEndManagerTest : public ControllerFixture {
protected:
    void SetUp() override {
        content.Write("text/ノーマルエンドセリフ.json", ReadRepoContent("text/ノーマルエンドセリフ.json"));
        WriteEmptyScene("Title");
        Load("NormalEndStory", ReadRepoContent("scenes/NormalEndStory.json"));
    }
    NormalEndManager& End() { return static_cast<NormalEndManager&>(Manager()); }
    // The line on screen: the event's name and the line's index.
    std::string Line() {
        const UI_Text* text = End().ui->text;
        if (!text || !text->now_event) return "";
        return text->now_event->event_name + " " + std::to_string(End().text_pointer);
    }
};

// Sections step on with back presses at lines 0, 8, 13, 16 (after the black screen's three
// captions) and 23; the captions after section 6 end in the result panel, and home is the
// title.
TEST_F(NormalEndManagerTest, SectionsInOrderThenTheResult) {
    End().BackBtnAction();  // before the first section: only the common behaviour
    EXPECT_EQ(End().necnt, 0);
    RunStart();
    engine.RunFor(0.1);
    EXPECT_EQ(GameEngine::StageNum(), -1);
    EXPECT_EQ(End().up_screen->now_up(), "Up_Text");
    EXPECT_EQ(Line(), "ノーマルエンドセリフ 0");
    EXPECT_EQ(Plays("end"), 1);

    End().BackBtnAction();
    EXPECT_EQ(End().necnt, 2);
    EXPECT_EQ(Line(), "ノーマルエンドセリフ 8");
    EXPECT_TRUE(Shown("StageFrame/UpScreen/Common/Up_Text/boyn02"));

    End().BackBtnAction();
    EXPECT_EQ(End().necnt, 3);
    engine.RunFor(1.6);
    EXPECT_EQ(Line(), "ノーマルエンドセリフ 13");

    End().BackBtnAction();
    EXPECT_EQ(End().necnt, 4);
    engine.RunFor(3.5);
    EXPECT_FALSE(Shown("StageFrame/UpScreen/Common/Up_Text/girln02"));
    EXPECT_TRUE(Shown("Screens/Screen_00/BlackBackBtn"));
    for (int press = 1; press <= 2; ++press) {
        End().OnBlackBackBtn();
        EXPECT_FALSE(Shown("Screens/Screen_00/BlackBackBtn"));
        engine.RunFor(2.3);
        EXPECT_TRUE(Shown("Screens/Screen_00/BlackBackBtn"));
    }
    End().OnBlackBackBtn();
    engine.RunFor(3.6);
    EXPECT_EQ(Line(), "ノーマルエンドセリフ 16");
    EXPECT_EQ(Plays("bgm"), 1);
    EXPECT_EQ(Plays("bgm_insects"), 1);

    End().BackBtnAction();
    EXPECT_EQ(End().necnt, 5);
    EXPECT_EQ(Line(), "ノーマルエンドセリフ 23");

    End().BackBtnAction();
    EXPECT_EQ(End().necnt, 6);
    End().BackBtnAction();  // from here only the button moves the ending on
    EXPECT_EQ(End().necnt, 6);
    engine.RunFor(7.0);
    EXPECT_TRUE(Shown("Screens/Screen_00/BlackBackBtn"));
    End().OnBlackBackBtn();
    EXPECT_FLOAT_EQ(End().label05->duration, 1.0f);
    EXPECT_FALSE(Shown("Screens/Screen_00/Result"));
    engine.RunFor(5.5);
    EXPECT_TRUE(Shown("Screens/Screen_00/Result"));
    EXPECT_TRUE(Shown("Screens/Screen_00/NeObj"));
    EXPECT_FALSE(Shown("Screens/Screen_00/Black"));
}

}  // namespace
}  // namespace hoshi::test
