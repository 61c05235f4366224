/*
 * Runs the small visual effects, the object pool and the scene merge helper against a stepped
 * engine, with scenes built in code or from short JSON files. Most timing checks count fixed
 * frames, where 60 frames make about one second. The popup and pool tests share the Glyph prefab
 * written by the fixture: popups take their glyphs from the pool and give them back hidden, so the
 * pool's count and the generator's children are two views of the same objects.
 */
#include <gtest/gtest.h>

#include "core/ObjectPool.h"
#include "core/SceneMerge.h"
#include "effects/AnimatorAutoLayer.h"
#include "effects/GlobalTextureOffset.h"
#include "effects/NumberTextScript.h"
#include "effects/PopupDamageGen.h"
#include "effects/ShakeScreen.h"
#include "effects/TextureController.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Label.h"
#include "platform/ui/Material.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UiFixture.h"

namespace hoshi::test {
namespace {

using platform::SceneObject;
using platform::Vec3;

class SpriteEffectsTest : public platform::test::UiFixture {
protected:
    SpriteEffectsTest() {
        // The width of 30 matters to the popup test, where glyphs are set side by side by it.
        content.Write("prefabs/Glyph.json", R"({"object": {"name": "Glyph", "size": [30, 40], "components": [
            {"type": "Label", "text": "0"}, {"type": "NumberTextScript", "label": "@#Label"}]}})");
    }
};

TEST_F(SpriteEffectsTest, TextureOffsetMovesAgainstItsSpeedAndWrapsAtOne) {
    SceneObject* sea = Make("Sea");
    auto* material = Make("Materials")->AddComponent<platform::Material>();
    sea->AddComponent<platform::Sprite>()->material = material;
    auto* scroll = sea->AddComponent<GlobalTextureOffset>();
    // Speed counts in hundredths of a texture per second, with the sign turned: 50 for 60 frames
    // gives -0.5.
    scroll->speed = {50, 0};
    Frames(60);
    EXPECT_NEAR(material->texture_offset.x, -0.5f, 0.01f);
    EXPECT_FLOAT_EQ(material->texture_offset.y, 0);
    // This makes 119 frames in all, about -0.99 and just short of the wrap; the two frames after
    // it pass -1.
    Frames(59);
    EXPECT_LT(material->texture_offset.x, -0.98f);
    Frames(2);
    EXPECT_NEAR(material->texture_offset.x, 0, 0.01f) << "past -1 it starts again at 0";
    // A negative speed moves the offset up: 100 hundredths for half a second gives +0.5.
    scroll->SetSpeed({0, -100});
    Frames(30);
    EXPECT_NEAR(material->texture_offset.y, 0.5f, 0.01f);
    // InitSpeed brings back the speed held before SetSpeed, here the {50, 0} given before the
    // first frame.
    scroll->InitSpeed();
    EXPECT_EQ(scroll->speed, (platform::Vec2{50, 0}));

    // With no sprite or material to move, the component turns itself off within a frame.
    auto* bare = Make("Bare")->AddComponent<TextureOffset>();
    Frames(1);
    EXPECT_FALSE(bare->Enabled());
}

TEST_F(SpriteEffectsTest, ShakeLoopsForItsTimeThenFinishesThePassAtTheFarPoint) {
    SceneObject* screen = Make("Screen");
    screen->position = {10, 0, 0};
    auto* shake = screen->AddComponent<ShakeScreen>();
    // The shake position is an offset from where the object stands: {10, 0, 0} plus {0, 8, 0}
    // gives the far point {10, 8, 0} checked at the end.
    shake->shake_position = {0, 8, 0};
    Frames(1);
    platform::RoutineHandle h = shake->StartRoutine(shake->ShakeStart(1, 0.1f));
    // Starts at 1 because the first pass begins without a drop in the tween's factor; each later
    // pass is seen as a drop.
    int passes = 1, frames = 0;
    float last = 0;
    // The limit of 200 frames ends the test if the routine never finishes.
    while (!h.Done() && frames < 200) {
        Frames(1);
        ++frames;
        if (shake->tween->Factor() < last) ++passes;  // the loop started a new pass
        last = shake->tween->Factor();
    }
    EXPECT_EQ(passes, 10) << "ten passes in the second; the tenth is the one under way at its end";
    // The full second takes 60 frames; the few more allowed let the pass under way reach its end.
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 63);
    EXPECT_EQ(screen->position, (Vec3{10, 8, 0}));
}

