/*
 * Checks the order and timing of component hooks as scenes load, objects are switched on and off,
 * and objects are destroyed. Scenes are written as JSON into a temporary content folder, and a
 * probe component records its hooks in a static journal. A test acts, steps a frame where the
 * effect is deferred, then takes the journal and compares it. Further tests cover scene change
 * listeners, routines across loads, exceptions in hooks and the composing of transforms.
 */
#include <gtest/gtest.h>

#include "platform/frame/Engine.h"
#include "platform/log/Debug.h"
#include "support/Probe.h"
#include "support/TestContent.h"

namespace hoshi::platform {
namespace {

using test::Probe;
using Journal = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Probe::Register();
        // The journal is static and outlives each test, so entries left by an earlier test have to
        // be dropped here.
        Probe::Journal().clear();
        // Each object is a different case: A is fully on, B is inactive and holds back its child
        // C, and D is active but its component is disabled.
        content.Write("scenes/Room.json", R"({"objects": [
            {"name": "A", "components": [{"type": "Probe"}]},
            {"name": "B", "active": false, "components": [{"type": "Probe"}],
             "children": [{"name": "C", "components": [{"type": "Probe"}]}]},
            {"name": "D", "components": [{"type": "Probe", "enabled": false}]}
        ]})");
        content.Write("scenes/Hall.json", R"({"objects": [
            {"name": "H", "components": [{"type": "Probe", "report_scene": true}]}]})");
    }
    // Empties the journal as it reads it, so each comparison sees just the hooks since the
    // previous call.
    Journal Take() {
        Journal j = Probe::Journal();
        Probe::Journal().clear();
        return j;
    }

    test::TestContent content;
    Engine engine{EngineOptions{content.DirString()}};
};

