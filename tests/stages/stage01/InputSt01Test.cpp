/*
 * Tests the paper lock of stage 1 in a scene assembled from strings, without the rest of the
 * stage. The dials are turned through OnBtn, the zoom manager decides which view is on top, and a
 * success shows up as a Poke line in the probe's journal. Timing rules are written as cases made
 * of steps, each case on a freshly loaded scene; the other tests cover the dials after success,
 * the round of pictures and a lock wired with too few dials. The journal outlives a scene, so it
 * is cleared before each test and each case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/frame/GameEngine.h"
#include "engine/frame/UpscreenManager.h"
#include "platform/space/BoxCollider2D.h"
#include "platform/space/Camera.h"
#include "platform/space/Picking.h"
#include "platform/log/Debug.h"
#include "platform/loading/SceneManager.h"
#include "platform/ui/Sprite2D.h"
#include "platform/ui/UiFixture.h"
#include "stages/stage01/InputSt01.h"
#include "support/Probe.h"

namespace hoshi::test {
namespace {

using platform::SceneObject;

// The paper of stage 1 on its own: three five-picture dials, a controller whose zoom views
// say which view is open, and a probe on the success event.
std::string Dial(int n) {
    // The name has to match the "@Paper/dial0" style references in PaperScene.
    const std::string name = "dial" + std::to_string(n);
    // Dials 0, 1 and 2 stand at x = -150, 0 and 150. At 100 wide they do not overlap, so a hit
    // test at one centre concerns that dial alone.
    return R"({"name": ")" + name + R"(", "pos": [)" + std::to_string(150 * n - 150) + R"(, 0, 0], "size": [100, 100], "components": [
      {"type": "Sprite2D", "sprite": "st01/mark_circle"},
      {"type": "SpriteController", "kit_2dsprite": "@Paper/)" + name + R"(#Sprite2D",
       "sprite": ["st01/mark_circle", "st01/mark_triangle", "st01/mark_square", "st01/mark_star", "st01/mark_diamond"]},
      {"type": "BoxCollider2D"}]})";
}

std::string PaperScene() {
    return R"({"objects": [
  {"name": "Game", "components": [{"type": "GameEngine", "up_screen": "@Zoom#UpscreenManager"}]},
  {"name": "Zoom", "components": [{"type": "UpscreenManager"}],
   "children": [{"name": "item_pen_paper_zoom"}, {"name": "item_pen_paper"}]},
  {"name": "Probe", "components": [{"type": "Probe"}]},
  {"name": "Paper", "components": [
    {"type": "InputSt01", "mana": "@Game#GameEngine", "okevent": [{"target": "@Probe#Probe", "op": "Poke"}],
     "btns": ["@Paper/dial0#SpriteController", "@Paper/dial1#SpriteController", "@Paper/dial2#SpriteController"],
     "btncols": ["@Paper/dial0#BoxCollider2D", "@Paper/dial1#BoxCollider2D", "@Paper/dial2#BoxCollider2D"]}],
   "children": [)" + Dial(0) + "," + Dial(1) + "," + Dial(2) + R"(]}
]})";
}

class InputSt01Test : public platform::test::UiFixture {
protected:
    InputSt01* paper = nullptr;
    UpscreenManager* zoom = nullptr;

    InputSt01Test() {
        // The Probe type must be registered before a scene that uses it is loaded.
        Probe::Register();
        Probe::Journal().clear();
        content.Write("scenes/Paper.json", PaperScene());
        EXPECT_TRUE(engine.Scenes().LoadNow("Paper"));
        paper = engine.Scenes().Find("Paper")->GetComponent<InputSt01>();
        zoom = engine.Scenes().Find("Zoom")->GetComponent<UpscreenManager>();
        zoom->InitUpscreen();
        Frames(1);
    }

    // Taps dial `n` until it shows `frame`.
    void Turn(int n, int frame) {
        while (paper->btncnt[n] != frame) paper->OnBtn(n);
    }
    // By the picture list in Dial this is star, diamond, square. No frame runs here, so the wait
    // can only begin with the next Frames call.
    void SetSolution() {
        Turn(0, 3);
        Turn(1, 4);
        Turn(2, 2);
    }
    int Successes() const {
        int n = 0;
        for (const std::string& line : Probe::Journal()) n += line.find("Poke") != std::string::npos;
        return n;
    }
    std::string Face(int n) {
        // Reads the sprite the dial draws, not its counter, so the two can be checked against each
        // other.
        return engine.Scenes().Find("dial" + std::to_string(n))->GetComponent<platform::Sprite2D>()->sprite_name;
    }
};

// One step of a case: open a view ("" closes), set the solution, turn a dial once, or let
// frames run; then how many successes there are.
struct Step {
    // The kind decides which fields count: view for Open, dial for Tap, frames and successes for
    // Run. {Step::Run, "", 0, 29, 0} runs 29 frames and then expects no success.
    enum Kind { Open, Solve, Tap, Run } kind;
    std::string view = {};
    int dial = 0;
    int frames = 0;
    // The total since the case began, not the number added by this step.
    int successes = 0;
};

struct Case {
    std::string name;
    std::vector<Step> steps;
};

TEST_F(InputSt01Test, TheSolutionCountsOnlyOnItsOwnViewAfterHalfASecondUnbroken) {
    // Half a second is 30 frames, so 29 must be too few and 2 more enough. In the third case five
    // taps take dial 2 from 2 through 3, 4, 0 and 1 back to 2: the symbols are right again, but a
    // wait that had not restarted would succeed within the next 29 frames, after the 20 already
    // run. The fourth case does the same with a change of view.
    const std::vector<Case> cases = {
        {"accepted after 0.5 s on the paper's view",
         {{Step::Open, "item_pen_paper_zoom"}, {Step::Solve}, {Step::Run, "", 0, 29, 0}, {Step::Run, "", 0, 2, 1}}},
        {"never on another view; the wait starts when the paper's view opens",
         {{Step::Open, "item_pen_paper"}, {Step::Solve}, {Step::Run, "", 0, 90, 0},
          {Step::Open, "item_pen_paper_zoom"}, {Step::Run, "", 0, 29, 0}, {Step::Run, "", 0, 2, 1}}},
        {"a change during the wait starts it again",
         {{Step::Open, "item_pen_paper_zoom"}, {Step::Solve}, {Step::Run, "", 0, 20, 0},
          {Step::Tap, "", 2}, {Step::Tap, "", 2}, {Step::Tap, "", 2}, {Step::Tap, "", 2}, {Step::Tap, "", 2},
          {Step::Run, "", 0, 29, 0}, {Step::Run, "", 0, 2, 1}}},
        {"another view on top during the wait starts it again",
         {{Step::Open, "item_pen_paper_zoom"}, {Step::Solve}, {Step::Run, "", 0, 20, 0},
          {Step::Open, "item_pen_paper"}, {Step::Run, "", 0, 5, 0}, {Step::Open, "item_pen_paper_zoom"},
          {Step::Run, "", 0, 29, 0}, {Step::Run, "", 0, 2, 1}}},
        {"wrong symbols never open", {{Step::Open, "item_pen_paper_zoom"}, {Step::Tap, "", 0}, {Step::Run, "", 0, 120, 0}}},
        {"accepted once", {{Step::Open, "item_pen_paper_zoom"}, {Step::Solve}, {Step::Run, "", 0, 120, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Probe::Journal().clear();
        ASSERT_TRUE(engine.Scenes().LoadNow("Paper"));
        // The load replaces the scene, so both pointers are fetched again; the fresh dials start
        // from 0.
        paper = engine.Scenes().Find("Paper")->GetComponent<InputSt01>();
        zoom = engine.Scenes().Find("Zoom")->GetComponent<UpscreenManager>();
        zoom->InitUpscreen();
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            SCOPED_TRACE("step " + std::to_string(i));
            switch (s.kind) {
                case Step::Open:
                    // Close and Show follow each other without a frame between them. A case that
                    // wants the lock to notice another view must therefore run frames while that
                    // view is up.
                    zoom->Close();
                    zoom->Show(s.view);
                    break;
                case Step::Solve: SetSolution(); break;
                case Step::Tap: paper->OnBtn(s.dial); break;
                case Step::Run:
                    // Only this kind of step advances time; taps and view changes take no frames.
                    Frames(s.frames);
                    EXPECT_EQ(Successes(), s.successes);
                    break;
            }
        }
    }
}

TEST_F(InputSt01Test, OnceOpenTheDialsCanNoLongerBeTapped) {
    zoom->Show("item_pen_paper_zoom");
    SetSolution();
    Frames(31);
    ASSERT_TRUE(paper->isok);
    for (int n = 0; n < 3; ++n) {
        EXPECT_FALSE(paper->btncols[n]->Enabled()) << "dial " << n;
        const platform::Vec3 at = engine.Scenes().Find("dial" + std::to_string(n))->WorldPosition();
        // Checks the effect as well as the flag: picking at the dial's centre must find nothing.
        EXPECT_EQ(platform::HitTest2D(platform::Camera::MainView(), {at.x, at.y}), nullptr) << "dial " << n;
    }
    EXPECT_EQ(Successes(), 1);
}

TEST_F(InputSt01Test, AFivePictureDialGoesRoundAndShowsEachPicture) {
    // The first tap leaves the circle, so the list starts with the second picture. The sixth tap
    // shows the triangle again, after the round of five.
    const std::vector<std::string> faces = {"st01/mark_triangle", "st01/mark_square", "st01/mark_star",
                                            "st01/mark_diamond", "st01/mark_circle", "st01/mark_triangle"};
    const std::vector<int> frames = {1, 2, 3, 4, 0, 1};
    EXPECT_EQ(paper->btncnt, (std::vector<int>{0, 0, 0}));
    for (std::size_t i = 0; i < faces.size(); ++i) {
        paper->OnBtn(1);
        EXPECT_EQ(paper->btncnt[1], frames[i]);
        EXPECT_EQ(Face(1), faces[i]);
    }
    EXPECT_EQ(paper->btncnt[0], 0);
    EXPECT_EQ(paper->btncnt[2], 0);
}

TEST_F(InputSt01Test, ALockWithTooFewDialsSaysSoWhenItIsMade) {
    // Must exist before the load below, since the message is written while the scene is being
    // made.
    platform::CaptureSink log;
    std::string scene = PaperScene();
    // The component name and the closing bracket pick out the end of btns, so btncols keeps its
    // three entries. If the spacing in PaperScene changes, find fails and replace throws.
    const std::string third = R"(, "@Paper/dial2#SpriteController"])";
    scene.replace(scene.find(third), third.size(), "]");
    content.Write("scenes/ShortPaper.json", scene);
    ASSERT_TRUE(engine.Scenes().LoadNow("ShortPaper"));
    EXPECT_TRUE(log.Contains("InputSt01 Paper: 2 dials for a solution of 3 values; it can never open"));
}

}  // namespace
}  // namespace hoshi::test
