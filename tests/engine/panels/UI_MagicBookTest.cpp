/*
 * Drives the book panel through whole stage scenes and reads the result from the scene tree. Each
 * test loads a stage, calls the same handlers that open the book, turn pages or colour the last
 * one, then runs frames until the change is due. What is checked is which page object is visible,
 * whether its widget is pure white, and which arrows show.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/FrameFixture.h"
#include "engine/panels/UI_MagicBook.h"
#include "platform/ui/Widget.h"

namespace hoshi::test {
namespace {

const std::string kBook = "StageFrame/UI Root/Book/Panel/BookBack";

class UI_MagicBookTest : public FrameFixture {
protected:
    UI_MagicBook& Book() { return *Path("StageFrame/UI Root/Book")->GetComponent<UI_MagicBook>(); }
    // Pages are numbered from 0, so Stage05 opens on Page4.
    bool PageShown(int page) { return Shown(kBook + "/Pages/Page" + std::to_string(page)); }
    bool InColour(int page) {
        return Path(kBook + "/Pages/Page" + std::to_string(page))->GetComponent<platform::Widget>()->color ==
               platform::Color{1, 1, 1, 1};
    }
    bool Left() { return Shown(kBook + "/Left"); }
    bool Right() { return Shown(kBook + "/Right"); }
    void Start(const std::string& scene) {
        LoadFrameScene(scene);
        Frames(1);
    }
};

TEST_F(UI_MagicBookTest, OpensOnTheStagesPageWithTheEarlierPagesInColour) {
    struct Case {
        const char* scene;
        int page;
        int coloured;  // pages 0 … coloured-1 in colour
        bool left, right;
    };
    // Stage05 opens page 4 with pages 0 to 3 coloured, its own page still uncoloured. Stage11 is
    // clamped to page 7, and since that stage lies beyond the book, page 7 is coloured too.
    const Case cases[] = {
        {"Stage01", 0, 0, false, true},
        {"Stage05", 4, 4, true, true},
        {"Stage08", 7, 7, true, false},
        {"Stage11", 7, 8, true, false},  // past the book: its last page
        {"Stage00", 0, 0, false, true},  // before it: its first page
    };
    for (const Case& c : cases) {
        Start(c.scene);
        EXPECT_EQ(Book().PageShown(), c.page) << c.scene;
        for (int page = 0; page < UI_MagicBook::kPages; ++page) {
            EXPECT_EQ(PageShown(page), page == c.page) << c.scene << " page " << page;
            EXPECT_EQ(InColour(page), page < c.coloured) << c.scene << " page " << page;
        }
        EXPECT_EQ(Left(), c.left) << c.scene;
        EXPECT_EQ(Right(), c.right) << c.scene;
    }
}

TEST_F(UI_MagicBookTest, APageTurnHidesTheArrowsUntilTheNewPageIsShown) {
    Start("Stage01");
    Book().OnBookOpen();
    Book().OnPageRight();
    EXPECT_FALSE(PageShown(0));
    EXPECT_FALSE(Left());
    EXPECT_FALSE(Right());
    // The two waits bracket the switch: the sound has played by 0.9 s, the page appears only
    // between 0.9 and 1.3 s.
    engine.RunFor(0.9);
    EXPECT_EQ(Plays("page"), 1);
    EXPECT_FALSE(PageShown(1));
    engine.RunFor(0.4);
    EXPECT_TRUE(PageShown(1));
    EXPECT_TRUE(Left());
    EXPECT_TRUE(Right());
    EXPECT_FALSE(InColour(1)) << "turning to a page does not colour it";

    Book().OnPageLeft();
    engine.RunFor(1.3);
    EXPECT_TRUE(PageShown(0));
    Book().OnPageLeft();  // no page before the first
    Frames(2);
    EXPECT_EQ(Book().PageShown(), 0);
    // One turn right and one left make two sounds; the refused turn adds none.
    EXPECT_EQ(Plays("page"), 2);
}

TEST_F(UI_MagicBookTest, TheLastStagesPageTakesItsColourAtItsEnd) {
    Start("Stage08");
    EXPECT_FALSE(InColour(7));
    Book().St08ColorChange();
    EXPECT_TRUE(InColour(7));
}

}  // namespace
}  // namespace hoshi::test
