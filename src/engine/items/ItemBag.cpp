/*
 * Toggles the bag and plays each slot's tween in the matching direction. OnBag flips bagopen and
 * disables the button's collider, then Settle enables it again after 0.1 s.
 */
#include "engine/items/ItemBag.h"

#include "platform/log/Debug.h"

namespace hoshi {

using platform::Routine;
using platform::WaitSeconds;

void ItemBag::Describe(platform::TypeBuilder<ItemBag>& t) {
    t.field("bagbase", &ItemBag::bagbase);
    t.field("bagicon", &ItemBag::bagicon);
    t.field("bagiconcol", &ItemBag::bagiconcol);
    t.field("items", &ItemBag::items);
    t.op("OnBag", &ItemBag::OnBag);
}

void ItemBag::OnBag() {
    platform::Debug::Log("w");
    bagopen = !bagopen;
    if (bagiconcol) bagiconcol->SetEnabled(false);
    if (bagicon) bagicon->SetEnabled(!bagopen);
    if (bagopen && bagbase) bagbase->SetActive(true);
    for (auto* tween : items)
        if (tween) tween->Play(bagopen);
    StartRoutine(Settle(bagopen));
}

// The bag button stays untouchable while the slots slide.
Routine ItemBag::Settle(bool opened) {
    co_await WaitSeconds{0.1f};
    // Closing hides the bar only after the wait, since hiding it at once would cut off the slots'
    // slide back.
    if (!opened && bagbase) bagbase->SetActive(false);
    if (bagiconcol) bagiconcol->SetEnabled(true);
}

}  // namespace hoshi
