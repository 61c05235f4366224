/*
 * Turns the true ending's cards, one step per tap. OnTapBtn hides the button and starts the fades
 * for card edcnt, then CardChange waits, shows what comes next, raises edcnt and gives the button
 * back.
 */
#include "scenes/TrueEnd.h"

#include "engine/frame/Shown.h"
#include "platform/ui/TweenAlpha.h"

namespace hoshi {

using platform::Routine;
using platform::WaitSeconds;

void TrueEnd::Describe(platform::TypeBuilder<TrueEnd>& t) {
    t.base<NormalEnd>();
    t.field("art", &TrueEnd::art);
}

void TrueEnd::OnTapBtn() {
    if (edcnt >= 0 && edcnt <= 2) {
        SetShown(btn, false);
        Play(frames, edcnt, false, "frames");
    }
    if (edcnt == 0) FadeOut(1);
    if (edcnt == 2) FadeOut(3);
    StartRoutine(CardChange());
}

Routine TrueEnd::CardChange() {
    co_await WaitSeconds{2};
    // edcnt is read after the wait, so it must not change between tap and here; the hidden button
    // sees to that.
    if (edcnt == 0) {
        Play(art, true, "art");
        co_await WaitSeconds{2};
        Play(art, false, "art");
        co_await WaitSeconds{2};
        Play(fade, true, "fade");
        co_await WaitSeconds{1};
        Play(frames, 1, true, "frames");
        // Raised before the button returns, 9 s after the tap, so the next tap acts on the second
        // card.
        ++edcnt;
        co_await WaitSeconds{2};
        SetShown(btn, true);
    } else if (edcnt == 1) {
        Play(frames, 2, true, "frames");
        co_await WaitSeconds{2};
        ++edcnt;
        SetShown(btn, true);
    } else if (edcnt == 2) {
        co_await WaitSeconds{2};
        Load("Result");
    }
}

}  // namespace hoshi
