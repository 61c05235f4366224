/*
 * Checks how SimpleSaveSystem counts chapters per stage in PrefStore and how LoadGame turns a
 * stored count into active and inactive scene objects.
 */
#include "core/SimpleSaveSystem.h"

#include <gtest/gtest.h>

#include "platform/frame/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/SceneObject.h"
#include "support/ScopedPrefs.h"
#include "support/TestContent.h"

namespace hoshi {
namespace {

struct SimpleSaveSystemTest : ::testing::Test {
    test::ScopedPrefs prefs;
    test::TestContent content;
    // Declared after content because it is built from that directory, and so it is also destroyed
    // first.
    platform::Engine engine{platform::EngineOptions{content.DirString()}};
};

TEST_F(SimpleSaveSystemTest, ChaptersAreCountedInTheFirstFiveStagesOnly) {
    auto& store = platform::PrefStore::Default();
    // Stage 3 comes twice and counts to 2; 6 and -1 lie outside the stages and must not create a
    // key.
    for (const int stage : {3, 3, 6, -1}) SimpleSaveSystem::SaveChapter(stage);
    EXPECT_EQ(store.GetInt("stage03_chapter"), 2);
    EXPECT_FALSE(store.HasKey("stage06_chapter"));
    EXPECT_FALSE(store.HasKey("stage0-1_chapter"));
}

TEST_F(SimpleSaveSystemTest, LoadShowsTheReachedChapterOnly) {
    auto& scenes = engine.Scenes();
    auto* save = scenes.CreateObject("save")->AddComponent<SimpleSaveSystem>();
    platform::SceneObject* first = scenes.CreateObject("first");
    platform::SceneObject* second = scenes.CreateObject("second");
    save->save = {{{first, second}, {first}}, {{first, second}, {second}}};
    platform::PrefStore::Default().SetInt("stage02_chapter", 1);
    save->StartRoutine(save->LoadGame(2));
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_TRUE(second->ActiveSelf());
    // Chapter 1 left only the second object active; 5 matches no entry of this stage, so both go
    // off.
    platform::PrefStore::Default().SetInt("stage02_chapter", 5);
    save->StartRoutine(save->LoadGame(2));
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
}

}  // namespace
}  // namespace hoshi