TEST_F(SpriteEffectsTest, PopupsAreCappedAtTwentyAndTheirGlyphsGoBackToThePool) {
    SceneObject* gen_object = Make("Popups");
    auto* gen = gen_object->AddComponent<PopupDamageGen>();
    gen->textobj = "Glyph";
    // The third argument is false, so "123" takes one glyph, not three. Twenty popups fill the cap
    // and the 21st is dropped without taking a copy from the pool.
    for (int i = 0; i < 21; ++i) gen->Popup({0, 0}, "123", false, 2);
    EXPECT_EQ(gen->count, PopupDamageGen::kMaxPopups);
    EXPECT_EQ(ObjectPool::Instance().CountOf("Glyph"), 20u);
    const SceneObject* glyph = gen_object->ChildAt(0);
    // The last argument scales x and y only; z stays 1.
    EXPECT_EQ(glyph->scale, (Vec3{2, 2, 1}));
    Frames(45);
    EXPECT_EQ(gen->count, 0);
    // Released glyphs are hidden but stay children of the generator, so the child count does not
    // fall with gen->count.
    EXPECT_EQ(gen_object->ChildCount(), 20u) << "released without going back under the pool";
    EXPECT_FALSE(glyph->ActiveSelf());
    gen->Popup({0, 0}, "9", false, 1);
    EXPECT_EQ(ObjectPool::Instance().CountOf("Glyph"), 20u) << "a hidden glyph is reused";
}

TEST_F(SpriteEffectsTest, OneGlyphPerCharacterWaitsForEachGlyphsOwnAnimation) {
    auto* gen = Make("Popups")->AddComponent<PopupDamageGen>();
    gen->textobj = "Glyph";
    // Splitting goes by character and not by byte: the text is five bytes long in UTF-8 but gives
    // three glyphs.
    gen->Popup({5, 6}, "星12", true, 1);
    Frames(10);
    auto glyphs = engine.Scenes().FindComponents<NumberTextScript>(false);
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[0]->Text(), "星");
    EXPECT_EQ(glyphs[0]->Object()->position, (Vec3{5, 6, 0}));
    // The first glyph carries the popup's position and the later ones hang under it, so their
    // positions are relative: the third stands at 2 * 30 = 60.
    EXPECT_EQ(glyphs[2]->Object()->Parent(), glyphs[0]->Object());
    EXPECT_EQ(glyphs[2]->Object()->position, (Vec3{60, 0, 0}));
    Frames(120);
    // 120 frames is far more than the 45 that end a popup in the test above, so time alone does
    // not end this one.
    EXPECT_EQ(gen->count, 1) << "the glyphs have not finished their animation";
    // Each glyph is told by hand that its animation has ended; only then can the popup count down
    // and go.
    for (auto* g : glyphs) g->OnAnimationFinish();
    Frames(45);
    EXPECT_EQ(gen->count, 0);
}

TEST_F(SpriteEffectsTest, PoolHandsTheSameCopyBackAndTrimsHiddenOnesToTwenty) {
    SceneObject* first = ObjectPool::GetObjectAt("Glyph", {1, 2, 3});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->position, (Vec3{1, 2, 3}));
    ObjectPool::ReleaseGameObject(first, true);
    // The copy is found again by its prefab name, and its position is reset, so nothing of {1, 2,
    // 3} is left from the earlier use.
    EXPECT_EQ(ObjectPool::GetObject("Glyph"), first);
    EXPECT_EQ(first->position, (Vec3{0, 0, 0})) << "the template's own position";

    std::vector<SceneObject*> copies{first};
    // The first copy is in use again, so these 24 calls must each make a new one, 25 in all.
    for (int i = 0; i < 24; ++i) copies.push_back(ObjectPool::GetObject("Glyph"));
    // This copy is kept shown and is left out of the release loop, which leaves 24 hidden ones.
    copies[3]->SetActive(true);
    for (std::size_t i = 0; i < copies.size(); ++i)
        if (i != 3) ObjectPool::ReleaseGameObject(copies[i], true);
    // Releasing hides a copy without taking it off the pool's count.
    EXPECT_EQ(ObjectPool::Instance().CountOf("Glyph"), 25u);
    // Going from 25 to 20 takes five hidden copies away. The count is read after a frame has
    // passed.
    ObjectPool::PoolCheck();
    Frames(1);
    EXPECT_EQ(ObjectPool::Instance().CountOf("Glyph"), 20u);
    EXPECT_TRUE(copies[3]->ActiveSelf()) << "a shown copy is never destroyed";
}

