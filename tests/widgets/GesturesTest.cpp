#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/space/Camera.h"
#include "platform/space/DrawOrder.h"
#include "platform/ui/SpriteWidget.h"
#include "widgets/DragLimits.h"
#include "widgets/GalleryFixture.h"
#include "widgets/Pinch.h"
#include "widgets/Shake.h"

namespace hoshi::test {
namespace {

class GesturesTest : public GalleryFixture {
protected:
    // The stroke arguments of `drag` (screen pixels) that move the pointer by `d` in the space
    // of the object's camera: the frame's main camera shows the world a little smaller than
    // 1 : 1, to leave the bottom banner room, and a UI pixel is a UI unit.
    std::string Stroke(const std::string& path_below_views, platform::Vec2 d, int frames) {
        const platform::SceneObject& object = *Path(path_below_views);
        const platform::CameraView view =
            platform::CameraIndexOf(object) == 1 ? platform::Camera::UIView() : platform::Camera::MainView();
        const platform::Vec3 at = object.WorldPosition();
        const platform::Vec2 s = view.WorldToScreen(at + platform::Vec3{d.x, d.y, 0}) - view.WorldToScreen(at);
        return std::to_string(s.x) + " " + std::to_string(s.y) + " " + std::to_string(frames);
    }
};

TEST_F(GesturesTest, FlicksFireTheirLongerAxis) {
    struct Row {
        std::string stroke;  // the play command's arguments after the path
        std::string mark;    // "" for none
    };
    const std::vector<Row> rows = {
        {"120 40", "フリック：右"},
        {"40 -120", "フリック：下"},
        {"-150 10", "フリック：左"},
        {"0 130", "フリック：上"},
        {"60 60", ""},   // equal axes fire nothing
        {"3 0", "フリック：右"},  // there is no minimum length
    };
    Open("UP_swipe");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stroke);
        log.Clear();
        Play("swipe StageFrame/UpScreen/UP_swipe/Surface " + row.stroke);
        for (const char* mark : {"フリック：右", "フリック：左", "フリック：上", "フリック：下"})
            EXPECT_EQ(Marked(mark), row.mark == mark ? 1 : 0) << mark;
    }
}

TEST_F(GesturesTest, ATapAfterAFlickRepeatsItsDirection) {
    Open("UP_swipe");
    Play("swipe StageFrame/UpScreen/UP_swipe/Surface 40 -120\ntap StageFrame/UpScreen/UP_swipe/Surface");
    EXPECT_EQ(log.Count("Flick : Down"), 2);
}

// The dirt fades on each drag frame by a share that grows with the distance from the press.
TEST_F(GesturesTest, RubbingFadesTheDirtByHowFarThePointerIs) {
    struct Row {
        std::string stroke;  // DX DY FRAMES, in screen pixels (the dirt is 386 px wide on screen)
        float alpha;
    };
    const std::vector<Row> rows = {
        {"49 0 1", 1},
        {"0 -49 1", 1},
        {"100 0 1", 0.95f},
        {"0 -100 1", 0.95f},
        {"-180 0 1", 0.91f},
        {"180 0 2", 0.955f * 0.91f},  // 90 px, then 180 px from the press
        {"400 0 1", 1},               // off the dirt at once: nothing rubbed
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stroke);
        Reload();
        Open("UP_scrub");
        Play("drag StageFrame/UpScreen/UP_scrub/Dirt " + row.stroke);
        EXPECT_NEAR(Widget<platform::SpriteWidget>("UP_scrub/Dirt")->color.a, row.alpha, 1e-4);
    }
}

