/*
 * Tests the full-screen cover that CameraFade lowers, holds and lifts around a wait, a scene load
 * or a routine. The static calls return a handle, and the tests step 60 frames a second and
 * compare its progress with the expected frame counts. The static flags steer a transition from
 * outside: IsFadeLock keeps the cover closed, and IsLoadingTextShow decides whether the label
 * appears.
 */
#include <gtest/gtest.h>

#include "effects/CameraFade.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Material.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UiFixture.h"

namespace hoshi::test {
namespace {

using platform::RoutineHandle;
using platform::SceneObject;

// A cover like the prefab's: a body with the cut-out image and the loading label below it.
class CameraFadeTest : public platform::test::UiFixture {
protected:
    SceneObject* root = Make("Fade");
    SceneObject* body = Make("Body", root, {640, 1136});
    platform::Material* material = Make("Materials", root)->AddComponent<platform::Material>();
    platform::Label* label = Make("Loading", body, {400, 40})->AddComponent<platform::Label>();
    CameraFade* fade = nullptr;

    CameraFadeTest() {
        content.Write("scenes/Next.json", R"({"objects": [{"name": "NextRoot"}]})");
        // These flags are static and would carry over from the test before.
        CameraFade::IsActive = CameraFade::IsFadeLock = false;
        CameraFade::IsLoadingTextShow = true;
        body->AddComponent<platform::UISprite>()->material = material;
        label->Object()->SetActive(false);
        // As a scene builds it: the fields are set before the component wakes.
        root->SetActive(false);
        fade = root->AddComponent<CameraFade>();
        fade->body = body;
        fade->loading_label = label;
        root->SetActive(true);
    }
    // A test that stops at a failed check while it holds the lock must not leave it set.
    ~CameraFadeTest() override { CameraFade::IsFadeLock = false; }

