/*
 * Loads a small door scene and moves a key through a lock to see which contact moments reach a
 * manager object. Two relays are under test: ContactEventTrigger on the lock fires configured
 * events, while CollisionBase on the key calls receiver operations on its target. Both write into
 * the same `heard` list, so the tests that use the key silence one relay to observe the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Registration.h"
#include "platform/log/Debug.h"
#include "platform/physics/ContactSystem.h"
#include "platform/reflect/TypeRegistry.h"
#include "support/InputScene.h"
#include "widgets/CollisionBase.h"
#include "widgets/ContactEventTrigger.h"

namespace hoshi {
namespace {

using platform::SceneObject;

// Records the operations the relays call on it.
class Receiver : public platform::Component {
public:
    std::vector<std::string> heard;
    // The relays reach these methods through the operation names, so each string has to match the
    // relay's spelling exactly. There is no receiver for the stay moment, which one of the cases
    // below depends on.
    static void Describe(platform::TypeBuilder<Receiver>& t) {
        t.op("Entered", &Receiver::Entered);
        t.op("Stayed", &Receiver::Stayed);
        t.op("Left", &Receiver::Left);
        t.op("TriggerEnterReceiver2D", &Receiver::TriggerEnterReceiver2D);
        t.op("TriggerExitReceiver2D", &Receiver::TriggerExitReceiver2D);
        t.op("CollisonEnterReceiver", &Receiver::CollisonEnterReceiver);
    }
    void Entered() { heard.push_back("Entered"); }
    void Stayed() { heard.push_back("Stayed"); }
    void Left() { heard.push_back("Left"); }
    void TriggerEnterReceiver2D(SceneObject* o) { heard.push_back("TriggerEnter2D " + o->Name()); }
    void TriggerExitReceiver2D(SceneObject* o) { heard.push_back("TriggerExit2D " + o->Name()); }
    void CollisonEnterReceiver() { heard.push_back("CollisonEnter"); }
};

// A key dragged onto a lock: the lock relays to the manager, the key forwards to it.
constexpr const char* kDoor = R"({"objects": [
  {"name": "Manager", "components": [{"type": "ContactRelayTest.Receiver"}]},
  {"name": "key", "pos": [-300, 0, 0], "size": [50, 50], "components": [
    {"type": "BoxCollider2D", "is_trigger": true},
    {"type": "CollisionBase", "衝突検出次元": "Physics2D", "衝突種類": "トリガー", "衝突検出": 5,
     "衝突送信先オブジェクト": "@Manager"}]},
  {"name": "lock", "size": [50, 50], "components": [
    {"type": "BoxCollider2D"},
    {"type": "ContactEventTrigger", "target": ["@key", "@spare", "@key"],
     "Enter_Event": [{"target": "@Manager", "op": "Entered"}],
     "Stay_Event": [{"target": "@Manager", "op": "Stayed"}],
     "Exit_Event": [{"target": "@Manager", "op": "Left"}]}]},
  {"name": "spare", "pos": [0, 400, 0], "size": [50, 50], "components": [{"type": "BoxCollider2D"}]}
]})";

// Each test gets a fresh engine with the door scene loaded and direct pointers to the parts it
// adjusts.
class ContactRelayTest : public ::testing::Test {
protected:
    test::InputScene s;
    platform::ContactSystem contacts;
    Receiver* manager = nullptr;
    SceneObject* key = nullptr;
    CollisionBase* forward = nullptr;

    ContactRelayTest() {
        // Types have to be registered before the scene loads, because its JSON names them, the
        // local Receiver included.
        RegisterAllTypes();
        platform::TypeRegistry::Global().Add<Receiver>("ContactRelayTest.Receiver");
        s.engine.AddSystem(&contacts);
        s.content.Write("scenes/Door.json", kDoor);
        EXPECT_TRUE(s.engine.Scenes().LoadNow("Door"));
        manager = s.engine.Scenes().Find("Manager")->GetComponent<Receiver>();
        key = s.engine.Scenes().Find("key");
        forward = key->GetComponent<CollisionBase>();
    }
    // `contacts` is declared after `s` and so destroyed before the engine; it has to be taken off
    // the engine first.
    ~ContactRelayTest() override { s.engine.RemoveSystem(&contacts); }

    // The key slides onto the lock for two frames and away again.
    void SlideKeyThroughTheLock() {
        // A first step with the key far away settles the contact state, so the next step counts as
        // an enter.
        s.engine.StepFixed();
        // At x = 10 the 50-wide key spans -15 to 35 and overlaps the lock's -25 to 25. The first
        // step here gives the enter, the second the stay, and the step after moving away gives the
        // exit.
        key->position = {10, 0, 0};
        s.engine.StepFixed();
        s.engine.StepFixed();
        key->position = {-300, 0, 0};
        s.engine.StepFixed();
    }
};

// The lock lists the key twice, so one enter, one stay and one exit are each heard twice. The
// spare is listed too but never touches the lock and adds nothing.
TEST_F(ContactRelayTest, TheLockRelaysEachMomentOncePerListedName) {
    // Without a target the key forwards nothing, which leaves only the lock's events in the list.
    forward->衝突送信先オブジェクト = nullptr;
    SlideKeyThroughTheLock();
    EXPECT_EQ(manager->heard, (std::vector<std::string>{"Entered", "Entered", "Stayed", "Stayed", "Left", "Left"}));
    EXPECT_EQ(s.engine.Scenes().Find("lock")->GetComponent<ContactEventTrigger>()->object_name, "key");
}

TEST_F(ContactRelayTest, TheKeyForwardsOnlyTheChosenContacts) {
    // With the lock's relay disabled, everything heard comes from the key.
    s.engine.Scenes().Find("lock")->GetComponent<ContactEventTrigger>()->SetEnabled(false);
    struct Case {
        const char* what;
        CollisionBase::Dimension dimension;
        CollisionBase::Type type;
        int moments;
        std::vector<std::string> heard;
    };
    using D = CollisionBase::Dimension;
    using T = CollisionBase::Type;
    // `moments` is a bit set: 5 is enter plus exit, 2 is stay alone and 7 is all three. The last
    // three rows ask for all of them, so their empty results come from the dimension or type and
    // not from the moments.
    const Case cases[] = {
        {"2D overlaps, enter and exit", D::Physics2D, T::トリガー, 5, {"TriggerEnter2D lock", "TriggerExit2D lock"}},
        {"stay has no receiver", D::Physics2D, T::トリガー, 2, {}},
        {"3D physics", D::Physics3D, T::トリガー, 7, {}},
        {"solid contacts", D::Physics2D, T::コリジョン, 7, {}},
        {"none", D::Physics2D, T::None, 7, {}},
    };
    for (const Case& c : cases) {
        // The slide ends with the key off the lock again, so clearing the list is enough to make
        // the cases independent.
        manager->heard.clear();
        forward->衝突検出次元 = c.dimension;
        forward->衝突種類 = c.type;
        forward->衝突検出 = static_cast<CollisionBase::CollideType>(c.moments);
        SlideKeyThroughTheLock();
        EXPECT_EQ(manager->heard, c.heard) << c.what;
    }
}

// Only the target is set on this relay, so the test also pins the component's default dimension,
// type and moments. The 40-wide boxes stand 20 apart and overlap from the start, and a single step
// yields just the enter.
TEST_F(ContactRelayTest, SolidBoxContactsCallAReceiverWithoutArgument) {
    SceneObject* ball = s.Box("ball", {0, 300, 0}, {40, 40, 40});
    auto* relay = ball->AddComponent<CollisionBase>();
    relay->衝突送信先オブジェクト = s.engine.Scenes().Find("Manager");
    s.Box("cup", {20, 300, 0}, {40, 40, 40});
    s.engine.StepFixed();
    EXPECT_EQ(manager->heard, (std::vector<std::string>{"CollisonEnter"}));
}

// The values come from the scene file, where the detection setting 5 is printed as the names of
// its two moments.
TEST_F(ContactRelayTest, DebugLogNamesTheSettings) {
    platform::CaptureSink log;
    forward->DebugLog();
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"衝突検出次元 = Physics2D", "衝突種類 = トリガー",
                                                      "衝突検出 = Enter, Exit"}));
}

}  // namespace
}  // namespace hoshi
