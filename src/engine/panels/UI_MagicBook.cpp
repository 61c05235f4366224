/*
 * Keeps a picture book whose state is one page index, pagecnt. Init sets it from the current stage
 * and shows that page; the arrows go through Turn, which hides the old page, moves the index and
 * starts PageTurn, and PageTurn animates the turning sheet before it reveals the page at the new
 * index. Pictures and texts are fetched by index through Picture and Text, which give null outside
 * their lists.
 */
#include "engine/panels/UI_MagicBook.h"

#include <algorithm>

#include "engine/frame/GameEngine.h"
#include "engine/frame/Shown.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/Widget.h"
#include "sound/SoundManager.h"

namespace hoshi {

using platform::Routine;
using platform::WaitSeconds;

void UI_MagicBook::Describe(platform::TypeBuilder<UI_MagicBook>& t) {
    t.field("magicbook", &UI_MagicBook::magicbook);
    t.field("bookleft", &UI_MagicBook::bookleft);
    t.field("bookright", &UI_MagicBook::bookright);
    t.field("pagefront", &UI_MagicBook::pagefront);
    t.field("pageback", &UI_MagicBook::pageback);
    t.field("pagebeasts", &UI_MagicBook::pagebeasts);
    t.field("pagetexts", &UI_MagicBook::pagetexts);
    t.op("Init", &UI_MagicBook::Init);
    t.op("OnPageLeft", &UI_MagicBook::OnPageLeft);
    t.op("OnPageRight", &UI_MagicBook::OnPageRight);
    t.op("St08ColorChange", &UI_MagicBook::St08ColorChange);
    t.op("OnBookOpen", &UI_MagicBook::OnBookOpen);
    t.op("OnBookClose", &UI_MagicBook::OnBookClose);
}

void UI_MagicBook::Start() { Init(); }

void UI_MagicBook::Init() {
    const int stage = GameEngine::StageNum();
    // Stage 3 colours pages 0 and 1; stage 8 colours 0 to 6, leaving the last for St08ColorChange.
    // The min stops a stage above 9 from running past the book.
    for (int page = 0; page < std::min(stage - 1, kPages); ++page) Colour(page);
    // Stage 3 opens page 2, stage 0 is raised to page 0, and stage 20 is lowered to page 7.
    pagecnt = std::clamp(stage - 1, 0, kPages - 1);
    for (int page = 0; page < kPages; ++page) SetShown(Picture(page), page == pagecnt);
    if (platform::TweenAlpha* text = Text(pagecnt)) text->SetEnabled(true);
    UpdateArrows();
}

void UI_MagicBook::OnPageLeft() { Turn(-1); }
void UI_MagicBook::OnPageRight() { Turn(+1); }

void UI_MagicBook::Turn(int step) {
    const int next = pagecnt + step;
    // Checked before the sound and the hiding, so a turn past either end changes nothing.
    if (next < 0 || next >= kPages) return;
    SoundManager::Instance().playSE("page");
    if (platform::TweenAlpha* text = Text(pagecnt)) text->PlayReverse();
    SetShown(Picture(pagecnt), false);
    // Moved before the routine starts, because PageTurn reads pagecnt at its end to choose what to
    // reveal.
    pagecnt = next;
    // Both arrows stay hidden until PageTurn calls UpdateArrows, which keeps a second turn from
    // being tapped during the first.
    SetShown(bookleft, false);
    SetShown(bookright, false);
    StartRoutine(step < 0 ? PageTurn(pageback, pagefront) : PageTurn(pagefront, pageback));
}

// Takes 1.2 s: the first side plays in at 0.3 s, the sides cross at 0.6 s, the second plays out at
// 0.9 s, and the new page appears at 1.2 s. Swapping the arguments is what reverses the direction.
Routine UI_MagicBook::PageTurn(platform::TweenAlpha* first, platform::TweenAlpha* second) {
    co_await WaitSeconds{0.3f};
    if (first) first->PlayForward();
    co_await WaitSeconds{0.3f};
    if (first) first->PlayReverse();
    if (second) second->PlayForward();
    co_await WaitSeconds{0.3f};
    if (second) second->PlayReverse();
    co_await WaitSeconds{0.3f};
    SetShown(Picture(pagecnt), true);
    if (platform::TweenAlpha* text = Text(pagecnt)) text->PlayForward();
    UpdateArrows();
}

void UI_MagicBook::UpdateArrows() {
    SetShown(bookleft, pagecnt != 0);
    SetShown(bookright, pagecnt != kPages - 1);
}

void UI_MagicBook::St08ColorChange() { Colour(kPages - 1); }

void UI_MagicBook::OnBookOpen() {
    SoundManager::Instance().playSE("select");
    SetShown(magicbook, true);
}

void UI_MagicBook::OnBookClose() {
    SoundManager::Instance().playSE("select");
    SetShown(magicbook, false);
}

void UI_MagicBook::Colour(int page) {
    platform::SceneObject* picture = Picture(page);
    if (auto* widget = picture ? picture->GetComponent<platform::Widget>() : nullptr) widget->color = {1, 1, 1, 1};
}

platform::SceneObject* UI_MagicBook::Picture(int page) const {
    // The range test comes before the cast, since a negative page would become a huge index.
    return page >= 0 && page < static_cast<int>(pagebeasts.size()) ? pagebeasts[static_cast<std::size_t>(page)] : nullptr;
}

platform::TweenAlpha* UI_MagicBook::Text(int page) const {
    return page >= 0 && page < static_cast<int>(pagetexts.size()) ? pagetexts[static_cast<std::size_t>(page)] : nullptr;
}

}  // namespace hoshi
