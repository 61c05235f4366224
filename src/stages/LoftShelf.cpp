/*
 * Keeps three shelves that open and close independently, each as a flag paired with the picture of
 * its open state. A tap goes through Flip, which changes the flag and then makes the picture
 * follow it; LoftShelfInit puts all three pairs back to closed.
 */
#include "stages/LoftShelf.h"

#include "platform/scene/SceneObject.h"
#include "sound/SoundManager.h"

namespace hoshi {

using namespace platform;

namespace {

// Flips one shelf and shows its open look exactly while it is open.
void Flip(bool& open, SceneObject* open_look) {
    SoundManager::Instance().playSE("drawer");
    open = !open;
    // The picture takes the flag's new value instead of being toggled itself, so one tap brings
    // the two back into step if the scene started them apart. Without a picture the flag still
    // flips.
    if (open_look) open_look->SetActive(open);
}

}  // namespace

void LoftShelf::Describe(TypeBuilder<LoftShelf>& t) {
    t.field("shelftopopen", &LoftShelf::shelftopopen);
    t.field("shelfleftopen", &LoftShelf::shelfleftopen);
    t.field("shelfrightopen", &LoftShelf::shelfrightopen);
    t.field("istop", &LoftShelf::istop);
    t.field("isleft", &LoftShelf::isleft);
    t.field("isright", &LoftShelf::isright);
    t.op("LoftShelfInit", &LoftShelf::LoftShelfInit);
    t.op("OnTopShelf", &LoftShelf::OnTopShelf);
    t.op("OnLeftShelf", &LoftShelf::OnLeftShelf);
    t.op("OnRightShelf", &LoftShelf::OnRightShelf);
}

// Closes everything directly and not through Flip, which would play the drawer cue and open any
// shelf that was already closed.
void LoftShelf::LoftShelfInit() {
    istop = isleft = isright = false;
    for (SceneObject* open_look : {shelftopopen, shelfleftopen, shelfrightopen})
        if (open_look) open_look->SetActive(false);
}

void LoftShelf::OnTopShelf() { Flip(istop, shelftopopen); }
void LoftShelf::OnLeftShelf() { Flip(isleft, shelfleftopen); }
void LoftShelf::OnRightShelf() { Flip(isright, shelfrightopen); }

}  // namespace hoshi