TEST_F(GesturesTest, ADragStaysWithinItsLimits) {
    struct Row {
        std::string view, object;
        platform::Vec2 stroke;  // in the units of the object's space
        float x, y;  // local position after the drag
    };
    const std::vector<Row> rows = {
        {"UP_drug", "Box", {100, 60}, 100, 30},
        {"UP_drug", "Box", {400, 60}, 160, 30},
        {"UP_drug", "Box", {-500, -900}, -160, -180},
        {"UP_drug", "Box", {0, 400}, 0, 120},
        {"UP_ui_drug", "Chip", {-80, 100}, -80, 70},
        {"UP_ui_drug", "Chip", {-400, 0}, -160, -30},
        {"UP_ui_drug", "Chip", {300, 300}, 160, 120},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.object + " " + std::to_string(row.stroke.x) + " " + std::to_string(row.stroke.y));
        Reload();
        Open(row.view);
        const std::string path = row.view + "/" + row.object;
        Play("drag StageFrame/UpScreen/" + path + " " + Stroke(path, row.stroke, 30));
        const platform::Vec3 p = Path(path)->position;
        EXPECT_NEAR(p.x, row.x, 0.01);
        EXPECT_NEAR(p.y, row.y, 0.01);
    }
}

// A coordinate pushed past the box by 0.01 or less still follows and ends on the edge; one
// pushed further stays put on that axis and is pulled back onto the edge too.
TEST_F(GesturesTest, ACoordinateJustPastTheBoxIsPulledBackOntoIt) {
    platform::SceneObject* box = Path("UP_drug/Box");
    box->position = {160.005f, 0, -0.1f};
    DragWithinLimits(*box, box->WorldPosition() + platform::Vec3{-40, 0, 0}, {-160, -180, -0.1f},
                     {160, 120, -0.1f}, 3);
    EXPECT_NEAR(box->position.x, 120.005f, 1e-3) << "within the slack it follows";
    box->position = {175, 0, -0.1f};
    DragWithinLimits(*box, box->WorldPosition() + platform::Vec3{-40, 0, 0}, {-160, -180, -0.1f}, {160, 120, -0.1f}, 3);
    EXPECT_EQ(box->position.x, 160);
}

TEST_F(GesturesTest, PinchingReadsHowFarTheFingersMoved) {
    struct Row {
        std::string change;
        std::string last;  // the last value shown before the fingers lift
    };
    const std::vector<Row> rows = {
        {"600", "pinch 1.00"},
        {"250", "pinch 0.50"},
        {"-100", "pinch -0.20"},
        {"1200", "pinch 1.00"},
    };
    Open("UP_pinch");
    auto* pinch = Widget<Pinch>("UP_pinch");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.change);
        log.Clear();
        Play("pinch " + row.change);
        const std::vector<std::string> lines = log.Lines();
        std::vector<std::string> values;
        for (const std::string& line : lines)
            if (line.find("WidgetGallery: pinch") != std::string::npos) values.push_back(line.substr(line.find("pinch")));
        ASSERT_GE(values.size(), 2u);
        EXPECT_EQ(values[values.size() - 2], row.last);
        EXPECT_EQ(values.back(), "pinch 0.00") << "lifting a finger gives 0";
        EXPECT_EQ(pinch->zoom_value, 0);
    }
}

TEST_F(GesturesTest, OnlyARightThenLeftSwingCountsAShake) {
    auto* shake = Widget<Shake>("UP_shake");
    struct Step {
        std::string command;
        int count;
    };
    const std::vector<Step> steps = {
        {"shake left", 0}, {"shake left", 0}, {"shake left", 0},  // left swings without a right one
        {"shake right", 0}, {"shake left", 1},                     // one whole swing
        {"shake right", 1}, {"shake right", 1}, {"shake left", 2},
        {"shake", 3},                                               // the S key's swing
        {"shake 2", 3},                                             // solved: no more counting
    };
    for (const Step& step : steps) {
        Play(step.command);
        EXPECT_EQ(shake->shake_cnt, step.count) << step.command;
    }
    EXPECT_TRUE(shake->shake_clear);
    EXPECT_EQ(Marked("シェイク：3回ふった"), 1);
}

}  // namespace
}  // namespace hoshi::test
