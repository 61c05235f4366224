/*
 * Runs the half ending on fixed delays: StartAsync ends by showing the button, and the tap on it
 * starts Leave.
 */
#include "scenes/HalfEnd.h"

#include "engine/frame/Shown.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"

namespace hoshi {

using platform::Routine;
using platform::WaitSeconds;

void HalfEnd::Describe(platform::TypeBuilder<HalfEnd>& t) {
    t.base<CardEnding>();
    t.field("back", &HalfEnd::back);
    t.field("texts", &HalfEnd::texts);
}

Routine HalfEnd::StartAsync() {
    co_await WaitSeconds{2};
    Play(texts, 0, true, "texts");
    co_await WaitSeconds{2};
    Play(fade, true, "fade");
    Play(texts, 0, false, "texts");
    // Counted from the start, the later captions come at 7.2, 9.2 and 11.2 s and the button at
    // 13.2 s.
    co_await WaitSeconds{3.2f};
    for (int caption = 1; caption <= 3; ++caption) {
        Play(texts, caption, true, "texts");
        co_await WaitSeconds{2};
    }
    SetShown(btn, true);
}

void HalfEnd::OnTapBtn() {
    // Hidden first so that one tap starts Leave once.
    SetShown(btn, false);
    Play(fade, false, "fade");
    Play(back, true, "back");
    StartRoutine(Leave());
}

Routine HalfEnd::Leave() {
    co_await WaitSeconds{3};
    Load("Stage11");
}

}  // namespace hoshi
