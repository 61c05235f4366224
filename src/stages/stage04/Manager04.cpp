/*
 * Runs several separate item chains, each driven by tap handlers and remembered in its own flag or
 * counter. The longer ones alternate between routines and taps: a routine plays its part, shows a
 * remark and ends, and the next back or close tap reaches BackBtnAction, which reads the counter
 * and starts the following part. scoopaction does this for the scoop, hikoukicnt for the paper
 * plane and endcnt for the library door, which ends the stage. BackBtnAction also shuts the
 * anthology and the locker, so their handlers must cope with starting over.
 */
#include "stages/stage04/Manager04.h"

#include "engine/frame/Shown.h"
#include "engine/frame/UpscreenManager.h"
#include "engine/panels/UI_Toolbar.h"
#include "engine/panels/UIManager.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TweenAlpha.h"
#include "sound/SoundManager.h"
#include "stages/StageConventions.h"

namespace hoshi {

using namespace platform;

namespace {

constexpr int kStage = 4;
constexpr int kFlowerBedScreen = 1;
constexpr int kCorridorScreen = 2;
constexpr const char* kTextView = "Up_Text";
constexpr const char* kLockerDialView = "UP_scr03_locker_input";
constexpr const char* kLibraryDoorView = "UP_scr02_library_door";
// Several of these item names are also passed to UpscreenShow to open the item's own view, so each
// must match both uses.
constexpr const char* kRod = "item_rod1";
constexpr const char* kAnthology = "item_bunsyu";
constexpr const char* kWrappedScoop = "item_scoop_paper";
constexpr const char* kScoop = "item_scoop_paper3";
constexpr const char* kLibraryKey = "item_key_library";
constexpr const char* kNameList = "item_meibo";
constexpr const char* kPlane = "item_kamihi";
constexpr const char* kPlaneSheet = "item_55_paper";

// Lines of the stage's own remarks.
constexpr int kLineCorridor = 0;
constexpr int kLineScoopStillWrapped = 7;
constexpr int kLinePlaneSheet = 9;
constexpr int kLineUnwrapped = 11;
constexpr int kLineUnfolded = 13;
constexpr int kLineKeyDugUp = 15;
constexpr int kLineRodReaches = 19;
// Lines of the item remarks.
constexpr int kItemLineRod = 0;
constexpr int kItemLineAnthology = 2;
constexpr int kItemLineWrappedScoop = 6;
constexpr int kItemLineScoop = 10;
// A line number means something only together with its event: kLineNeedsTool is 12 as well, but in
// the shared remarks.
constexpr int kItemLineLibraryKey = 12;
constexpr int kItemLineNameList = 14;
// Lines of the shared remarks.
constexpr int kLineNeedsTool = 12;
constexpr int kLineOutOfReach = 21;

// The wrapping's steps, and the rest.
constexpr float kChainFalls = 1.5f;
constexpr float kWrappingStep = 1.0f;
constexpr float kUnfoldRemark = 0.5f;
constexpr float kDigging = 1.5f;
constexpr float kKeyStep = 0.5f;
constexpr float kPageTurn = 0.3f;
// The pages fill slots 0 to kAnthologyPages - 1 of bookpage, so the picture of a turning page is
// the entry right after them.
constexpr std::size_t kTurningPicture = Manager04::kAnthologyPages;

void SetColliderEnabled(Component* col, bool enabled) {
    if (col) col->SetEnabled(enabled);
}

// An index beyond the end gives null instead of reading past a list that the scene has filled too
// short.
SceneObject* At(const std::vector<SceneObject*>& list, std::size_t i) { return i < list.size() ? list[i] : nullptr; }

}  // namespace

void Manager04::St04Obj::Describe(TypeBuilder<St04Obj>& t) {
    t.field("scr03_sotugyou_bunjyu", &St04Obj::scr03_sotugyou_bunjyu);
    t.field("scr02_kamihikouki", &St04Obj::scr02_kamihikouki);
}

void Manager04::St04UpObj::Describe(TypeBuilder<St04UpObj>& t) {
    t.field("scr03_meibo_note", &St04UpObj::scr03_meibo_note);
    t.field("scr03_locker_door", &St04UpObj::scr03_locker_door);
    t.field("scr03_baketu_on_rod", &St04UpObj::scr03_baketu_on_rod);
    t.field("scr03_meibo_action", &St04UpObj::scr03_meibo_action);
    t.field("scr03_scoopinbucet", &St04UpObj::scr03_scoopinbucet);
    t.field("scr03_chain_lock", &St04UpObj::scr03_chain_lock);
    t.field("scr03_paper_body", &St04UpObj::scr03_paper_body);
    t.field("scr03_scoop_paper2", &St04UpObj::scr03_scoop_paper2);
    t.field("scr03_scoop_colse", &St04UpObj::scr03_scoop_colse);
    t.field("scr03_scoop_open", &St04UpObj::scr03_scoop_open);
    t.field("scr01_flower_dig", &St04UpObj::scr01_flower_dig);
    t.field("scr01_flower_on_key", &St04UpObj::scr01_flower_on_key);
    t.field("scr02_liblary_key01", &St04UpObj::scr02_liblary_key01);
    t.field("scr02_liblary_key02", &St04UpObj::scr02_liblary_key02);
    // Order matters in both lists: a position in bookpage is a page number with the turning
    // picture last, and a position in rods is a length with the folded rod at 0.
    t.field("bookpage", &St04UpObj::bookpage);
    t.field("rods", &St04UpObj::rods);
}

void Manager04::St04ColObj::Describe(TypeBuilder<St04ColObj>& t) {
    t.field("scr03_sotugyou_bunjyu_col", &St04ColObj::scr03_sotugyou_bunjyu_col);
    t.field("input_LockerCrossAction_col", &St04ColObj::input_LockerCrossAction_col);
    t.field("scr01_scoop_action_col", &St04ColObj::scr01_scoop_action_col);
    t.field("scr02_kamihikouki_col", &St04ColObj::scr02_kamihikouki_col);
    t.field("scr02_library_door_col", &St04ColObj::scr02_library_door_col);
}

void Manager04::St04TweenObj::Describe(TypeBuilder<St04TweenObj>& t) { t.field("doorobj", &St04TweenObj::doorobj); }

void Manager04::Describe(TypeBuilder<Manager04>& t) {
    t.base<GameManager>();
    t.field("st04", &Manager04::st04);
    t.field("st04up", &Manager04::st04up);
    t.field("st04col", &Manager04::st04col);
    t.field("st04tween", &Manager04::st04tween);
    t.op("GetRod", &Manager04::GetRod);
    t.op("GetScoop", &Manager04::GetScoop);
    t.op("GetSotugyou", &Manager04::GetSotugyou);
    t.op("GetMeibo", &Manager04::GetMeibo);
    t.op("InputBucketClear", &Manager04::InputBucketClear);
    t.op("ScoopActionFlower", &Manager04::ScoopActionFlower);
    t.op("LibraryDoorKey", &Manager04::LibraryDoorKey);
    t.op("LockerCrossAction", &Manager04::LockerCrossAction);
    t.op("InputLockerClear", &Manager04::InputLockerClear);
    t.op("RodAction", &Manager04::RodAction);
    t.op("KmihikoukiAction", &Manager04::KmihikoukiAction);
    t.op("ChangeActionKamiHikoki", &Manager04::ChangeActionKamiHikoki);
    t.op("BookPager", &Manager04::BookPager);
    t.op("MeiboTauchAction", &Manager04::MeiboTauchAction);
}

Routine Manager04::StartAsync() {
    co_await GameManager::StartAsync();
    co_await OpenStageWithToolbar(*this, kStage, kTextView);
}

void Manager04::Gimmic(SceneObject* obj3d, SceneObject* obj2d) {
    GameManager::Gimmic(obj3d, obj2d);
    if (obj2d) Debug::Log(obj2d->Name());
}

// The flower bed is the end of the way: the frame's centre button would lead on to screen 0,
// which this stage does not have, so it is hidden there (a door leads back to the corridor).
void Manager04::LocationEvent(int screen_num) {
    GameManager::LocationEvent(screen_num);
    if (screen_num == kFlowerBedScreen) {
        if (UI_Toolbar* tool = ui ? ui->tool : nullptr) SetShown(tool->move.btn_center, false);
    }
    // The corridor's remark comes on the first arrival only; fastcome is never cleared here.
    if (screen_num != kCorridorScreen || fastcome) return;
    fastcome = true;
    UpscreenShow(kTextView, "upscreen", false);
    TextShow(StageRemarksEvent(kStage), kLineCorridor, true);
}

// A remark on a screen goes over the text view, which brings the dialogue's buttons.
void Manager04::Remark(const std::string& event, int line) {
    // With a view already up, the remark goes over that view and the text view is not opened.
    if (up_screen && !up_screen->isUp) UpscreenShow(kTextView, "upscreen", false);
    TextShow(event, line, true);
}

// --- Items taken ---

void Manager04::GetRod() { PickUpItem(*this, st04up.scr03_baketu_on_rod, kRod, kItemLineRod); }

void Manager04::GetScoop() { PickUpItem(*this, st04up.scr03_scoopinbucet, kWrappedScoop, kItemLineWrappedScoop); }

void Manager04::GetSotugyou() {
    // The touch area goes off along with the book, so the same spot cannot hand it over twice.
    SetColliderEnabled(st04col.scr03_sotugyou_bunjyu_col, false);
    PickUpItem(*this, st04.scr03_sotugyou_bunjyu, kAnthology, kItemLineAnthology);
}

void Manager04::GetMeibo() { PickUpItem(*this, st04up.scr03_meibo_note, kNameList, kItemLineNameList); }

// --- The scoop ---

void Manager04::InputBucketClear() {
    UpscreenBack();
    UpEventStop(true);
    StartRoutine(Unwrap());
}

// Starts with scoopaction going from 0 to 1, the value on which BackBtnAction unfolds the scoop.
// The stop set by InputBucketClear therefore has to last through the waits, or a back tap would
// start the unfolding early. The chain goes after 1.5 seconds, the outer paper after 2.5, the
// folded scoop shows after 3.5 and the remark comes after 4.5.
Routine Manager04::Unwrap() {
    scoopaction += 1;
    co_await WaitSeconds(kChainFalls);
    SetShown(st04up.scr03_chain_lock, false);
    co_await WaitSeconds(kWrappingStep);
    SetShown(st04up.scr03_paper_body, false);
    SoundManager::Instance().playSE("open_paper");
    SetShown(st04up.scr03_scoop_paper2, true);
    co_await WaitSeconds(kWrappingStep);
    SetShown(st04up.scr03_scoop_paper2, false);
    SetShown(st04up.scr03_scoop_colse, true);
    co_await WaitSeconds(kWrappingStep);
    TextShow(StageRemarksEvent(kStage), kLineUnwrapped, true);
    // The routine ends here; the sequence goes on when the close tap reaches BackBtnAction with
    // scoopaction at 1.
    WaitForCloseTap(*this);
}

// The close tap has closed the scoop's view; it opens again with the scoop unfolded.
Routine Manager04::UnfoldScoop() {
    scoopaction += 1;
    UpEventStop(true);
    // The pictures are swapped before the view is shown again, so it appears with the scoop
    // already unfolded.
    SetShown(st04up.scr03_scoop_colse, false);
    SetShown(st04up.scr03_scoop_open, true);
    UpscreenShow(kWrappedScoop, "upscreen", false);
    co_await WaitSeconds(kUnfoldRemark);
    TextShow(StageRemarksEvent(kStage), kLineUnfolded, true);
    WaitForCloseTap(*this);
}

// Last step of the scoop, taking scoopaction from 4 to 5, where no back tap acts on it any more.
// It lifts the stop set by UnfoldScoop and closes the wrapped scoop's view before that item is
// exchanged for the ready one.
void Manager04::GetScoopend() {
    scoopaction += 1;
    UpEventStop(false);
    UpscreenClose(true);
    UpscreenShow(kScoop, "upscreen", false);
    ItemUse(kWrappedScoop);
    ItemGet(kScoop, false, true);
    TextShow(ItemRemarksEvent(kStage), kItemLineScoop, true);
}

// The flower bed: the ready scoop digs it up; then the key that shows can be taken. Without
// the scoop the bed says what is missing.
void Manager04::ScoopActionFlower() {
    // The order of the checks carries the sequence: digging uses up the scoop, so the next tap
    // passes this branch and reaches the key.
    if (ItemInHand(*this, kScoop)) {
        StartRoutine(DigFlowerBed());
    } else if (lookkey) {
        // Cleared at once, so the key is handed over a single time; the bed's touch area goes off
        // below because nothing is left to do there.
        lookkey = false;
        SetShown(st04up.scr01_flower_on_key, false);
        ItemGet(kLibraryKey, false, true);
        UpscreenShow(kLibraryKey, "upscreen", false);
        SetColliderEnabled(st04col.scr01_scoop_action_col, false);
        TextShow(ItemRemarksEvent(kStage), kItemLineLibraryKey, true);
    } else if (ItemInHand(*this, kWrappedScoop)) {
        TextShow(StageRemarksEvent(kStage), kLineScoopStillWrapped, true);
    } else {
        TextShow(std::string(kCommonRemarks), kLineNeedsTool, true);
    }
}

Routine Manager04::DigFlowerBed() {
    UpEventStop(true);
    SetShown(st04up.scr01_flower_dig, true);
    SoundManager::Instance().playSE("shovel_dig");
    // Used up before the wait rather than after it, so a tap during the digging does not find the
    // scoop in hand and dig again.
    ItemUse(kScoop);
    co_await WaitSeconds(kDigging);
    TextShow(StageRemarksEvent(kStage), kLineKeyDugUp, true);
    // Set only after the digging time and the remark, so the key cannot be taken while the bed is
    // still being dug.
    lookkey = true;
    UpEventStop(false);
}

// --- The library door ---

void Manager04::LibraryDoorKey() {
    // Set by BackBtnAction when the door opens; from then on taps on the door are ignored.
    if (lastorder) return;
    if (!ItemInHand(*this, kLibraryKey)) {
        TextShow(std::string(kCommonRemarks), kLineStaysShut, true);
        return;
    }
    // Off before the routine starts, so the key cannot be turned twice.
    SetColliderEnabled(st04col.scr02_library_door_col, false);
    ItemUse(kLibraryKey);
    UpEventStop(true);
    StartRoutine(TurnLibraryKey());
}

// Raises endcnt to 1 right away, which lets the next back tap open the door. The stop set by
// LibraryDoorKey covers the two half-second waits and is lifted just before the remark, whose
// close tap is that next tap.
Routine Manager04::TurnLibraryKey() {
    endcnt += 1;
    co_await WaitSeconds(kKeyStep);
    SetShown(st04up.scr02_liblary_key01, true);
    co_await WaitSeconds(kKeyStep);
    SetShown(st04up.scr02_liblary_key01, false);
    SetShown(st04up.scr02_liblary_key02, true);
    SoundManager::Instance().playSE("open_lock");
    UpEventStop(false);
    if (UI_Toolbar* tool = ui ? ui->tool : nullptr) SetShown(tool->top.obj, false);
    TextShow(std::string(kCommonRemarks), kLineLockOpened, true);
}

// --- The locker ---

void Manager04::LockerCrossAction() {
    // Until the dials are solved a tap opens their view. Afterwards it opens the door and switches
    // this touch area off, until BackBtnAction shuts the door again.
    if (!lockerclear) {
        OnUpCommon(kLockerDialView);
        return;
    }
    SoundManager::Instance().playSE("locker_open");
    SetShown(st04up.scr03_locker_door, true);
    SetColliderEnabled(st04col.input_LockerCrossAction_col, false);
}

void Manager04::InputLockerClear() {
    // Only the lock is released here; the door itself opens on the next tap, through
    // LockerCrossAction.
    lockerclear = true;
    UpscreenBack();
    OnCommonSerif(kLineLockOpened);
}

// --- The rod and the paper plane ---

// Each tap shows the next length, 1, 2, 3 (full), 0 (folded), 1, …; only the full length
// reaches the plane.
void Manager04::RodAction() {
    SoundManager::Instance().playSE("rod");
    for (SceneObject* step : st04up.rods) SetShown(step, false);
    // The first tap starts at 1 whatever the counter held. After that rodinterger is the length
    // the next tap will show, not the one on display.
    if (!fastrodtap) {
        fastrodtap = true;
        rodinterger = 1;
    }
    const int shown = rodinterger;
    SetShown(At(st04up.rods, static_cast<std::size_t>(shown)), true);
    rodinterger = (shown + 1) % kRodSteps;
    // Worked out anew on each tap, so going one step past the full length takes the reach away
    // again.
    kamihikoukinitodoku = shown == kRodSteps - 1;
}

void Manager04::KmihikoukiAction() {
    // All three must hold: the plane not yet reached, the rod at full length and the rod in hand.
    // Nothing is taken here; step 1 only tells BackBtnAction to hand over the plane when the
    // remark is closed.
    if (hikoukicnt == 0 && kamihikoukinitodoku && ItemInHand(*this, kRod)) {
        hikoukicnt = 1;
        Remark(StageRemarksEvent(kStage), kLineRodReaches);
    } else {
        Remark(std::string(kCommonRemarks), kLineOutOfReach);
    }
}

void Manager04::ChangeActionKamiHikoki() {
    // The plane's view closes before the item is exchanged, and the sheet then opens in a view of
    // its own.
    UpscreenClose(true);
    ItemUse(kPlane);
    ItemGet(kPlaneSheet, false, true);
    UpscreenShow(kPlaneSheet, "upscreen", false);
    TextShow(StageRemarksEvent(kStage), kLinePlaneSheet, true);
}

// --- The anthology and the name list ---

void Manager04::BookPager() {
    // From the last page the counter wraps to 0, the cover. It moves before the turn begins, so
    // two quick taps advance it twice and both turns end on the later page.
    bookpageinteger = (bookpageinteger + 1) % kAnthologyPages;
    StartRoutine(TurnPage());
}

// The page is read when the turn ends, so a back tap during the turn (which shuts the book)
// leaves the cover showing rather than a second page on top of it.
Routine Manager04::TurnPage() {
    SoundManager::Instance().playSE("page");
    // No page has the number -1, so this hides them all while the turning picture shows.
    ShowOnlyPage(-1);
    if (!farstpager) {
        // Marks the book as opened and sets the counter to 1, so the first tap leads from the
        // cover to page 1.
        farstpager = true;
        bookpageinteger = 1;
    }
    SetShown(At(st04up.bookpage, kTurningPicture), true);
    co_await WaitSeconds(kPageTurn);
    SetShown(At(st04up.bookpage, kTurningPicture), false);
    ShowOnlyPage(bookpageinteger);
}

void Manager04::ShowOnlyPage(int page) {
    // Covers the pages alone; the turning picture lies outside this range and its callers hide it
    // themselves.
    for (int i = 0; i < kAnthologyPages; ++i) SetShown(At(st04up.bookpage, static_cast<std::size_t>(i)), i == page);
}

void Manager04::MeiboTauchAction() { SetShown(st04up.scr03_meibo_action, !IsShown(st04up.scr03_meibo_action)); }

// --- Back and close taps ---

// One step of each sequence per tap. The scoop's step is read once: the unfolding routine
// raises it from 2 to 3 in its first step, before this returns, and the same tap must not also
// hand over the ready scoop.
void Manager04::BackBtnAction() {
    // The base deals with the tap first, so the checks on up_screen below see what is left open,
    // and views shown below come after its handling. The blocks do not return early, because each
    // sequence has to get its look at the same tap.
    GameManager::BackBtnAction();
    UI_Toolbar* tool = ui ? ui->tool : nullptr;
    if (endcnt == 1) {
        // Moved on to 2 so that the door opens and the clear starts only once.
        endcnt = 2;
        lastorder = true;
        // The door's remark closes with its view; the view comes back to show the door open.
        if (up_screen && up_screen->now_up() != kLibraryDoorView) UpscreenShow(kLibraryDoorView, "upscreen", false);
        UpEventStop(true);
        if (st04tween.doorobj) st04tween.doorobj->PlayForward();
        SoundManager::Instance().playSE("classroom_door");
        StartRoutine(ClearAfter(*this, kClearWait));
    }
    // Shuts the book on its cover. Zeroing the counter also makes a turn still running end on the
    // cover, and clearing farstpager makes the next tap start at page 1.
    if (farstpager) {
        ShowOnlyPage(0);
        SetShown(At(st04up.bookpage, kTurningPicture), false);
        farstpager = false;
        bookpageinteger = 0;
    }
    const int scoop = scoopaction;
    // Counting the routines' own steps, scoopaction runs 1, 2, 3 for the unfolding and 3, 4, 5 for
    // the ready scoop, so each branch is taken once.
    if (scoop == 3) {
        scoopaction = 4;
        if (tool) SetShown(tool->action.obj, false);
        GetScoopend();
    } else if (scoop == 1) {
        scoopaction = 2;
        if (tool) SetShown(tool->action.obj, false);
        StartRoutine(UnfoldScoop());
    }
    if (hikoukicnt == 1) {
        // The plane leaves the corridor on the tap that closes the remark. Its touch area goes
        // with it, and the rod is used up in the exchange.
        hikoukicnt = 2;
        SetColliderEnabled(st04col.scr02_kamihikouki_col, false);
        SetShown(st04.scr02_kamihikouki, false);
        ItemUse(kRod);
        ItemGet(kPlane, false, true);
        UpscreenShow(kPlane, "upscreen", false);
    }
    // The locker shuts only when no view is left open. lockerclear stays set, so the next tap
    // opens the door without the dials.
    if (up_screen && !up_screen->isUp && st04up.scr03_locker_door) {
        SetShown(st04up.scr03_locker_door, false);
        SetColliderEnabled(st04col.input_LockerCrossAction_col, true);
    }
}

}  // namespace hoshi
