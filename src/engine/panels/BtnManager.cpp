/*
 * Turns button presses into calls on the wired GameEngine, with limiter flags deciding whether a
 * press gets through. Each Btn method registered in Describe checks the flag of its button group,
 * and most then call Limit, which starts a Limiter routine that holds the flag for kLimit seconds.
 * Move, BackOrClose and LeaveScene hold the steps that similar buttons share. BtnClear and
 * LeaveScene set system_limiter themselves and start a longer routine on the GameEngine.
 */
#include "engine/panels/BtnManager.h"

#include <algorithm>

#include "sound/SoundManager.h"
#include "engine/frame/GameEngine.h"
#include "engine/dialogue/UI_Text.h"
#include "engine/frame/UpscreenManager.h"
#include "engine/items/ItemManager.h"
#include "engine/panels/UIManager.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"

namespace hoshi {

using platform::Debug;

namespace {

const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

void BtnManager::Describe(platform::TypeBuilder<BtnManager>& t) {
    t.field("game", &BtnManager::game);
    t.field("dialogue_views", &BtnManager::dialogue_views);
    t.op("BtnMoveLeft", &BtnManager::BtnMoveLeft);
    t.op("BtnMoveRight", &BtnManager::BtnMoveRight);
    t.op("BtnMoveCenter", &BtnManager::BtnMoveCenter);
    t.op("BtnBack", &BtnManager::BtnBack);
    t.op("BtnClose", &BtnManager::BtnClose);
    t.op("BtnTap", &BtnManager::BtnTap);
    t.op("BtnItemSelect", &BtnManager::BtnItemSelect);
    t.op("BtnMenuShow", &BtnManager::BtnMenuShow);
    t.op("BtnMenuClose", &BtnManager::BtnMenuClose);
    t.op("BtnHintMenuShow", &BtnManager::BtnHintMenuShow);
    t.op("BtnHintMenuClose", &BtnManager::BtnHintMenuClose);
    t.op("BtnBackLogShow", &BtnManager::BtnBackLogShow);
    t.op("BtnBackLogClose", &BtnManager::BtnBackLogClose);
    t.op("BtnClear", &BtnManager::BtnClear);
    t.op("BtnTitle", &BtnManager::BtnTitle);
    t.op("BtnSelect", &BtnManager::BtnSelect);
    t.op("BtnNext", &BtnManager::BtnNext);
    t.op("BtnRetry", &BtnManager::BtnRetry);
    t.op("BtnCharaBtn", &BtnManager::BtnCharaBtn);
    t.op("BtnMoreApp", &BtnManager::BtnMoreApp);
    t.op("SystemLimiter", &BtnManager::SystemLimiter);
}

// Taking a pointer to member lets one routine serve whichever flag the caller names. The flag is
// addressed through this object, so the object has to outlive the wait.
platform::Routine BtnManager::Limiter(bool BtnManager::*flag, float seconds) {
    this->*flag = true;
    co_await platform::WaitSeconds{seconds};
    this->*flag = false;
}

void BtnManager::Limit(bool BtnManager::*flag) { StartRoutine(Limiter(flag, kLimit)); }

GameEngine* BtnManager::Game(const char* button) const {
    if (!game) Debug::LogError(std::string("BtnManager on ") + Object()->Path() + " has no game wired: " + button + " does nothing");
    return game;
}

// Left, right and center share bottom_limiter with back, close and tap, so a press on one of them
// also holds off the others for 0.01 s.
void BtnManager::Move(const char* button, const std::string& direction) {
    if (bottom_limiter) return;
    if (GameEngine* g = Game(button)) g->LocationMove(direction);
    Limit(&BtnManager::bottom_limiter);
}

void BtnManager::BtnMoveLeft() { Move("BtnMoveLeft", "left"); }
void BtnManager::BtnMoveRight() { Move("BtnMoveRight", "right"); }
void BtnManager::BtnMoveCenter() { Move("BtnMoveCenter", "center"); }

// The sound and the log line come before the limiter check, so a dropped press is still heard and
// logged.
void BtnManager::BackOrClose(const char* button, bool back) {
    SoundManager::Instance().playSE("select");
    Debug::Log(std::string("bottom_limiter ") + button + " == " + Flag(bottom_limiter));
    if (bottom_limiter) return;
    if (GameEngine* g = Game(button)) {
        // Only the dialogue closes here: the view stays open, and neither BackBtnAction nor
        // ItemLookEnd is called.
        if (!back && RemarkOverItsView(*g)) {
            g->TextClose();
        } else {
            // "Back" leaves the view in one press, an item's description standing over it or not.
            if (back) g->TextClose();
            // Every back press gets here. A close press does so when no view is open, when the
            // view belongs to its dialogue, or when now_event is not set.
            g->UpscreenBack();
            g->BackBtnAction();
            g->ItemLookEnd();
        }
    }
    Limit(&BtnManager::bottom_limiter);
}

// A remark made in a close-up: closing it leaves the player in that close-up. The views that
// come with their dialogue (an item's own view, the `dialogue_views`) close with it, through
// the back path, whose hook counts the press.
bool BtnManager::RemarkOverItsView(const GameEngine& g) const {
    // With now_event set, a view "Up_Desk" that is not in dialogue_views gives true, while
    // "item_denchi" gives false because its name contains "item". Both spellings are tested
    // because find is case-sensitive. A missing up_screen counts as no open view, which also gives
    // false.
    const std::string view = g.up_screen ? g.up_screen->now_up() : std::string();
    const bool carrier = view.empty() || view.find("item") != std::string::npos || view.find("Item") != std::string::npos ||
                         std::find(dialogue_views.begin(), dialogue_views.end(), view) != dialogue_views.end();
    return !carrier && g.ui && g.ui->text && g.ui->text->now_event;
}

void BtnManager::BtnBack() { BackOrClose("BtnBack", true); }
void BtnManager::BtnClose() { BackOrClose("BtnClose", false); }

void BtnManager::BtnTap() {
    SoundManager::Instance().playSE("select");
    Debug::Log(std::string("bottom_limiter BtnTap == ") + Flag(bottom_limiter));
    if (bottom_limiter) return;
    if (GameEngine* g = Game("BtnTap")) {
        g->TextChange();
        g->TapBtnAction("");
    }
    Limit(&BtnManager::bottom_limiter);
}

void BtnManager::BtnItemSelect(platform::SceneObject* item_box) {
    // A null object or a name without digits gives slot -1, which is still passed on to
    // ItemSelect.
    const int slot = item_box ? ItemManager::SlotIndex(item_box->Name()) : -1;
    SoundManager::Instance().playSE("select");
    // item_limiter is only read in this class. The press itself sets top_limiter, which the menu
    // and hint buttons check too.
    if (top_limiter || item_limiter) return;
    if (GameEngine* g = Game("BtnItemSelect")) g->ItemSelect(slot);
    Limit(&BtnManager::top_limiter);
}

// The check comes before the sound, so a dropped press is silent, unlike in BtnMenuClose.
void BtnManager::BtnMenuShow() {
    if (top_limiter) return;
    SoundManager::Instance().playSE("select");
    if (GameEngine* g = Game("BtnMenuShow")) g->MenuShow();
    Limit(&BtnManager::top_limiter);
}

void BtnManager::BtnMenuClose() {
    SoundManager::Instance().playSE("select");
    if (system_limiter) return;
    if (GameEngine* g = Game("BtnMenuClose")) g->MenuClose();
    // Closing is limited by system_limiter and opening by top_limiter, so a menu that has just
    // been opened can be closed without waiting for the opening press's limiter.
    Limit(&BtnManager::system_limiter);
}

void BtnManager::BtnHintMenuShow() {
    if (top_limiter) return;
    SoundManager::Instance().playSE("select");
    if (GameEngine* g = Game("BtnHintMenuShow")) g->HintMenuShow();
    Limit(&BtnManager::top_limiter);
}

void BtnManager::BtnHintMenuClose() {
    SoundManager::Instance().playSE("select");
    if (system_limiter) return;
    if (GameEngine* g = Game("BtnHintMenuClose")) g->HintMenuClose();
    Limit(&BtnManager::system_limiter);
}

// The back log buttons play no sound here, whether the press is taken or dropped.
void BtnManager::BtnBackLogShow() {
    if (system_limiter) return;
    if (GameEngine* g = Game("BtnBackLogShow")) g->BackLogShow();
    Limit(&BtnManager::system_limiter);
}

void BtnManager::BtnBackLogClose() {
    if (system_limiter) return;
    if (GameEngine* g = Game("BtnBackLogClose")) g->BackLogClose();
    Limit(&BtnManager::system_limiter);
}

// The second press still sounds; ShowJoint releases the limiter.
void BtnManager::BtnClear() {
    // Stopping the sound first cuts off one that is still playing, so each press starts it afresh.
    SoundManager::Instance().stopSE("select");
    SoundManager::Instance().playSE("select");
    Debug::Log("BtnClear");
    if (system_limiter) return;
    Debug::Log("BtnClear  1system_limiter");
    // The flag is set before the routine starts, so a further press returns at the check above
    // while ShowJoint is at work.
    system_limiter = true;
    if (GameEngine* g = Game("BtnClear")) g->StartRoutine(g->ShowJoint());
}

// The guard is set only for a move that leads somewhere, so a button to a scene the game
// does not have yet leaves every button working.
void BtnManager::LeaveScene(const char* button, const char* target) {
    if (system_limiter) return;
    // The sound plays before the target is checked, so a button that leads nowhere still answers
    // the press.
    SoundManager::Instance().playSE("select");
    GameEngine* g = Game(button);
    if (!g || !g->SceneMoveLeads(target)) return;
    // Set directly and not through Limit, whose routine would clear the flag after 0.01 s and let
    // another press in while the scene is changing.
    system_limiter = true;
    // The routine is started on the GameEngine, not on this component, so it belongs to the object
    // that carries out the move.
    g->StartRoutine(g->SceneMove(target));
}

void BtnManager::BtnTitle() { LeaveScene("BtnTitle", "Title"); }
void BtnManager::BtnSelect() { LeaveScene("BtnSelect", "Select"); }
void BtnManager::BtnNext() { LeaveScene("BtnNext", "Next"); }
void BtnManager::BtnRetry() { LeaveScene("BtnRetry", "Retry"); }

void BtnManager::BtnCharaBtn() {
    SoundManager::Instance().playSE("select");
    if (system_limiter) return;
    Limit(&BtnManager::system_limiter);
}

void BtnManager::BtnMoreApp() {
    if (system_limiter) return;
    Limit(&BtnManager::system_limiter);
}

void BtnManager::SystemLimiter() { system_limiter = true; }

}  // namespace hoshi
