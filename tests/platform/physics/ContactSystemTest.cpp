/*
 * Checks which contact callbacks a ContactSystem sends as areas and boxes meet, stay together and
 * part. The fixture adds the system to the engine of an InputScene, and Frame() runs one fixed
 * step of that engine. A Journal placed on an object turns each callback into a line of text.
 * Tests move, hide or destroy objects between frames, so the expected lines are the history of
 * those steps in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/ContactHandler.h"
#include "platform/physics/ContactSystem.h"
#include "platform/scene/SceneObject.h"
#include "support/InputScene.h"

namespace hoshi::platform {
namespace {

// Writes each contact as "Enter other 2D overlap".
class Journal : public Component, public ContactHandler {
public:
    std::vector<std::string> lines;
    void OnContact(const Contact& c) override {
        // Indexed by the numeric value of the moment, so the words must stand in the enum's order.
        static const char* const moments[] = {"Enter", "Stay", "Exit"};
        lines.push_back(std::string(moments[static_cast<int>(c.moment)]) + " " + c.other->Name() +
                        (c.dimension == ContactDimension::TwoD ? " 2D" : " 3D") +
                        (c.kind == ContactKind::Overlap ? " overlap" : " solid"));
    }
};

class ContactSystemTest : public ::testing::Test {
protected:
    test::InputScene s;
    ContactSystem contacts;

    ContactSystemTest() { s.engine.AddSystem(&contacts); }
    // Takes the system out of the engine while both still exist; contacts is declared after s and
    // so is destroyed first.
    ~ContactSystemTest() override { s.engine.RemoveSystem(&contacts); }

    void Frame() { s.engine.StepFixed(); }
};

TEST_F(ContactSystemTest, EnterStayAndExitAsAnAreaMovesThroughAnother) {
    SceneObject* key = s.Area("key", "Default", {-300, 0}, {50, 50});
    SceneObject* lock = s.Area("lock", "Default", {0, 0}, {50, 50});
    // Only the lock is a trigger, yet both journals expect "overlap": one trigger decides the kind
    // for the pair.
    lock->GetComponent<BoxCollider2D>()->is_trigger = true;
    auto* at_key = key->AddComponent<Journal>();
    auto* at_lock = lock->AddComponent<Journal>();
    Frame();
    // The first frame ran with the two 300 apart and adds no line. An offset of 20 is less than
    // the width of 50, so the next two frames give Enter and then Stay.
    key->position = {-20, 0, 0};
    Frame();
    Frame();
    key->position = {300, 0, 0};
    Frame();
    // A pair that has already parted must add no second Exit.
    Frame();
    EXPECT_EQ(at_key->lines, (std::vector<std::string>{"Enter lock 2D overlap", "Stay lock 2D overlap",
                                                         "Exit lock 2D overlap"}));
    EXPECT_EQ(at_lock->lines, (std::vector<std::string>{"Enter key 2D overlap", "Stay key 2D overlap",
                                                          "Exit key 2D overlap"}));
}

TEST_F(ContactSystemTest, BoxesMeetSolidlyAndPartWhenOneIsHidden) {
    SceneObject* ball = s.Box("ball", {0, 0, 0}, {40, 40, 40});
    SceneObject* cup = s.Box("cup", {30, 0, 0}, {40, 40, 40});
    auto* at_ball = ball->AddComponent<Journal>();
    Frame();
    cup->SetActive(false);
    Frame();
    Frame();
    EXPECT_EQ(at_ball->lines, (std::vector<std::string>{"Enter cup 3D solid", "Exit cup 3D solid"}));
}

TEST_F(ContactSystemTest, ADestroyedPartnerEndsSilently) {
    SceneObject* a = s.Area("a", "Default", {0, 0}, {50, 50});
    SceneObject* b = s.Area("b", "Default", {10, 0}, {50, 50});
    auto* at_a = a->AddComponent<Journal>();
    b->AddComponent<Journal>();
    SceneObject* c = s.Area("c", "Default", {-10, 0}, {50, 50});
    Frame();
    s.engine.Scenes().Destroy(b);
    // Hidden after the destroy request but before the next frame, so that one frame handles both
    // endings.
    c->SetActive(false);
    Frame();
    Frame();
    // The destroy takes effect at the end of the next frame; then b is gone without an exit,
    // while the hidden c parts with one.
    EXPECT_EQ(at_a->lines, (std::vector<std::string>{"Enter b 2D solid", "Enter c 2D solid", "Stay b 2D solid",
                                                       "Exit c 2D solid"}));
}

TEST_F(ContactSystemTest, UiAreasMeetOnlyUiAreasAndFlatAreasNeverMeetBoxes) {
    SceneObject* slot = s.Area("slot", "UI", {0, 0}, {50, 50});
    // Both newcomers lie exactly on the slot, so distance cannot be what keeps the journal empty:
    // the card differs by layer, the crate by dimension.
    s.Area("card", "Default", {0, 0}, {50, 50});
    s.Box("crate", {0, 0, 0}, {50, 50, 50});
    auto* at_slot = slot->AddComponent<Journal>();
    Frame();
    EXPECT_TRUE(at_slot->lines.empty());
    s.Area("icon", "UI", {10, 10}, {50, 50});
    Frame();
    EXPECT_EQ(at_slot->lines, (std::vector<std::string>{"Enter icon 2D solid"}));
}

}  // namespace
}  // namespace hoshi::platform
