/*
 * Toggles two shelf doors, each by its own tap. A tap plays the cue, flips that door's flag and
 * passes it to ShowDoor, which swaps the closed and open looks; the doors share nothing else, so
 * either can stand open alone.
 */
#include "stages/Scr01Shelf.h"

#include "platform/scene/SceneObject.h"
#include "sound/SoundManager.h"

namespace hoshi {

using namespace platform;

namespace {

// Each look is checked by itself, so a shelf whose lower door objects are null still runs every
// operation.
void ShowDoor(bool open, SceneObject* closed_look, SceneObject* open_look) {
    if (closed_look) closed_look->SetActive(!open);
    if (open_look) open_look->SetActive(open);
}

}  // namespace

void Scr01Shelf::Describe(TypeBuilder<Scr01Shelf>& t) {
    t.field("topdoor", &Scr01Shelf::topdoor);
    t.field("topopen", &Scr01Shelf::topopen);
    t.field("btmdoor", &Scr01Shelf::btmdoor);
    t.field("btmopen", &Scr01Shelf::btmopen);
    t.field("istop", &Scr01Shelf::istop);
    t.field("isbtm", &Scr01Shelf::isbtm);
    t.op("Scr01ShelfInit", &Scr01Shelf::Scr01ShelfInit);
    t.op("OnTopShelfDoor", &Scr01Shelf::OnTopShelfDoor);
    t.op("OnBtmShelfDoor", &Scr01Shelf::OnBtmShelfDoor);
}

void Scr01Shelf::Scr01ShelfInit() {
    istop = isbtm = false;
    ShowDoor(false, topdoor, topopen);
    ShowDoor(false, btmdoor, btmopen);
}

void Scr01Shelf::OnTopShelfDoor() {
    SoundManager::Instance().playSE("drawer");
    istop = !istop;
    ShowDoor(istop, topdoor, topopen);
}

void Scr01Shelf::OnBtmShelfDoor() {
    SoundManager::Instance().playSE("drawer");
    isbtm = !isbtm;
    ShowDoor(isbtm, btmdoor, btmopen);
}

}  // namespace hoshi
