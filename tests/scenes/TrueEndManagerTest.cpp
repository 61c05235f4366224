#include <gtest/gtest.h>

#include <string>

#include "engine/ControllerFixture.h"
#include "engine/dialogue/UI_Text.h"
#include "engine/frame/UpscreenManager.h"
#include "engine/panels/UIManager.h"
#include "platform/device/UrlOpener.h"
#include "platform/settings/Settings.h"
#include "platform/ui/TweenAlpha.h"
#include "scenes/TrueEndManager.h"

namespace hoshi::test {
namespace {

using namespace platform;

// The true ending's own scene and its talk.
class TrueEndManagerTest : public ControllerFixture {
protected:
    void SetUp() override {
        content.Write("text/トゥルーエンドセリフ.json", ReadRepoContent("text/トゥルーエンドセリフ.json"));
        WriteEmptyScene("TrueEnd");
        Load("TrueEndStory", ReadRepoContent("scenes/TrueEndStory.json"));
    }
    TrueEndManager& End() { return static_cast<TrueEndManager&>(Manager()); }
    // The line on screen: the event's name and the line's index.
    std::string Line() {
        const UI_Text* text = End().ui->text;
        if (!text || !text->now_event) return "";
        return text->now_event->event_name + " " + std::to_string(End().text_pointer);
    }
    // Reads the open block to its End line, as the player's taps do; returns that line's index.
    int ReadBlock() {
        const UI_Text* text = End().ui->text;
        for (int taps = 0; taps < 60 && !text->now_event->IsEnd(End().text_pointer); ++taps) {
            End().TextChange();
            engine.RunFor(0.05);
        }
        return End().text_pointer;
    }
    bool Screen(const char* name) { return Shown(std::string("Screens/Screen_00/") + name); }
    bool Up(const char* name) { return Shown(std::string("StageFrame/UpScreen/Common/Up_Text/") + name); }
};

// Sections open at lines 0, 14, 18, 25, 31 and 36 and each block runs to the End line just
// before the next; the back press after the last one runs the closing pictures, and the
// result panel comes 13 s later with taps held off for its first 1.5 s.
TEST_F(TrueEndManagerTest, SectionsInOrderThenTheResult) {
    End().BackBtnAction();  // before the first section: only the common behaviour
    EXPECT_EQ(End().tecnt, 0);
    RunStart();
    engine.RunFor(0.1);
    EXPECT_EQ(GameEngine::StageNum(), -1);
    EXPECT_EQ(End().up_screen->now_up(), "Up_Text");
    EXPECT_EQ(Line(), "トゥルーエンドセリフ 0");
    EXPECT_EQ(Plays("end"), 1);
    EXPECT_EQ(ReadBlock(), 13);

    End().BackBtnAction();
    EXPECT_EQ(End().tecnt, 2);
    EXPECT_EQ(Line(), "トゥルーエンドセリフ 14");
    EXPECT_TRUE(Up("MiharuJournal"));
    EXPECT_TRUE(Up("AoiSky"));
    EXPECT_EQ(ReadBlock(), 17);

    // Sections 3, 4 and 6 open a second after the press.
    struct Later {
        int counter;
        int line;
        int end;
    };
    const auto later = [&](const Later& s) {
        SCOPED_TRACE(s.line);
        End().BackBtnAction();
        EXPECT_EQ(End().tecnt, s.counter);
        engine.RunFor(0.9);
        EXPECT_NE(Line(), "トゥルーエンドセリフ " + std::to_string(s.line));
        engine.RunFor(0.2);
        EXPECT_EQ(Line(), "トゥルーエンドセリフ " + std::to_string(s.line));
        EXPECT_EQ(ReadBlock(), s.end);
    };
    later({3, 18, 24});
    later({4, 25, 30});

    // Section 5 comes out of a fade (2 s out, 1 s, 2 s in, 1 s) with the haze up and 美春's
    // close-up gone.
    End().BackBtnAction();
    EXPECT_EQ(End().tecnt, 5);
    engine.RunFor(5.8);
    EXPECT_NE(Line(), "トゥルーエンドセリフ 31");
    engine.RunFor(0.4);
    EXPECT_EQ(Line(), "トゥルーエンドセリフ 31");
    EXPECT_TRUE(End().moya->Forward());
    EXPECT_FALSE(End().boytobj02->GetComponent<TweenAlpha>()->Forward());
    EXPECT_EQ(ReadBlock(), 35);
    later({6, 36, 41});

    End().BackBtnAction();
    EXPECT_EQ(End().tecnt, 7);
    End().BackBtnAction();  // the last section has passed: only the common behaviour
    EXPECT_EQ(End().tecnt, 7);
    engine.RunFor(12.9);
    EXPECT_TRUE(Screen("TrueMask"));
    EXPECT_TRUE(Screen("TwoOnThePath"));
    EXPECT_FALSE(Up("MiharuJournal"));
    EXPECT_FALSE(Up("AoiSky"));
    EXPECT_FALSE(Screen("Result"));
    engine.RunFor(0.2);
    EXPECT_TRUE(Screen("Result"));
    EXPECT_TRUE(Screen("UIBlocker"));
    engine.RunFor(1.2);
    EXPECT_TRUE(Screen("UIBlocker"));
    engine.RunFor(0.3);
    EXPECT_FALSE(Screen("UIBlocker"));
}

// The result panel's friend link opens the page of the setting, read by the first frame.
TEST_F(TrueEndManagerTest, TheFriendLinkOpensTheSetting) {
    Settings::Set("social.line", "https://social.example.invalid/line/true");
    UrlOpener::ClearRecorded();
    RunStart();
    End().OnLineFriends();
    ASSERT_EQ(UrlOpener::Recorded().size(), 1u);
    EXPECT_EQ(UrlOpener::Recorded()[0], "https://social.example.invalid/line/true");
    UrlOpener::ClearRecorded();
}

}  // namespace
}  // namespace hoshi::test