    // The material's range runs the other way: 1 is fully open and 0 fully covered.
    float Cover() const { return 1 - material->GetFloat("_Range"); }
    // Frames until the handle is done, at most `limit`; -1 when it never is.
    int FramesUntilDone(const RoutineHandle& h, int limit) {
        // Done is asked before the first step, so a transition that ends inside its own call
        // counts as 0 frames.
        for (int n = 0; n <= limit; ++n) {
            if (h.Done()) return n;
            Frames(1);
        }
        return -1;
    }
};

TEST_F(CameraFadeTest, MadeWithItsBodyHiddenAndTheFirstImageUnderItAsTheCutout) {
    // The image was not assigned by the test; the component finds it from the body when it wakes.
    EXPECT_EQ(fade->fadeimage, body->GetComponent<platform::UISprite>());
    EXPECT_FALSE(body->ActiveSelf());
    EXPECT_EQ(root->Name(), "CameraFade");
    EXPECT_FLOAT_EQ(material->GetFloat("_Range"), 1);
}

// The hold after full cover: a wait of -1 is trans_interval (1 s), 0 uncovers at once.
TEST_F(CameraFadeTest, TransHoldsForItsWaitOrTransIntervalBetweenCoverAndUncover) {
    struct Case {
        float interval, wait;
        int frames;  // 60 a second
    };
    // The interval applies to each direction. For 0.5 and -1 that is 0.5 s to cover, 1 s of hold
    // and 0.5 s to uncover, 2 s or 120 frames; a wait of 0.25 gives 1.25 s or 75 frames.
    for (Case c : {Case{0.5f, -1, 120}, Case{0.5f, 0, 60}, Case{0.5f, 0.25f, 75}, Case{0, 0, 0}, Case{0, -1, 60}}) {
        SCOPED_TRACE(testing::Message() << "interval " << c.interval << " wait " << c.wait);
        RoutineHandle h = CameraFade::TransWait(c.interval, c.wait);
        EXPECT_EQ(CameraFade::IsActive, c.frames > 0);  // with no time at all it is over at once
        const int frames = FramesUntilDone(h, 400);
        EXPECT_GE(frames, c.frames);
        // The phases change on frame boundaries, so a few frames above the exact time are
        // accepted.
        EXPECT_LE(frames, c.frames + 3);
        EXPECT_FALSE(CameraFade::IsActive);
        EXPECT_FALSE(body->ActiveSelf());
        EXPECT_FLOAT_EQ(Cover(), 0);
    }
}

TEST_F(CameraFadeTest, ZeroIntervalCoversInItsFirstStepInsteadOfDividingByZero) {
    // Without the lock, a transition with no interval and no wait would be covered and open again
    // before the checks could see it.
    CameraFade::IsFadeLock = true;
    CameraFade::TransWait(0, 0);
    EXPECT_FLOAT_EQ(Cover(), 1);
    EXPECT_FLOAT_EQ(fade->Alpha(), 1);
    CameraFade::IsFadeLock = false;
    CameraFade::StartFade(CameraFade::Mode::Out, 0);
    EXPECT_FLOAT_EQ(Cover(), 0);
}

TEST_F(CameraFadeTest, LockHoldsTheCoverUntilTheCallerLetsGoAndIsClearedAfter) {
    CameraFade::IsFadeLock = true;
    RoutineHandle h = CameraFade::TransWait(0.2f, 0);
    // Five seconds, far beyond the 0.2 s fade, so that only the lock can still be holding the
    // cover.
    Frames(300);
    EXPECT_FALSE(h.Done());
    EXPECT_FLOAT_EQ(Cover(), 1);
    CameraFade::IsFadeLock = false;
    const int frames = FramesUntilDone(h, 60);
    // Lifting takes 0.2 s, which is 12 frames.
    EXPECT_GE(frames, 12);
    EXPECT_LE(frames, 15);
    EXPECT_FALSE(CameraFade::IsFadeLock);
}

TEST_F(CameraFadeTest, LoadingTextIsTypedWhileCoveredAndSwitchedOffForOneTransitionOnly) {
    CameraFade::IsLoadingTextShow = false;
    RoutineHandle quiet = CameraFade::TransWait(0.1f, 1);
    for (int i = 0; i < 60 && !quiet.Done(); ++i) {
        Frames(1);
        EXPECT_FALSE(label->Object()->ActiveSelf());
    }
    FramesUntilDone(quiet, 60);
    // The flag was cleared for one transition and is set again when that one ends, without help
    // from the caller.
    EXPECT_TRUE(CameraFade::IsLoadingTextShow);

    RoutineHandle loud = CameraFade::TransWait(0.1f, 1);
    // Six frames for the 0.1 s cover, then eleven for the eleven characters of "Now Loading".
    Frames(6 + 11);
    EXPECT_TRUE(label->Object()->ActiveSelf());
    EXPECT_EQ(label->text, "Now Loading");
    FramesUntilDone(loud, 120);
    EXPECT_FALSE(label->Object()->ActiveSelf());
}

TEST_F(CameraFadeTest, SceneLoadsAtFullCoverAndTheCoverHoldsOnTheNewScene) {
    Frames(1);  // its first frame: it now survives loads
    RoutineHandle h = CameraFade::TransToSceneWait(0.2f, "Next", 0.5f);
    // The cover closes in 12 frames; two more leave room for the load.
    Frames(14);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Next");
    EXPECT_FLOAT_EQ(Cover(), 1);
    // Now at frame 34, still inside the 30 frames of hold that began after the cover closed.
    Frames(20);
    EXPECT_FLOAT_EQ(Cover(), 1);
    FramesUntilDone(h, 60);
    EXPECT_FLOAT_EQ(Cover(), 0);
}

TEST_F(CameraFadeTest, TransitionWithARoutineUncoversWhenTheRoutineEnds) {
    bool go = false;
    // The flag is a parameter and not a capture, because a coroutine keeps its parameters in its
    // own frame, while captures live in the lambda object.
    auto work = [](bool& flag) -> platform::Routine { co_await platform::WaitUntil([&flag] { return flag; }); };
    RoutineHandle h = CameraFade::TransRoutine(0.1f, work(go));
    Frames(120);
    EXPECT_FALSE(h.Done());
    EXPECT_FLOAT_EQ(Cover(), 1);
    go = true;
    EXPECT_LE(FramesUntilDone(h, 30), 9);
}

TEST_F(CameraFadeTest, OneWayFadeOutWaitsForTheLockAndLoadsItsScene) {
    Frames(1);
    CameraFade::IsFadeLock = true;
    bool acted = false;
    RoutineHandle h = CameraFade::StartFadeToSceneThen(CameraFade::Mode::Out, 0.5f, "Next", [&] { acted = true; });
    Frames(60);
    EXPECT_FLOAT_EQ(Cover(), 1);
    CameraFade::IsFadeLock = false;
    Frames(15);
    // After 15 of the 30 frames a linear fade would stand at 0.5.
    EXPECT_GT(Cover(), 0);
    EXPECT_LT(Cover(), 0.5f);  // each frame starts from the last: faster than linear
    FramesUntilDone(h, 60);
    EXPECT_TRUE(acted);
    Frames(1);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Next");
    EXPECT_FALSE(body->ActiveSelf());
}

}  // namespace
}  // namespace hoshi::test
