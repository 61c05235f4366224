/*
 * Exercises the two kinds of shelf component on a small scene of their own, calling their Init and
 * tap handlers directly. Init must show each door shut whatever the scene left visible, a tap must
 * swap the look of that door alone and start a drawer cue, and a second tap must restore the shut
 * look. What is visible is read as a string of 1 and 0, and sound is read from the silent
 * backend's call log. All doors are tapped in turn on the same shelves, so each pair of taps has
 * to leave them shut for the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/loading/SceneManager.h"
#include "platform/ui/UiFixture.h"
#include "stages/LoftShelf.h"
#include "stages/Scr01Shelf.h"
#include "support/TestContent.h"

namespace hoshi::test {
namespace {

using platform::SceneObject;

// Both shelf kinds, their looks shown the other way round from closed, as a scene may leave
// them before the Init runs; and an upper-door-only shelf.
constexpr const char* kShelves = R"({"objects": [
  {"name": "Loft", "components": [{"type": "LoftShelf", "shelftopopen": "@Loft/top", "shelfleftopen": "@Loft/left",
                                   "shelfrightopen": "@Loft/right"}],
   "children": [{"name": "top"}, {"name": "left"}, {"name": "right"}]},
  {"name": "Cupboard", "components": [{"type": "Scr01Shelf", "topdoor": "@Cupboard/topdoor", "topopen": "@Cupboard/topopen",
                                       "btmdoor": "@Cupboard/btmdoor", "btmopen": "@Cupboard/btmopen"}],
   "children": [{"name": "topdoor", "active": false}, {"name": "topopen"},
                {"name": "btmdoor", "active": false}, {"name": "btmopen"}]},
  {"name": "Small", "components": [{"type": "Scr01Shelf", "topdoor": "@Small/topdoor", "topopen": "@Small/topopen"}],
   "children": [{"name": "topdoor"}, {"name": "topopen"}]}
]})";

class ShelfTest : public platform::test::UiFixture {
protected:
    // Points into the backend that audio owns, so it is valid only while audio lives.
    platform::SilentAudioBackend* sound = nullptr;
    std::unique_ptr<platform::Audio> audio;

    ShelfTest() {
        auto backend = std::make_unique<platform::SilentAudioBackend>();
        // Taken before the move below, after which backend is null.
        sound = backend.get();
        audio = std::make_unique<platform::Audio>(platform::CueTable::Load(RepoContent() + "/sound/cues.json"),
                                                  std::move(backend));
        content.Write("scenes/Shelves.json", kShelves);
        // A fatal ASSERT returns from its function, which a constructor does not allow, so a
        // failed load is only recorded here and the test body still runs.
        EXPECT_TRUE(engine.Scenes().LoadNow("Shelves"));
    }

    SceneObject* At(const std::string& path) { return engine.Scenes().FindPath(path); }
    // Counts over the whole call log, which these tests do not clear, so callers compare with an
    // earlier count. The spaces around the name keep out cues that merely contain it.
    int Drawers() {
        return static_cast<int>(std::count_if(sound->Calls().begin(), sound->Calls().end(), [](const std::string& c) {
            return c.find(" drawer ") != std::string::npos;
        }));
    }
    // Which of `paths` are shown, as one string of 1 and 0.
    std::string Look(const std::vector<std::string>& paths) {
        // ActiveSelf is the object's own flag. Each path must exist, as the result of At is used
        // unchecked.
        std::string look;
        for (const std::string& p : paths) look += At(p)->ActiveSelf() ? '1' : '0';
        return look;
    }
};

TEST_F(ShelfTest, EachDoorOpensOnATapAndATwiceTappedDoorIsBackToItsFirstLook) {
    auto* loft = At("Loft")->GetComponent<LoftShelf>();
    auto* cupboard = At("Cupboard")->GetComponent<Scr01Shelf>();
    loft->LoftShelfInit();
    cupboard->Scr01ShelfInit();
    const std::vector<std::string> looks = {"Loft/top",         "Loft/left",         "Loft/right",
                                            "Cupboard/topdoor", "Cupboard/topopen", "Cupboard/btmdoor",
                                            "Cupboard/btmopen"};
    // The loft's three open looks are hidden (000), and each cupboard door shows its shut picture
    // and hides its open one (10, 10).
    const std::string first = "0001010";
    ASSERT_EQ(Look(looks), first) << "Init shuts every door";

    struct Door {
        std::string name;
        std::function<void()> tap;
        std::string open_look;
    };
    // A loft door turns one character on, while a cupboard door swaps a pair: the upper door
    // changes characters four and five from 10 to 01.
    const std::vector<Door> doors = {
        {"loft top", [&] { loft->OnTopShelf(); }, "1001010"},
        {"loft left", [&] { loft->OnLeftShelf(); }, "0101010"},
        {"loft right", [&] { loft->OnRightShelf(); }, "0011010"},
        {"upper door", [&] { cupboard->OnTopShelfDoor(); }, "0000110"},
        {"lower door", [&] { cupboard->OnBtmShelfDoor(); }, "0001001"},
    };
    for (const Door& door : doors) {
        SCOPED_TRACE(door.name);
        // Read anew for each door, so the check for two more cues does not depend on the doors
        // before it.
        const int drawers = Drawers();
        door.tap();
        Frames(1);
        EXPECT_EQ(Look(looks), door.open_look);
        door.tap();
        Frames(1);
        EXPECT_EQ(Look(looks), first);
        EXPECT_EQ(Drawers(), drawers + 2) << "each tap plays the drawer cue";
    }
    EXPECT_FALSE(loft->istop || loft->isleft || loft->isright || cupboard->istop || cupboard->isbtm);
}

TEST_F(ShelfTest, AShelfWithoutALowerDoorOnlyHasItsUpperDoor) {
    auto* small = At("Small")->GetComponent<Scr01Shelf>();
    small->Scr01ShelfInit();
    EXPECT_EQ(Look({"Small/topdoor", "Small/topopen"}), "10");
    // This shelf sets neither btmdoor nor btmopen, so the tap has nothing to swap and the upper
    // door must stay as it was. The tap after it shows that the upper door still works.
    small->OnBtmShelfDoor();
    EXPECT_EQ(Look({"Small/topdoor", "Small/topopen"}), "10");
    small->OnTopShelfDoor();
    EXPECT_EQ(Look({"Small/topdoor", "Small/topopen"}), "01");
}

}  // namespace
}  // namespace hoshi::test
