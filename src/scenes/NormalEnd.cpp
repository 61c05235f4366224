/*
 * Steps two picture cards through timed fades with the button as the gate: a tap hides it, and it
 * returns only after the next card has had its 2 s. edcnt picks the branch in OnTapBtn and again
 * in the CardChange it starts.
 */
#include "scenes/NormalEnd.h"

#include "engine/frame/Shown.h"
#include "platform/ui/TweenAlpha.h"

namespace hoshi {

using platform::Routine;
using platform::WaitSeconds;

void NormalEnd::Describe(platform::TypeBuilder<NormalEnd>& t) {
    t.base<CardEnding>();
    t.field("frames", &NormalEnd::frames);
}

Routine NormalEnd::StartAsync() {
    Play(fade, true, "fade");
    co_await WaitSeconds{3.2f};
    Play(frames, 0, true, "frames");
    co_await WaitSeconds{2};
    SetShown(btn, true);
}

void NormalEnd::OnTapBtn() {
    if (edcnt == 0) {
        SetShown(btn, false);
        Play(frames, 0, false, "frames");
    } else if (edcnt == 1) {
        SetShown(btn, false);
        Play(frames, 1, false, "frames");
        Play(fade, false, "fade");
    }
    StartRoutine(CardChange());
}

Routine NormalEnd::CardChange() {
    co_await WaitSeconds{2};
    if (edcnt == 0) {
        Play(frames, 1, true, "frames");
        co_await WaitSeconds{2};
        // Counted only here because the branch above reads edcnt 2 s after the tap; counting at
        // the tap would send the first one to the title.
        ++edcnt;
        SetShown(btn, true);
    } else if (edcnt == 1) {
        co_await WaitSeconds{2};
        Load("Title");
    }
}

}  // namespace hoshi
