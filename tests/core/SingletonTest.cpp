/*
 * Compares two singleton bases and the StageManager built for scenes. One base returns a reference
 * and makes its object on demand; the AdExtension one returns a pointer, which is null when no
 * instance has been placed. The tests count objects by name across the loaded scenes to show which
 * instance stays and which goes.
 */
#include "core/Singleton.h"

#include <gtest/gtest.h>

#include "core/AdExtensionSingleton.h"
#include "engine/frame/StageManager.h"
#include "platform/frame/Engine.h"
#include "platform/log/Debug.h"
#include "app/Registration.h"
#include "support/TestContent.h"

namespace hoshi {
namespace {

using namespace platform;

// CheckInstance runs on waking, which is when a second copy finds the first one and destroys
// itself.
struct Jukebox : Singleton<Jukebox> {
    void Awake() override { CheckInstance(); }
};

struct AdPanel : AdExtension::Singleton<AdPanel> {
    void Awake() override { CheckInstance(); }
};

class SingletonTest : public ::testing::Test {
protected:
    SingletonTest() { RegisterAllTypes(); }
    // Counts root objects over all the loaded scenes, adding 1 for each match, so a duplicate
    // shows up as 2 where a plain Find would hide it.
    int ObjectsNamed(const std::string& name) {
        int n = 0;
        for (std::size_t s = 0; s < engine.Scenes().SceneCount(); ++s) {
            Scene* scene = engine.Scenes().SceneAt(s);
            for (std::size_t i = 0; i < scene->RootCount(); ++i) n += scene->RootAt(i)->Name() == name;
        }
        return n;
    }

    test::TestContent content;
    Engine engine{EngineOptions{content.DirString()}};
    CaptureSink log;
};

TEST_F(SingletonTest, InstanceMakesOneObjectThatSurvivesLoads) {
    Jukebox& first = Jukebox::Instance();
    Jukebox& second = Jukebox::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(ObjectsNamed("__Jukebox"), 1);
    // Being in the persistent scene is what lets the object outlast the load of "Next" below.
    EXPECT_TRUE(first.Object()->GetScene()->Persistent());
    content.Write("scenes/Next.json", R"({"objects": [{"name": "Thing"}]})");
    ASSERT_TRUE(engine.Scenes().LoadNow("Next"));
    EXPECT_EQ(&Jukebox::Instance(), &first);
}

TEST_F(SingletonTest, InstanceTakesOneFromTheSceneAndACopyDestroysItself) {
    SceneObject* a = engine.Scenes().CreateObject("JukeboxA");
    Jukebox* placed = a->AddComponent<Jukebox>();
    SceneObject* b = engine.Scenes().CreateObject("JukeboxB");
    b->AddComponent<Jukebox>();
    // The component already placed is adopted, so no "__Jukebox" object is made.
    EXPECT_EQ(&Jukebox::Instance(), placed);
    // The copy's removal is checked after a step, which gives the destruction time to take effect.
    engine.StepFixed();
    EXPECT_EQ(engine.Scenes().Find("JukeboxB"), nullptr);
    EXPECT_NE(engine.Scenes().Find("JukeboxA"), nullptr);
    EXPECT_EQ(ObjectsNamed("__Jukebox"), 0);
}

TEST_F(SingletonTest, AdExtensionInstanceNeverMakesOne) {
    EXPECT_EQ(AdPanel::Instance(), nullptr);
    // The missing instance is reported in the log, and the caller has to handle the null pointer.
    EXPECT_TRUE(log.Contains("AdPanel is nothing"));
    EXPECT_EQ(ObjectsNamed("__AdPanel"), 0);
    AdPanel* placed = engine.Scenes().CreateObject("Panel")->AddComponent<AdPanel>();
    EXPECT_EQ(AdPanel::Instance(), placed);
}

// The first StageManager stays for the process; one in a later scene goes.
TEST_F(SingletonTest, StageManagerKeepsTheFirst) {
    content.Write("scenes/One.json", R"({"objects": [{"name": "Stages", "components": [{"type": "StageManager", "stageno": 5}]}]})");
    content.Write("scenes/Two.json", R"({"objects": [{"name": "Stages", "components": [{"type": "StageManager", "stageno": 7}]}]})");
    ASSERT_TRUE(engine.Scenes().LoadNow("One"));
    engine.StepFixed();
    ASSERT_TRUE(engine.Scenes().LoadNow("Two"));
    engine.StepFixed();
    // The number tells the two apart: 5 came with scene One, while the manager carrying 7 went
    // together with its object.
    EXPECT_EQ(StageManager::Instance().stageno, 5);
    EXPECT_EQ(ObjectsNamed("Stages"), 1);
    EXPECT_TRUE(StageManager::Instance().Object()->GetScene()->Persistent());
}

}  // namespace
}  // namespace hoshi
