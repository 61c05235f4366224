/*
 * Tests ImageFade, which fades the colour of a sprite between start_color and end_color by way of
 * a TweenColor it adds to its own object. FadeStart runs forwards and FadeReverse back again, both
 * as routines that end when their time is up. The second fixture checks which kind of sprite is
 * chosen when an object carries several or none.
 */
#include <gtest/gtest.h>

#include "effects/ImageFade.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Sprite2D.h"
#include "platform/ui/TweenColor.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UiFixture.h"

namespace hoshi::test {
namespace {

using platform::Color;
using platform::RoutineHandle;
using platform::SceneObject;

// Compares channel by channel with a small tolerance, since interpolated floats seldom match
// exactly.
void ExpectColor(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-4);
    EXPECT_NEAR(got.g, want.g, 1e-4);
    EXPECT_NEAR(got.b, want.b, 1e-4);
    EXPECT_NEAR(got.a, want.a, 1e-4);
}

// A black full-screen panel that fades from clear to black.
class ImageFadeTest : public platform::test::UiFixture {
protected:
    SceneObject* panel = Make("UI_Fade", nullptr, {640, 1136});
    platform::UISprite* sprite = panel->AddComponent<platform::UISprite>();
    ImageFade* fade = nullptr;

    const Color clear{0, 0, 0, 0};
    const Color black{0, 0, 0, 1};

    ImageFadeTest() {
        // Opaque black differs from the clear start colour, so a tween that ran without being
        // asked would be noticed.
        sprite->color = black;
        fade = panel->AddComponent<ImageFade>();
        fade->start_color = clear;
        fade->end_color = black;
    }
};

TEST_F(ImageFadeTest, AddsAStoppedTweenThatLeavesTheAuthoredColourAlone) {
    ASSERT_NE(fade->tween, nullptr);
    EXPECT_EQ(panel->GetComponent<platform::TweenColor>(), fade->tween);
    EXPECT_EQ(fade->kit_sprite, sprite);
    // Half of the three seconds used in the next test, ample time for a running tween to alter the
    // colour.
    Frames(90);
    ExpectColor(fade->GetColor(), black);
}

TEST_F(ImageFadeTest, FadeEndsAfterItsTimeAndReverseReturnsToTheStartColour) {
    RoutineHandle in = fade->StartRoutine(fade->FadeStart(3));
    // The start colour is applied as soon as the routine starts, before any frame.
    ExpectColor(fade->GetColor(), clear);
    Frames(90);
    ExpectColor(fade->GetColor(), {0, 0, 0, 0.5f});
    // Three seconds are 180 frames: after 90 the alpha is 0.5, at 179 the routine is still
    // running, and frame 180 ends it.
    Frames(89);
    EXPECT_FALSE(in.Done());
    Frames(1);
    EXPECT_TRUE(in.Done());
    ExpectColor(fade->GetColor(), black);

    RoutineHandle out = fade->StartRoutine(fade->FadeReverse(3));
    Frames(180);
    EXPECT_TRUE(out.Done());
    ExpectColor(fade->GetColor(), clear);
}

TEST_F(ImageFadeTest, ZeroTimeFadeArrivesAtOnceAndEndsNextFrame) {
    RoutineHandle h = fade->StartRoutine(fade->FadeStart(0));
    ExpectColor(fade->GetColor(), black);
    // The colour is there at once, but the routine still yields for one frame, so a caller cannot
    // count on Done right after starting it.
    EXPECT_FALSE(h.Done());
    Frames(1);
    EXPECT_TRUE(h.Done());
}

TEST_F(ImageFadeTest, ResetIsOpaqueWhite) {
    fade->FadeReset();
    ExpectColor(sprite->color, {1, 1, 1, 1});
}

TEST_F(ImageFadeTest, FadeStartsFromAnEventSlotWithItsTime) {
    platform::EventSlot slot;
    platform::EventEntry entry;
    entry.target = platform::Ref<platform::Component>(fade);
    // The slot finds the operation by this text, and its float argument becomes the fade time: 30
    // frames of 1 s give half alpha.
    entry.op = "FadeStart";
    entry.arg = platform::OpArg::Float(1);
    slot.entries.push_back(entry);
    slot.Invoke();
    Frames(30);
    ExpectColor(fade->GetColor(), {0, 0, 0, 0.5f});
}

// Which sprite the colour belongs to, by the kinds an object carries.
class ImageFadeSpriteTest : public platform::test::UiFixture {};

TEST_F(ImageFadeSpriteTest, ColourFollowsTheSpriteOrder) {
    const Color red{1, 0, 0, 1};
    {
        SceneObject* o = Make("both");
        auto* kit = o->AddComponent<platform::UISprite>();
        auto* two = o->AddComponent<platform::Sprite2D>();
        auto* f = o->AddComponent<ImageFade>();
        EXPECT_EQ(f->kit_sprite, kit);
        // The search stops at the toolkit sprite, so the 2D sprite on the same object is not
        // picked up.
        EXPECT_EQ(f->kit_2dsprite, nullptr);
        // A 2D sprite reference set beside the found toolkit sprite wins for the colour.
        f->kit_2dsprite = two;
        f->SetColor(red);
        ExpectColor(two->color, red);
        ExpectColor(kit->color, {1, 1, 1, 1});
    }
    {
        SceneObject* o = Make("engine first");
        o->AddComponent<platform::UISprite>();
        auto* engine_sprite = o->AddComponent<platform::Sprite>();
        auto* f = o->AddComponent<ImageFade>();
        // The kind decides, not the order of adding: the Sprite came second and still wins over
        // the UISprite.
        EXPECT_EQ(f->engine_sprite, engine_sprite);
        EXPECT_EQ(f->kit_sprite, nullptr);
    }
    {
        SceneObject* o = Make("bare");
        auto* f = o->AddComponent<ImageFade>();
        // With no sprite the colour goes nowhere, and GetColor answers opaque white instead of
        // failing.
        f->SetColor(red);
        ExpectColor(f->GetColor(), {1, 1, 1, 1});
        f->FadeReset();
        RoutineHandle h = f->StartRoutine(f->FadeStart(0.5f));
        Frames(30);
        // Even with nothing to colour, the routine ends on time, after 0.5 s or 30 frames, so
        // whoever waits for it goes on.
        EXPECT_TRUE(h.Done());
    }
}

}  // namespace
}  // namespace hoshi::test
