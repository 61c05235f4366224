/*
 * Loads a small JSON scene holding a slot, a hidden card and a counting component, then steps the
 * engine by hand to see where the liner puts the card. Showing the card starts the slide, so a
 * test changes the liner's fields before calling SetActive(true). The arrival travels from the
 * liner through the card's AddEventDelegate to the counter on Manager, where the tests read it.
 */
#include <gtest/gtest.h>

#include "app/Registration.h"
#include "core/AddEventDelegate.h"
#include "platform/reflect/TypeRegistry.h"
#include "support/InputScene.h"
#include "widgets/ObjectLiner.h"

namespace hoshi {
namespace {

using platform::SceneObject;
using platform::Vec3;

class Arrivals : public platform::Component {
public:
    int count = 0;
    // The scene's "op" string finds the method through this name, so the two must stay the same.
    static void Describe(platform::TypeBuilder<Arrivals>& t) { t.op("Arrived", &Arrivals::Arrived); }
    void Arrived() { ++count; }
};

// A card that slides onto a slot when shown, and reports its arrival.
constexpr const char* kTable = R"({"objects": [
  {"name": "Manager", "components": [{"type": "ObjectLinerTest.Arrivals"}]},
  {"name": "slot", "pos": [100, 0, 0]},
  {"name": "card", "active": false, "components": [
    {"type": "ObjectLiner", "animation_type": "Constant", "target_obj": "@slot", "time": 1},
    {"type": "AddEventDelegate", "event": [{"target": "@Manager", "op": "Arrived"}]}]}
]})";

class ObjectLinerTest : public ::testing::Test {
protected:
    test::InputScene s;
    SceneObject* card = nullptr;
    SceneObject* slot = nullptr;
    ObjectLiner* liner = nullptr;
    Arrivals* arrivals = nullptr;

    ObjectLinerTest() {
        // Types are registered before LoadNow because the scene names them as strings.
        RegisterAllTypes();
        platform::TypeRegistry::Global().Add<Arrivals>("ObjectLinerTest.Arrivals");
        s.content.Write("scenes/Table.json", kTable);
        EXPECT_TRUE(s.engine.Scenes().LoadNow("Table"));
        card = s.engine.Scenes().Find("card");
        slot = s.engine.Scenes().Find("slot");
        liner = card->GetComponent<ObjectLiner>();
        arrivals = s.engine.Scenes().Find("Manager")->GetComponent<Arrivals>();
    }
    void Frames(int n) {
        // A step of 1/64 is exact in binary, so 64 steps add up to exactly the liner's time of 1
        // with no rounding drift.
        for (int i = 0; i < n; ++i) s.engine.Step(1.0 / 64.0);
    }
};

TEST_F(ObjectLinerTest, SlidesOntoTheTargetFollowingItAndReportsOnceOnArrival) {
    card->SetActive(true);
    Frames(32);
    EXPECT_NEAR(card->position.x, 50, 1e-3);
    // The target moves: the rest of the way is measured to where it is now.
    slot->position = {200, 0, 0};
    Frames(16);
    // After 48 of 64 frames the card is at 0.75 * 200 = 150, so the fraction applies to the whole
    // way from the start. Halving what was left from 50 would give 125.
    EXPECT_NEAR(card->position.x, 150, 1e-3);
    Frames(16);
    EXPECT_NEAR(card->position.x, 200, 1e-3);
    EXPECT_EQ(arrivals->count, 1);
    EXPECT_FALSE(liner->Enabled());
    Frames(16);
    EXPECT_EQ(arrivals->count, 1);
}

TEST_F(ObjectLinerTest, ZeroTimeJumpsAtOnceWithoutTheEvent) {
    liner->time = 0;
    card->SetActive(true);
    // Checked before any frame is stepped, so the jump has to happen inside SetActive.
    EXPECT_EQ(card->position, (Vec3{100, 0, 0}));
    Frames(4);
    EXPECT_EQ(arrivals->count, 0);
    EXPECT_FALSE(liner->Enabled());
}

TEST_F(ObjectLinerTest, ACurveShapesTheWay) {
    liner->type = ObjectLiner::AnimationTyoe::Curve;
    liner->curve = {{0, 0}, {0.5f, 0.9f}, {1, 1}};
    card->SetActive(true);
    Frames(32);
    // At half time the curve gives 0.9, and 0.9 * 100 = 90, where a constant slide would stand at
    // 50.
    EXPECT_NEAR(card->position.x, 90, 1e-3);
}

}  // namespace
}  // namespace hoshi
