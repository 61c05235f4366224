/*
 * Steps the per-frame alpha fades myFadeSprite and myFade and watches their alpha, their end flag
 * and their callbacks. A test sets isFadeOut or isFadeIn, then runs frames until ismyFadeEnd turns
 * true. The fade's own alfa and the alpha of the picture are checked separately, because they
 * differ once a fade has ended.
 */
#include <gtest/gtest.h>

#include "effects/myFade.h"
#include "effects/myFadeSprite.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UiFixture.h"

namespace hoshi::test {
namespace {

using platform::SceneObject;

class AlphaStepFadeTest : public platform::test::UiFixture {
protected:
    SceneObject* splash = Make("Splash", nullptr, {640, 1136});
    platform::Sprite* sprite = splash->AddComponent<platform::Sprite>();
    myFadeSprite* fade = splash->AddComponent<myFadeSprite>();
    int outs = 0, ins = 0;

    AlphaStepFadeTest() {
        fade->onCompleteFadeOut = [this] { ++outs; };
        fade->onCompleteFadeIn = [this] { ++ins; };
    }

    // Returns the number of the frame, counted from 1, on which the end flag was seen, or -1 if
    // the limit passes first.
    int FramesUntilEnd(int limit) {
        for (int n = 1; n <= limit; ++n) {
            Frames(1);
            if (fade->ismyFadeEnd) return n;
        }
        return -1;
    }
};

TEST_F(AlphaStepFadeTest, FadeOutStepsPerFrameAndSnapsBackButThePictureKeepsTheLastAlpha) {
    fade->isFadeOut = true;
    const int frames = FramesUntilEnd(200);
    // The default speed takes about 0.01 a frame from an alpha of 1; repeated float subtraction
    // may need one frame more than 100.
    EXPECT_GE(frames, 100);
    EXPECT_LE(frames, 101);
    EXPECT_EQ(outs, 1);
    // The fade's own value is back at 1, ready for another run, but it is not written to the
    // sprite, which would make the picture flash up again.
    EXPECT_FLOAT_EQ(fade->alfa, 1);
    EXPECT_LT(sprite->color.a, 0.02f);
    Frames(5);
    EXPECT_EQ(outs, 1);
    EXPECT_LT(sprite->color.a, 0.02f);
}

TEST_F(AlphaStepFadeTest, ChainedFadeKeepsItsFinalAlphaAndFadeInSnapsToZeroOtherwise) {
    sprite->color.a = 0;
    fade->isFadeIn = true;
    fade->speed = 0.25f;
    // Steps of 0.25 from 0 reach 1 on the fourth frame.
    EXPECT_EQ(FramesUntilEnd(10), 4);
    EXPECT_EQ(ins, 1);
    EXPECT_FLOAT_EQ(fade->alfa, 0);

    fade->InitFade();
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
    fade->isFadeIn = true;
    // With the chain flag set, alfa stays at 1 instead of falling back to 0 as it did after the
    // first run.
    fade->fadechain = true;
    EXPECT_EQ(FramesUntilEnd(10), 4);
    EXPECT_FLOAT_EQ(fade->alfa, 1);
    EXPECT_EQ(ins, 2);
}

TEST_F(AlphaStepFadeTest, FinishedFadeOutRemovesItsObjectWhenAsked) {
    fade->isFadeOut = true;
    fade->isFinishDestroy = true;
    fade->speed = 0.5f;
    // The reference turns false when the object is destroyed; the raw pointers splash, sprite and
    // fade must not be used after that.
    platform::Ref<SceneObject> alive(splash);
    Frames(3);
    EXPECT_FALSE(alive);
    EXPECT_EQ(outs, 1);
}

TEST_F(AlphaStepFadeTest, UiImageFadeActsOnTheToolkitSpriteAndAnObjectWithoutOneStopsAtOnce) {
    SceneObject* panel = Make("Panel");
    auto* image = panel->AddComponent<platform::UISprite>();
    auto* ui_fade = panel->AddComponent<myFade>();
    ui_fade->isFadeOut = true;
    ui_fade->speed = 0.5f;
    Frames(2);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);

    // There is no UISprite to act on, so the fade must end by itself or a caller waiting for the
    // flag would hang.
    auto* lone = Make("Lone")->AddComponent<myFade>();
    lone->isFadeOut = true;
    Frames(1);
    EXPECT_TRUE(lone->ismyFadeEnd);
}

}  // namespace
}  // namespace hoshi::test