TEST_F(LifecycleTest, AwakeOnLoadStartOnFirstFrameInactiveObjectsWaitForActivation) {
    ASSERT_TRUE(engine.Scenes().LoadNow("Room"));
    // D's disabled component is still woken but not enabled, while B and C get no hook at all
    // because B is inactive.
    EXPECT_EQ(Take(), (Journal{"A.Awake", "A.OnEnable", "D.Awake"}));
    engine.StepFixed();
    EXPECT_EQ(Take(), (Journal{"A.Start"}));

    SceneObject* b = engine.Scenes().Find("B");
    b->SetActive(true);
    // Each object gets Awake and OnEnable together, parent before child; Start waits for the next
    // frame.
    EXPECT_EQ(Take(), (Journal{"B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable"}));
    engine.StepFixed();
    EXPECT_EQ(Take(), (Journal{"B.Start", "C.Start"}));

    b->SetActive(false);
    EXPECT_EQ(Take(), (Journal{"B.OnDisable", "C.OnDisable"}));
    b->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"B.OnEnable", "C.OnEnable"}));  // Awake and Start run once only
    engine.StepFixed();
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, EnabledFlagIsSeparateFromTheObjectsActiveFlag) {
    ASSERT_TRUE(engine.Scenes().LoadNow("Room"));
    Take();
    Probe* d = engine.Scenes().Find("D")->GetComponent<Probe>();
    engine.StepFixed();
    EXPECT_TRUE(Take() == (Journal{"A.Start"}));
    d->SetEnabled(true);
    EXPECT_EQ(Take(), (Journal{"D.OnEnable"}));
    engine.StepFixed();
    EXPECT_EQ(Take(), (Journal{"D.Start"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    ASSERT_TRUE(engine.Scenes().LoadNow("Room"));
    SceneObject* a = engine.Scenes().Find("A");
    Ref<SceneObject> handle(a);
    Ref<Probe> probe(a->GetComponent<Probe>());
    engine.StepFixed();
    Take();
    // The call only marks the object: both handles stay valid until the end of the next step,
    // where OnDisable runs before OnDestroy.
    engine.Scenes().Destroy(a);
    EXPECT_TRUE(handle);  // still there until the frame ends
    engine.StepFixed();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(probe);
    EXPECT_EQ(Take(), (Journal{"A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(engine.Scenes().Find("A"), nullptr);
}

TEST_F(LifecycleTest, SingleLoadTakesEffectAtTheEndOfTheFrameAndIsActiveBeforeAwake) {
    ASSERT_TRUE(engine.Scenes().LoadNow("Room"));
    Take();
    engine.Scenes().LoadScene("Hall");
    EXPECT_NE(engine.Scenes().Find("A"), nullptr);  // code after the call still sees the old scene
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Room");
    engine.StepFixed();
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Hall");
    EXPECT_EQ(engine.Scenes().Find("A"), nullptr);
    Journal j = Take();
    // The probe in Hall adds the active scene's name to its entry, which proves that Hall was
    // already active when Awake ran.
    EXPECT_NE(std::find(j.begin(), j.end(), "H.Awake in Hall"), j.end());
    EXPECT_EQ(std::count(j.begin(), j.end(), "A.OnDestroy"), 1);
}

TEST_F(LifecycleTest, AdditiveLoadKeepsTheActiveSceneAndNotifies) {
    ASSERT_TRUE(engine.Scenes().LoadNow("Room"));
    Take();
    std::vector<std::string> loaded;
    SceneObject* listener_owner = engine.Scenes().Find("A");
    // The listener is tied to its owner's life. The single load of Hall destroys A before
    // listeners are told, so neither that load nor the later one of Room is recorded, even though
    // Room brings a new A.
    engine.Scenes().OnSceneLoaded(listener_owner, [&](const std::string& name, LoadMode mode) {
        loaded.push_back(name + (mode == LoadMode::Additive ? " additive" : " single"));
    });
    engine.Scenes().LoadScene("Hall", LoadMode::Additive);
    engine.StepFixed();
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Room");
    EXPECT_NE(engine.Scenes().Find("A"), nullptr);
    Journal j = Take();
    EXPECT_NE(std::find(j.begin(), j.end(), "H.Awake in Room"), j.end());
    engine.Scenes().LoadScene("Hall");  // replaces both; the listener's owner dies with Room
    engine.StepFixed();
    engine.Scenes().LoadScene("Room");
    engine.StepFixed();
    EXPECT_EQ(loaded, (std::vector<std::string>{"Hall additive"}));
}

TEST_F(LifecycleTest, UnknownSceneIsLoggedAndNothingLoads) {
    ASSERT_TRUE(engine.Scenes().LoadNow("Room"));
    // The sink must exist before the step, because the load is deferred and its failure is logged
    // there.
    CaptureSink log;
    engine.Scenes().LoadScene("Nowhere");
    engine.StepFixed();
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Room");
    EXPECT_TRUE(log.Contains("scene \"Nowhere\" not found"));
}

Routine Forever(int* ticks) {
    for (;;) {
        co_await NextFrame{};
        ++*ticks;
    }
}

TEST_F(LifecycleTest, DontDestroyOnLoadObjectAndItsRoutinesSurviveALoad) {
    ASSERT_TRUE(engine.Scenes().LoadNow("Room"));
    SceneObject* a = engine.Scenes().Find("A");
    SceneObject* c = engine.Scenes().Find("C");
    engine.Scenes().DontDestroyOnLoad(a);
    int kept = 0, lost = 0;
    a->GetComponent<Probe>()->StartRoutine(Forever(&kept));
    engine.Scenes().Find("D")->SetActive(true);
    engine.Scenes().Find("D")->GetComponent<Probe>()->StartRoutine(Forever(&lost));
    Ref<SceneObject> c_ref(c);
    engine.Scenes().LoadScene("Hall");
    engine.StepFixed();
    engine.RunFor(0.5);
    EXPECT_EQ(engine.Scenes().Find("A"), a);
    EXPECT_FALSE(c_ref);
    EXPECT_GT(kept, 25);
    // LoadScene is deferred, so D's routine ticks once in the frame that ends with Room's removal,
    // and then ends with its owner.
    EXPECT_EQ(lost, 1);
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    Probe::Register();
    ASSERT_TRUE(engine.Scenes().LoadNow("Room"));
    engine.Scenes().Find("A")->AddComponent<Thrower>();
    engine.Scenes().Find("A")->GetComponent<Probe>()->log_updates = true;
    CaptureSink log;
    engine.StepFixed();
    engine.StepFixed();
    EXPECT_TRUE(log.Contains("failed: boom"));
    // Two entries for two frames: a throwing neighbour on the same object stops neither the
    // probe's updates nor the next frame.
    EXPECT_EQ(std::count(Probe::Journal().begin(), Probe::Journal().end(), "A.Update"), 2);
}

TEST(TransformTest, WorldValuesComposeThroughParents) {
    SceneObject root("root");
    root.position = {100, 0, 0};
    root.rotation = {0, 0, 90};
    root.scale = {2, 2, 1};
    SceneObject* child = root.AddChild(std::make_unique<SceneObject>("child"));
    child->position = {10, 0, 0};
    // The local (10, 0) is scaled by 2 to (20, 0), turned by 90 degrees to (0, 20) and moved by
    // the root's 100, which gives (100, 20).
    Vec3 w = child->WorldPosition();
    EXPECT_NEAR(w.x, 100, 1e-3);
    EXPECT_NEAR(w.y, 20, 1e-3);
    EXPECT_NEAR(child->WorldScale().x, 2, 1e-4);
    // Setting a world position runs the parents backwards: the offset (-100, 0) turned by -90
    // degrees is (0, 100), and divided by 2 it becomes the local (0, 50).
    child->SetWorldPosition({0, 0, 0});
    EXPECT_NEAR(child->WorldPosition().x, 0, 1e-3);
    EXPECT_NEAR(child->WorldPosition().y, 0, 1e-3);
    EXPECT_EQ(child->Path(), "root/child");
    // The child has no layer of its own, so its answer follows the root's, also when that changes
    // later.
    EXPECT_EQ(child->Layer(), "Default");
    root.SetLayer("UI");
    EXPECT_EQ(child->Layer(), "UI");
}

}  // namespace
}  // namespace hoshi::platform
