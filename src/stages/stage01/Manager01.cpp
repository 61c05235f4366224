/*
 * Drives a stage as a chain of tap operations, where what is shown on screen is itself part of the
 * state: a tap asks IsShown which step it stands at, then hides or shows objects to move on. Flags
 * hold what survives leaving a view, such as the opened shelf lock and the fitted part.
 * BackBtnAction undoes the rest, shutting the lid, the figure and the shelf again as the zoom
 * levels are left. Once the paper is solved, Stg01InputClear sets endcnt to 1, and the back taps
 * after it take the closing steps up to the clear.
 */
#include "stages/stage01/Manager01.h"

#include "engine/items/ItemManager.h"
#include "engine/frame/Shown.h"
#include "engine/panels/UIManager.h"
#include "engine/panels/UI_Toolbar.h"
#include "engine/frame/UpscreenManager.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TweenAlpha.h"
#include "stages/StageConventions.h"
#include "sound/SoundManager.h"

namespace hoshi {

using namespace platform;

namespace {

constexpr int kStage = 1;
constexpr const char* kClosingEvent = "ステージ01終了";
constexpr const char* kBoxView = "UP_Scr00_box_base";
constexpr const char* kPaperView = "item_pen_paper_zoom";
constexpr const char* kTextView = "Up_Text";
constexpr const char* kDoorView = "UP_Scr00_door_open";
constexpr int kLineFigureWantsPart = 0;  // of the stage's own remarks
// This 8 and the next index different sets of remarks, so they must not be merged.
constexpr int kLineSomethingInside = 8;
constexpr int kLineSearched = 8;         // of the shared remarks
constexpr int kItemLineKey = 0;          // of the item remarks
constexpr int kItemLineParts = 2;
constexpr int kItemLinePenAndPaper = 5;

void SetColliderEnabled(Component* col, bool enabled) {
    if (col) col->SetEnabled(enabled);
}

}  // namespace

void Manager01::St01Obj::Describe(TypeBuilder<St01Obj>& t) {
    t.field("scr00_haniwa_hand_up", &St01Obj::scr00_haniwa_hand_up);
    t.field("scr00_haniwa_hand_down", &St01Obj::scr00_haniwa_hand_down);
    t.field("scr00_door_open", &St01Obj::scr00_door_open);
}

void Manager01::St01UpObj::Describe(TypeBuilder<St01UpObj>& t) {
    t.field("scr00_UP_haniwa_hand_up", &St01UpObj::scr00_UP_haniwa_hand_up);
    t.field("scr00_UP_haniwa_hand_down", &St01UpObj::scr00_UP_haniwa_hand_down);
    t.field("scr00_UP_Open", &St01UpObj::scr00_UP_Open);
    t.field("scr00_UP_penandpaper", &St01UpObj::scr00_UP_penandpaper);
    t.field("scr00_UP_box_open", &St01UpObj::scr00_UP_box_open);
    t.field("scr00_UP_box_in_nahiwa_hand", &St01UpObj::scr00_UP_box_in_nahiwa_hand);
    t.field("scr00_shelf_open", &St01UpObj::scr00_shelf_open);
    t.field("scr00_shelf_object", &St01UpObj::scr00_shelf_object);
    t.field("scr00_shelf_object_aside", &St01UpObj::scr00_shelf_object_aside);
    t.field("scr00_Table_key", &St01UpObj::scr00_Table_key);
    t.field("scr00_graduate", &St01UpObj::scr00_graduate);
}

void Manager01::St01ColObj::Describe(TypeBuilder<St01ColObj>& t) {
    t.field("scr00_key_col", &St01ColObj::scr00_key_col);
    t.field("scr00_shisaaction_col", &St01ColObj::scr00_shisaaction_col);
    t.field("scr00_mikannokan_col", &St01ColObj::scr00_mikannokan_col);
}

void Manager01::St01TweenObj::Describe(TypeBuilder<St01TweenObj>& t) {
    t.field("lever1", &St01TweenObj::lever1);
    t.field("lever2", &St01TweenObj::lever2);
    t.field("lever3", &St01TweenObj::lever3);
}

void Manager01::Describe(TypeBuilder<Manager01>& t) {
    t.base<GameManager>();
    t.field("st01", &Manager01::st01);
    t.field("st01up", &Manager01::st01up);
    t.field("st01col", &Manager01::st01col);
    t.field("st01tween", &Manager01::st01tween);
    t.op("PutOutGraduate", &Manager01::PutOutGraduate);
    t.op("GetKey", &Manager01::GetKey);
    t.op("TanaLockAction", &Manager01::TanaLockAction);
    t.op("BoxOnShisaAction", &Manager01::BoxOnShisaAction);
    t.op("BoxAction", &Manager01::BoxAction);
    t.op("HaniwaAction", &Manager01::HaniwaAction);
    t.op("GetPenAndPaper", &Manager01::GetPenAndPaper);
    t.op("Stg01InputClear", &Manager01::Stg01InputClear);
}

Routine Manager01::StartAsync() {
    co_await GameManager::StartAsync();
    UI_Toolbar* tool = ui ? ui->tool : nullptr;
    if (tool) {
        SetShown(tool->action.obj, true);
        // The stage stays on one screen, so it sets the groups itself instead of using
        // OpenStageWithToolbar, which would show the move group.
        SetShown(tool->move.obj, false);
    }
    co_await OpenStage(*this, kStage, kTextView);
}

void Manager01::Gimmic(SceneObject* obj3d, SceneObject* obj2d) {
    GameManager::Gimmic(obj3d, obj2d);
    if (obj2d) Debug::Log(obj2d->Name());
}

void Manager01::LocationEvent(int screen_num) { GameManager::LocationEvent(screen_num); }

void Manager01::TapBtnAction(const std::string& text_gimmic) { GameManager::TapBtnAction(text_gimmic); }

void Manager01::PutOutGraduate() {
    // The key's touch area comes on only if the key still lies there; moving the certificate again
    // later has nothing to uncover.
    if (IsShown(st01up.scr00_Table_key)) SetColliderEnabled(st01col.scr00_key_col, true);
    SetShown(st01up.scr00_graduate, false);
    SoundManager::Instance().playSE("put");
}

void Manager01::GetKey() {
    PickUpItem(*this, st01up.scr00_Table_key, "item_key", kItemLineKey);
}

void Manager01::TanaLockAction() {
    TextClose();
    // Unlocking and opening take two taps: the first uses the key and sets shelflock, the next
    // hides the shelf door. shelflock stays set, so a shelf shut again by ResetScreenLook opens
    // without the key.
    if (shelflock) {
        SetShown(st01up.scr00_shelf_open, false);
        // What stands behind the door can be tapped only from here on; ResetScreenLook switches
        // these two areas off again.
        SetColliderEnabled(st01col.scr00_shisaaction_col, true);
        SetColliderEnabled(st01col.scr00_mikannokan_col, true);
        SoundManager::Instance().playSE("drawer");
    } else if (ItemInHand(*this, "item_key")) {
        shelflock = true;
        ItemUse("item_key");
        SoundManager::Instance().playSE("open_lock");
        TextShow(std::string(kCommonRemarks), kLineLockOpened, true);
    } else {
        TextShow(std::string(kCommonRemarks), kLineStaysShut, true);
    }
}

void Manager01::BoxOnShisaAction() {
    // The figurine has to be moved off first; the box view opens on the tap after that.
    if (IsShown(st01up.scr00_shelf_object)) {
        SetShown(st01up.scr00_shelf_object, false);
        SetShown(st01up.scr00_shelf_object_aside, true);
        SoundManager::Instance().playSE("put");
    } else {
        OnUpCommon(kBoxView);
    }
}

// Takes a tap on the box through lid, part and empty box. boxdoor follows along: opening the lid
// makes it 1 and the part's own view makes it 2, so one back tap returns to the open box (1) and a
// second shuts the lid (0).
void Manager01::BoxAction() {
    if (IsShown(st01up.scr00_UP_box_open)) {
        SoundManager::Instance().playSE("kapa");
        SetShown(st01up.scr00_UP_box_open, false);
        boxdoor += 1;
    } else if (IsShown(st01up.scr00_UP_box_in_nahiwa_hand)) {
        PickUpItem(*this, st01up.scr00_UP_box_in_nahiwa_hand, "item_parts", kItemLineParts);
        boxdoor += 1;
    } else {
        TextShow(std::string(kCommonRemarks), kLineSearched, true);
    }
}

// Fitting the part, raising the hand and opening the figure take three taps in that order. The
// tests run from the last state back to the first, so the raised hand is asked for before sethand,
// which stays true from the fitting on.
void Manager01::HaniwaAction() {
    if (IsShown(st01.scr00_haniwa_hand_up)) {
        if (IsShown(st01up.scr00_UP_Open)) {
            // The pen and paper answer their own tap; around them the figure says what it holds.
            if (IsShown(st01up.scr00_UP_penandpaper))
                TextShow(StageRemarksEvent(kStage), kLineSomethingInside, true);
            else
                TextShow(std::string(kCommonRemarks), kLineSearched, true);
            return;
        }
        SetShown(st01up.scr00_UP_Open, true);
        SoundManager::Instance().playSE("kapa");
        // A count that is already running is left alone; GetPenAndPaper raises it from 1 to 2 for
        // the item's view.
        if (haniwadoor == 0) haniwadoor = 1;
    } else if (sethand) {
        // The hand is drawn both in the zoom view and on screen 0, so the two pairs change
        // together.
        SetShown(st01up.scr00_UP_haniwa_hand_down, false);
        SetShown(st01.scr00_haniwa_hand_down, false);
        SetShown(st01up.scr00_UP_haniwa_hand_up, true);
        SetShown(st01.scr00_haniwa_hand_up, true);
        SoundManager::Instance().playSE("open_lock");
        TextShow(std::string(kCommonRemarks), kLineLockOpened, true);
    } else if (ItemInHand(*this, "item_parts")) {
        ItemUse("item_parts");
        SoundManager::Instance().playSE("put");
        SetShown(st01up.scr00_UP_haniwa_hand_down, true);
        SetShown(st01.scr00_haniwa_hand_down, true);
        sethand = true;
    } else {
        TextShow(StageRemarksEvent(kStage), kLineFigureWantsPart, true);
    }
}

void Manager01::GetPenAndPaper() {
    PickUpItem(*this, st01up.scr00_UP_penandpaper, "item_pen_paper", kItemLinePenAndPaper);
    haniwadoor += 1;
}

void Manager01::Stg01InputClear() {
    endcnt += 1;
    if (UI_Toolbar* tool = ui ? ui->tool : nullptr) {
        SetShown(tool->move.obj, false);
        SetShown(tool->top.obj, false);
    }
    UpscreenShow(kPaperView, "upscreen", false);
    TextShow(kClosingEvent, 0, true);
}

void Manager01::ResetScreenLook() {
    SetShown(st01up.scr00_graduate, true);
    SetShown(st01up.scr00_shelf_open, true);
    SetShown(st01up.scr00_shelf_object, true);
    SetShown(st01up.scr00_shelf_object_aside, false);
    SetColliderEnabled(st01col.scr00_shisaaction_col, false);
    SetColliderEnabled(st01col.scr00_mikannokan_col, false);
}

void Manager01::BackBtnAction() {
    GameManager::BackBtnAction();
    // The base handles the tap first, so isUp tells whether a zoom view is still open after it;
    // the screen is put back only when none is.
    if (up_screen && !up_screen->isUp) ResetScreenLook();
    if (BackOutOfZoomLevel(boxdoor)) SetShown(st01up.scr00_UP_box_open, true);
    // The last level out of the figure also closes the view, where the box only gets its lid back.
    if (BackOutOfZoomLevel(haniwadoor)) {
        UpscreenClose(true);
        SetShown(st01up.scr00_UP_Open, false);
    }
    // One step per tap: the else keeps the change from 1 to 2 from running the clear at once, and
    // 3 matches neither branch, so the clear starts once.
    if (endcnt == 1) {
        endcnt = 2;
        UpscreenClose(true);
        if (UI_Toolbar* tool = ui ? ui->tool : nullptr) {
            SetShown(tool->move.obj, false);
            SetShown(tool->top.obj, false);
        }
        // The door opens where the player can see it, before the clear.
        SetShown(st01.scr00_door_open, true);
        SoundManager::Instance().playSE("classroom_door");
        UpscreenShow(kDoorView, "upscreen", false);
        TextShow(kClosingEvent, 2, true);
    } else if (endcnt == 2) {
        endcnt = 3;
        UpEventStop(true);
        if (UI_Toolbar* tool = ui ? ui->tool : nullptr) SetShown(tool->move.obj, false);
        StartRoutine(ClearAfter(*this, kClearWait));
    }
}

}  // namespace hoshi
