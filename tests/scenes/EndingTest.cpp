#include <gtest/gtest.h>

#include <vector>

#include "engine/dialogue/UI_Text.h"
#include "platform/device/UrlOpener.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/TweenAlpha.h"
#include "scenes/Ending.h"
#include "scenes/FrontFixture.h"

namespace hoshi::test {
namespace {

using namespace platform;

class EndingTest : public FrontFixture {
protected:
    void SetUp() override {
        content.Write("text/エンディングセリフ.json", ReadRepoContent("text/エンディングセリフ.json"));
        WriteEmptyScene("Title");
        LoadRepoScene("Ending");
    }
    Ending& Ed() { return *Find<Ending>("Ending"); }
    UI_Text& Text() { return *Ed().text; }
    const TextEvent& Event() { return Ed().stage_text.front(); }
    bool TweenOn(const std::string& path) { return Find<TweenAlpha>(path)->Enabled(); }
    // The line on screen is line `n` of the event, fully shown.
    void ExpectLine(int n) {
        EXPECT_EQ(Ed().text_pointer, n);
        EXPECT_TRUE(Text().text_completed);
        const std::string& text = Event().parameters[static_cast<std::size_t>(n)].text;
        const std::string tail = text.substr(text.size() - 9);  // its last three code points
        EXPECT_NE(Text().text_labels->text.find(tail), std::string::npos)
            << "line " << n << ": " << Text().text_labels->text;
    }
    // Taps as soon as the tap button is back and the block has lifted (the player's pace).
    void TapWhenReady() {
        for (int frame = 0; frame < 600 && (!Shown("UI Root/TapBtn") || Shown("UI Root/Block")); ++frame)
            engine.StepFixed();
        ASSERT_TRUE(Shown("UI Root/TapBtn")) << "the tap button never came back (tap " << Ed().talkcnt + 1 << ")";
        Ed().OnBtn();
    }
};

// The whole run of taps: the flash and "sunflower", then "bgm_ed" and line 6; the first nine
// taps go to lines 7–15; the tenth closes the text (advanced twice: nothing left to show),
// fades the music and whites out; 6 s later "bgm_main" and line 17; taps 11–15 go to 18–22,
// the teacher coming at 11 and the black at 13; the sixteenth closes the text. Lines 0–5 and
// the End at 16 are never shown.
TEST_F(EndingTest, TheLinesAndTheMusicFollowTheTaps) {
    engine.RunFor(0.45);
    EXPECT_FALSE(Sounding("sunflower"));
    engine.RunFor(0.1);
    EXPECT_TRUE(Sounding("sunflower"));
    EXPECT_TRUE(TweenOn("UI Root/WhiteFlash"));
    EXPECT_FALSE(Shown("UI Root/TextFrame"));
    engine.RunFor(1.0);
    EXPECT_TRUE(Sounding("bgm_ed"));
    EXPECT_TRUE(Shown("UI Root/TextFrame"));
    EXPECT_EQ(Ed().text_pointer, Ending::kFirstLine);
    EXPECT_FALSE(Shown("UI Root/TapBtn")) << "the tap button waits for the line";

    std::vector<int> shown;
    auto record = [&] {
        engine.RunFor(1.0);
        if (Shown("UI Root/TextFrame")) {
            ExpectLine(Ed().text_pointer);
            shown.push_back(Ed().text_pointer);
        }
    };
    record();
    for (int tap = 1; tap <= 9; ++tap) {
        TapWhenReady();
        record();
    }
    EXPECT_TRUE(Ed().text_event_check);
    TapWhenReady();
    EXPECT_EQ(Ed().talkcnt, Ending::kPictureTap);
    EXPECT_FALSE(Shown("UI Root/TextFrame"));
    EXPECT_EQ(Ed().text_pointer, 0);
    EXPECT_EQ(Text().now_event, nullptr);
    EXPECT_TRUE(TweenOn("UI Root/Whiteout"));
    engine.RunFor(4.05);
    EXPECT_FALSE(Sounding("bgm_ed")) << "faded out over 4 s";
    EXPECT_TRUE(Shown("UI Root/ThirdScreen"));
    EXPECT_FALSE(Shown("UI Root/SecondScreen"));
    EXPECT_FALSE(Find<TweenAlpha>("UI Root/Whiteout")->Forward());
    engine.RunFor(2.0);
    EXPECT_TRUE(Sounding("bgm_main"));
    record();
    for (int tap = 11; tap <= 15; ++tap) {
        TapWhenReady();
        if (tap == Ending::kTeacherTap) {
            EXPECT_TRUE(Find<TweenAlpha>("UI Root/ThirdScreen/Teacher")->Forward());
            EXPECT_TRUE(TweenOn("UI Root/ThirdScreen/Cocoa"));
        }
        if (tap == Ending::kBlackoutTap) {
            EXPECT_TRUE(TweenOn("UI Root/Blackout"));
            EXPECT_FALSE(Find<TweenAlpha>("UI Root/ThirdScreen/Teacher")->Forward());
        }
        record();
    }
    EXPECT_EQ(Plays("drink"), 1);
    TapWhenReady();
    EXPECT_FALSE(Shown("UI Root/TextFrame"));
    engine.RunFor(0.1);
    EXPECT_EQ(shown, (std::vector<int>{6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22}));
    EXPECT_EQ(Plays("select"), Ending::kResultTap);
    EXPECT_TRUE(Sounding("bgm_main")) << "the closing music plays on under the result";
}

// After the sixteenth tap: 6 s to the last picture and the lifting black, 6 s more to the
// panel (behind the block), then its contents and its buttons; home fades the music, blacks
// out and loads the title 2 s after the next frame.
TEST_F(EndingTest, TheResultRoutineAndTheWayHome) {
    engine.RunFor(1.6);
    Ed().talkcnt = Ending::kResultTap - 1;
    engine.RunFor(1.0);
    Ed().OnBtn();
    engine.RunFor(5.95);
    EXPECT_FALSE(Shown("UI Root/FastScreen"));
    engine.RunFor(0.1);
    EXPECT_TRUE(Shown("UI Root/FastScreen"));
    EXPECT_FALSE(Shown("UI Root/ThirdScreen"));
    EXPECT_FALSE(Shown("UI Root/Result"));
    engine.RunFor(6.0);
    EXPECT_TRUE(Shown("UI Root/Result"));
    EXPECT_TRUE(Shown("UI Root/Block"));
    EXPECT_FALSE(Shown("UI Root/Result/Contents"));
    engine.RunFor(2.5);
    EXPECT_TRUE(Shown("UI Root/Result/Contents"));
    EXPECT_FALSE(Shown("UI Root/Result/Buttons"));
    engine.RunFor(2.0);
    EXPECT_TRUE(Shown("UI Root/Result/Buttons"));
    EXPECT_TRUE(Shown("UI Root/Block"));
    engine.RunFor(2.0);
    EXPECT_FALSE(Shown("UI Root/Block"));

    Ed().line_url = "https://social.example.invalid/line/test";
    UrlOpener::ClearRecorded();
    Ed().OnLineFriends();
    engine.RunFor(0.05);
    EXPECT_EQ(Plays("ui_arrow_back"), 1);
    ASSERT_FALSE(UrlOpener::Recorded().empty());
    EXPECT_EQ(UrlOpener::Recorded().back(), Ed().line_url);

    Ed().OnHome();
    EXPECT_TRUE(Shown("UI Root/Block"));
    engine.RunFor(1.9);
    EXPECT_EQ(loads, 0);
    EXPECT_FALSE(Sounding("bgm_ed"));
    engine.RunFor(0.2);
    EXPECT_EQ(Scene(), "Title");
    EXPECT_FALSE(platform::PrefStore::Default().HasKey("ClearStage8")) << "the ending saves nothing";
}

// The dialogue event has a line for every index the ending opens or reaches, and its two
// blocks end where the taps expect: the tenth and the sixteenth tap find the End.
TEST_F(EndingTest, TheDialogueFitsTheTaps) {
    const TextEvent& event = Event();
    ASSERT_EQ(event.event_name, Ending::kEvent);
    EXPECT_EQ(event.BlockProblem(Ending::kFirstLine), "");
    EXPECT_EQ(event.BlockProblem(Ending::kSecondLine), "");
    for (int n = Ending::kFirstLine; n < Ending::kFirstLine + Ending::kPictureTap; ++n)
        EXPECT_FALSE(event.IsEnd(n)) << n;
    EXPECT_TRUE(event.IsEnd(Ending::kFirstLine + Ending::kPictureTap));
    const int second_block = Ending::kResultTap - Ending::kPictureTap;
    for (int n = Ending::kSecondLine; n < Ending::kSecondLine + second_block; ++n) EXPECT_FALSE(event.IsEnd(n)) << n;
    EXPECT_TRUE(event.IsEnd(Ending::kSecondLine + second_block));
    EXPECT_FALSE(event.IsEnd(Ending::kSecondLine + second_block - 1));
}

}  // namespace
}  // namespace hoshi::test
