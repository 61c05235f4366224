/*
 * Moves the true ending on by one section per press. BackBtnAction switches on tecnt, records the
 * next section through Enter and opens its lines at once, after a second, or from a routine that
 * changes the pictures under the fade. The last press starts the closing pictures instead of more
 * talk.
 */
#include "scenes/TrueEndManager.h"

#include "engine/frame/Shown.h"
#include "engine/panels/UIManager.h"
#include "engine/panels/UI_Fade.h"
#include "platform/ui/TweenAlpha.h"

namespace hoshi {

using platform::Routine;
using platform::WaitSeconds;

void TrueEndManager::Describe(platform::TypeBuilder<TrueEndManager>& t) {
    t.base<StoryEndManager>();
    t.field("boytObj01", &TrueEndManager::boytObj01);
    t.field("girltobj01", &TrueEndManager::girltobj01);
    t.field("boytobj02", &TrueEndManager::boytobj02);
    t.field("girltobj02", &TrueEndManager::girltobj02);
    t.field("boytobj03", &TrueEndManager::boytobj03);
    t.field("boytobj04", &TrueEndManager::boytobj04);
    t.field("truemask", &TrueEndManager::truemask);
    t.field("black", &TrueEndManager::black);
    t.field("moya", &TrueEndManager::moya);
    t.field("result", &TrueEndManager::result);
    t.field("uiblocker", &TrueEndManager::uiblocker);
}

void TrueEndManager::BackBtnAction() {
    GameManager::BackBtnAction();
    switch (tecnt) {
        case 1:
            Enter(2);
            Section(14);
            PlayOwn(boytObj01, true);
            PlayOwn(girltobj01, true);
            SetShown(boytobj02, true);
            SetShown(girltobj02, true);
            break;
        case 2:
            Enter(3);
            StartRoutine(ShowAfter(1, 18));
            break;
        case 3:
            Enter(4);
            StartRoutine(ShowAfter(1, 25));
            break;
        case 4:
            Enter(5);
            StartRoutine(FadedSection());
            break;
        case 5:
            Enter(6);
            StartRoutine(ShowAfter(1, 36));
            break;
        case 6:
            Enter(7);
            StartRoutine(ClosingRoutine());
            break;
        // Reached at 0, before the talk has opened, and at 7, once the closing has started, so a
        // further press cannot start the closing again.
        default:
            break;
    }
}

Routine TrueEndManager::FadedSection() {
    UI_Fade* fade = ui ? ui->fade : nullptr;
    // The pictures change between FadeOut and FadeIn, where the cover hides the switch. Without a
    // fade panel the same changes run in plain view, with the waits kept.
    if (fade) co_await fade->FadeOut(2);
    PlayOwn(boytobj02, false);
    Play(moya, true);
    co_await WaitSeconds{1};
    if (fade) co_await fade->FadeIn(2);
    co_await WaitSeconds{1};
    Section(31);
}

// Resets the scene under the cover, then shows the closing pictures on fixed waits. The result
// panel comes 2 + 2.5 + 3 = 7.5 s after the fade-in ends.
Routine TrueEndManager::ClosingRoutine() {
    UI_Fade* fade = ui ? ui->fade : nullptr;
    if (fade) co_await fade->FadeOut(2);
    SetShown(girltobj02, false);
    SetShown(boytobj02, false);
    PlayOwn(boytObj01, false);
    SetShown(truemask, true);
    Play(moya, false);
    co_await WaitSeconds{1.5f};
    if (fade) co_await fade->FadeIn(2);
    co_await WaitSeconds{2};
    // Played back under the cover above, so this forward run brings the picture in again.
    PlayOwn(boytObj01, true);
    SetShown(boytobj03, true);
    co_await WaitSeconds{2.5f};
    PlayOwn(boytobj03, false);
    SetShown(boytobj04, true);
    co_await WaitSeconds{3};
    SetShown(result, true);
    // Goes up together with the result panel and comes down 1.5 s later, so leftover taps from the
    // pictures do not reach the panel's buttons.
    SetShown(uiblocker, true);
    co_await WaitSeconds{1.5f};
    SetShown(uiblocker, false);
}

}  // namespace hoshi