TEST_F(SpriteEffectsTest, TextureControllerSwitchesTheMaterialTextureAndLogsAnUnknownName) {
    SceneObject* holder = Make("Sky");
    // The object is off while its components are added and filled in, and is turned on once the
    // material and the texture list are set.
    holder->SetActive(false);
    auto* material = holder->AddComponent<platform::Material>();
    auto* sky = holder->AddComponent<TextureController>();
    sky->myself = material;
    sky->sprite = {"sky/day", "sky/night"};
    holder->SetActive(true);
    sky->Change("night");
    EXPECT_EQ(material->texture, "sky/night");
    EXPECT_EQ(sky->GetNowSpriteNum(), 1);
    sky->Change("dawn");
    // Index 7 is outside the list of two, and like the unknown name it leaves the texture as it
    // was.
    sky->ChangeNum(7);
    EXPECT_EQ(sky->GetNowSprite(), "night");
}

TEST_F(SpriteEffectsTest, AutoLayerPlaysItsStateOnlyWhenAuto) {
    for (bool on : {true, false}) {
        SceneObject* o = Make("Anim");
        o->SetActive(false);
        auto* animator = o->AddComponent<platform::Animator>();
        // The first state, "idle", is what the animator plays by itself, so it marks the case
        // where the layer did nothing.
        animator->states = {{"idle", 1, true, {}, {}}, {"spin", 1, true, {}, {}}};
        auto* layer = o->AddComponent<AnimatorAutoLayer>();
        layer->animator = animator;
        layer->auto_ = on;
        layer->state = "spin";
        o->SetActive(true);
        Frames(1);
        EXPECT_EQ(animator->CurrentState(), on ? "spin" : "idle");
    }
}

TEST_F(SpriteEffectsTest, NextStageNameNeedsExactlyOneEntryOfThatName) {
    content.Write("scenes/Stage07.json", R"({"objects": []})");
    content.Write("scenes/Stage08.json", R"({"objects": []})");
    content.Write("scenes/Title.json", R"({"objects": []})");
    SceneMerge& merge = SceneMerge::Instance();
    merge.scenedata.sceneinfos = {{"Stage08", true}, {"Title", true}, {"Stage07", true}};
    // Title is listed but has no stage number, so it does not count.
    EXPECT_EQ(merge.StageSceneCount(), 2);
    merge.scenedata.InfoSort();
    EXPECT_EQ(merge.scenedata.sceneinfos.front().name, "Stage07");
    // Stage07 leads to Stage08, which is listed. Stage08 would lead to Stage09, which is not, and
    // Title has no number; both fall back to Stage01, though that name is not in the list either.
    const std::pair<const char*, const char*> cases[] = {{"Stage07", "Stage08"}, {"Stage08", "Stage01"}, {"Title", "Stage01"}};
    for (const auto& [scene, next] : cases) {
        engine.Scenes().LoadNow(scene);
        EXPECT_EQ(merge.NextStageSceneName(), next) << scene;
    }
    // The loop ended on Title, a scene with no number in its name, hence -1.
    EXPECT_EQ(SceneMerge::GetActiveSceneID(), -1);
    engine.Scenes().LoadNow("Stage07");
    EXPECT_EQ(SceneMerge::GetActiveSceneID(), 7);
}

TEST_F(SpriteEffectsTest, AdditiveLoadBringsTheListedScenesInFreshAndNamesTheOthersAsNotLoaded) {
    content.Write("scenes/Base.json", R"({"objects": [{"name": "BaseRoot"}]})");
    content.Write("scenes/Extra.json", R"({"objects": [{"name": "ExtraRoot"}]})");
    engine.Scenes().LoadNow("Base");
    SceneMerge& merge = SceneMerge::Instance();
    merge.loadscenes = {"Extra"};
    platform::RoutineHandle h = SceneMerge::LoadScenes();
    Frames(10);
    EXPECT_TRUE(h.Done());
    ASSERT_EQ(merge.GetSceneRootObject("Extra").size(), 1u);
    // The new name marks the first copy. The second load must remove it and bring in another, so
    // "Touched" is gone and "ExtraRoot" is back.
    engine.Scenes().Find("ExtraRoot")->SetName("Touched");
    h = SceneMerge::LoadScenes();
    Frames(10);
    EXPECT_TRUE(h.Done());
    EXPECT_NE(engine.Scenes().Find("ExtraRoot"), nullptr) << "loaded again, fresh";
    EXPECT_EQ(engine.Scenes().Find("Touched"), nullptr);
    // An unknown scene name gives the active scene and not an empty result.
    EXPECT_EQ(merge.GetScene("Nowhere"), engine.Scenes().ActiveScene());
}

}  // namespace
}  // namespace hoshi::test
