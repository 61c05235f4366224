/*
 * Drives a stage in which a rag is wetted at the tap, dirt is wiped off a padlock and a wall, and
 * the solved padlock leads to the door opening. Taps set flags, while the water and the wiping run
 * as routines between UpEventStop(true) and UpEventStop(false). The two wiping operations share
 * WipeAway and read each other's flag to know when the rag is used up. NankinInputCleaar sets
 * endcnt to 1, BackBtnAction takes it to 2 and OpenTheDoor to 3, and the next back tap makes it 4
 * and starts the clear.
 */
#include "stages/stage02/Manager02.h"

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

constexpr int kStage = 2;
constexpr const char* kTextView = "Up_Text";
constexpr const char* kDoorView = "UP_scr01_door";
constexpr const char* kGymView = "UP_scr01_taikukan";
constexpr const char* kEntranceView = "UP_scr01_genkan";
constexpr const char* kDryRag = "item_zoukin1";
constexpr const char* kWetRag = "item_zoukin2";
constexpr float kWipeSeconds = 1.0f;
constexpr float kHandleSeconds = 0.5f;

// Lines of the stage's own remarks.
constexpr int kLineArrivedInHall = 0;
constexpr int kLineDusterTaken = 3;
constexpr int kLineDoorLocked = 6;
constexpr int kLineRagIsDry = 10;
constexpr int kLinePadlockClean = 12;
constexpr int kLineWallClean = 14;
constexpr int kLineDoorOpen = 16;
constexpr int kLineGym = 18;
// Lines of the item remarks.
constexpr int kItemLineDryRag = 0;
constexpr int kItemLineWetRag = 2;
// Line of the shared remarks: something that wants wiping, and nothing to wipe it with.
constexpr int kLineWantsWiping = 8;
constexpr int kNoRemark = -1;

void SetColliderEnabled(Component* col, bool enabled) {
    if (col) col->SetEnabled(enabled);
}

// Two calls restore the first state, whichever way the scene had set it; RunWater relies on this.
void Flip(SceneObject* object) { SetShown(object, !IsShown(object)); }

}  // namespace

void Manager02::St02Obj::Describe(TypeBuilder<St02Obj>& t) { t.field("scr00walldirty", &St02Obj::scr00walldirty); }

void Manager02::St02UpObj::Describe(TypeBuilder<St02UpObj>& t) {
    t.field("scr01_duster", &St02UpObj::scr01_duster);
    t.field("scr01_duster_u", &St02UpObj::scr01_duster_u);
    t.field("scr01_jyagus_01", &St02UpObj::scr01_jyagus_01);
    t.field("scr01_jyagus_02", &St02UpObj::scr01_jyagus_02);
    t.field("scr01_jyagu_water", &St02UpObj::scr01_jyagu_water);
    t.field("scr01_dirty", &St02UpObj::scr01_dirty);
    t.field("scr01_genkan_open", &St02UpObj::scr01_genkan_open);
    t.field("scr01_nankin_chean", &St02UpObj::scr01_nankin_chean);
    t.field("scr01_nankin_chean_u", &St02UpObj::scr01_nankin_chean_u);
}

void Manager02::St02ColObj::Describe(TypeBuilder<St02ColObj>& t) {
    t.field("scr01_dirty_col", &St02ColObj::scr01_dirty_col);
    t.field("scr00_wall_dirty_col", &St02ColObj::scr00_wall_dirty_col);
}

void Manager02::St02TweenObj::Describe(TypeBuilder<St02TweenObj>& t) {
    t.field("scr01_dirty_u", &St02TweenObj::scr01_dirty_u);
    t.field("scr00_dirty_w", &St02TweenObj::scr00_dirty_w);
}

void Manager02::Describe(TypeBuilder<Manager02>& t) {
    t.base<GameManager>();
    t.field("st02", &Manager02::st02);
    t.field("st02up", &Manager02::st02up);
    t.field("st02col", &Manager02::st02col);
    t.field("st02tween", &Manager02::st02tween);
    t.op("GetScr01Duster", &Manager02::GetScr01Duster);
    t.op("WaterTapAction", &Manager02::WaterTapAction);
    t.op("NankinjyoClean", &Manager02::NankinjyoClean);
    t.op("WallCleaner", &Manager02::WallCleaner);
    t.op("GenkanFarst", &Manager02::GenkanFarst);
    t.op("TaikukanMove", &Manager02::TaikukanMove);
    t.op("NankinInputCleaar", &Manager02::NankinInputCleaar);
}

Routine Manager02::StartAsync() {
    co_await GameManager::StartAsync();
    if (UI_Toolbar* tool = ui ? ui->tool : nullptr) {
        SetShown(tool->action.obj, true);
        SetShown(tool->move.obj, true);
        // The dummy takes the centre button's place, and its being shown tells LocationEvent that
        // the first screen change is still to come.
        SetShown(tool->move.btn_center, false);
        SetShown(tool->move.btn_damy_center, true);
    }
    co_await OpenStage(*this, kStage, kTextView);
}

void Manager02::Gimmic(SceneObject* obj3d, SceneObject* obj2d) {
    GameManager::Gimmic(obj3d, obj2d);
    if (obj2d) Debug::Log(obj2d->Name());
}

// The dummy centre button stands in for the centre one from the start until the first screen
// change; that change hides it (nothing else does) and brings the hall's first remark.
void Manager02::LocationEvent(int screen_num) {
    GameManager::LocationEvent(screen_num);
    UI_Toolbar* tool = ui ? ui->tool : nullptr;
    if (!tool || !IsShown(tool->move.btn_damy_center)) return;
    SetShown(tool->move.btn_damy_center, false);
    UpscreenShow(kTextView, "upscreen", false);
    TextShow(StageRemarksEvent(kStage), kLineArrivedInHall, true);
}

void Manager02::ScreenRemark(const std::string& event, int line) {
    // A remark on the bare screen needs the text view under it; with a zoom view open, that view
    // stays as it is.
    if (up_screen && !up_screen->isUp) UpscreenShow(kTextView, "upscreen", false);
    TextShow(event, line, true);
}

void Manager02::GetScr01Duster() {
    if (!IsShown(st02up.scr01_duster)) {
        TextShow(StageRemarksEvent(kStage), kLineDusterTaken, true);
        return;
    }
    // PickUpItem hides just the one object it is given, so the duster's other object is hidden
    // here.
    SetShown(st02up.scr01_duster_u, false);
    PickUpItem(*this, st02up.scr01_duster, kDryRag, kItemLineDryRag);
}

// The first tap runs the water, and a tap with the dry rag in hand while it runs washes the rag.
// With the water running and no rag, or once the rag is washed, a tap does nothing.
void Manager02::WaterTapAction() {
    if (zoukinwash) return;
    if (wateranim && ItemInHand(*this, kDryRag)) {
        zoukinwash = true;
        // StartRoutine runs the routine up to its first wait, so the stop holds before the views
        // change below and ends a frame later.
        StartRoutine(HoldForOneFrame());
        SoundManager::Instance().playSE("zoukin");
        ItemUse(kDryRag);
        ItemGet(kWetRag, false, true);
        UpscreenShow(kWetRag, "upscreen", false);
        TextShow(ItemRemarksEvent(kStage), kItemLineWetRag, true);
    } else if (!wateranim) {
        StartRoutine(RunWater());
    }
}

Routine Manager02::HoldForOneFrame() {
    UpEventStop(true);
    co_await NextFrame();
    UpEventStop(false);
}

// The handle turns and turns back, and the water runs until the player leaves the tap.
Routine Manager02::RunWater() {
    UpEventStop(true);
    // Set before the first wait, so a second tap during this one-second routine cannot start it
    // again.
    wateranim = true;
    SoundManager::Instance().playSE("jyaguchi");
    Flip(st02up.scr01_jyagus_01);
    Flip(st02up.scr01_jyagus_02);
    co_await WaitSeconds(kHandleSeconds);
    SoundManager::Instance().playSE("jyaguchi");
    Flip(st02up.scr01_jyagus_01);
    Flip(st02up.scr01_jyagus_02);
    SoundManager::Instance().playSE("water");
    SetShown(st02up.scr01_jyagu_water, true);
    co_await WaitSeconds(kHandleSeconds);
    UpEventStop(false);
}

// The dirt goes at once and the tween plays during the one-second wait. The remark comes last,
// after the stop is lifted.
Routine Manager02::WipeAway(SceneObject* dirt, TweenAlpha* fading, int line_after) {
    UpEventStop(true);
    SetShown(dirt, false);
    if (fading) fading->PlayForward();
    co_await WaitSeconds(kWipeSeconds);
    UpEventStop(false);
    if (line_after != kNoRemark) TextShow(StageRemarksEvent(kStage), line_after, true);
}

// The wet rag does for both the padlock and the wall; whichever is wiped second uses it up.
void Manager02::NankinjyoClean() {
    if (ItemInHand(*this, kWetRag)) {
        if (!nankinclean) SoundManager::Instance().playSE("fuku");
        nankinclean = true;
        SetColliderEnabled(st02col.scr01_dirty_col, false);
        // Wiping the padlock first leaves wallclean false here, so the rag stays in hand;
        // WallCleaner then finds nankinclean true and uses it up.
        if (wallclean) ItemUse(kWetRag);
        StartRoutine(WipeAway(st02up.scr01_dirty, st02tween.scr01_dirty_u, kLinePadlockClean));
    } else if (ItemInHand(*this, kDryRag)) {
        TextShow(StageRemarksEvent(kStage), kLineRagIsDry, true);
    } else {
        TextShow(std::string(kCommonRemarks), kLineWantsWiping, true);
    }
}

void Manager02::WallCleaner() {
    // Nothing here switches the wall's touch area off, so its dirt is tested as well: a later tap
    // with the wet rag still in hand falls through to the clean-wall remark.
    if (ItemInHand(*this, kWetRag) && IsShown(st02.scr00walldirty)) {
        if (!wallclean) SoundManager::Instance().playSE("fuku");
        wallclean = true;
        if (nankinclean) ItemUse(kWetRag);
        StartRoutine(WipeAway(st02.scr00walldirty, st02tween.scr00_dirty_w, kNoRemark));
    } else if (ItemInHand(*this, kDryRag)) {
        ScreenRemark(StageRemarksEvent(kStage), kLineRagIsDry);
    } else if (wallclean) {
        ScreenRemark(StageRemarksEvent(kStage), kLineWallClean);
    } else {
        ScreenRemark(std::string(kCommonRemarks), kLineWantsWiping);
    }
}

// The first tap only says that the door is locked; later ones open the door's view.
void Manager02::GenkanFarst() {
    if (farstgenkanup) {
        OnUpCommon(kDoorView);
        return;
    }
    farstgenkanup = true;
    TextShow(StageRemarksEvent(kStage), kLineDoorLocked, true);
}

void Manager02::TaikukanMove() {
    OnUpCommon(kGymView);
    // The view opens on every tap, the remark comes on the first alone.
    if (fasttaikukan) return;
    fasttaikukan = true;
    TextShow(StageRemarksEvent(kStage), kLineGym, true);
}

void Manager02::NankinInputCleaar() {
    endcnt += 1;
    UpscreenBack();
    if (UI_Toolbar* tool = ui ? ui->tool : nullptr) SetShown(tool->top.obj, false);
    SetShown(st02up.scr01_nankin_chean, false);
    SetShown(st02up.scr01_nankin_chean_u, false);
    SoundManager::Instance().playSE("jyoumae");
    UpEventStop(true);
    // Comes after UpEventStop so that its lowering of the all-blocker stands, and the close tap
    // that leads to step 2 can land.
    WaitForCloseTap(*this);
    TextShow(std::string(kCommonRemarks), kLineLockOpened, true);
}

Routine Manager02::OpenTheDoor() {
    // The step is 3 for the whole 2.5 s below, so a back tap let through meanwhile would start the
    // clear; the caller's UpEventStop(true) has to come before this routine.
    endcnt += 1;
    co_await WaitSeconds(1.0f);
    SetShown(st02up.scr01_genkan_open, true);
    SoundManager::Instance().playSE("genkan");
    co_await WaitSeconds(1.5f);
    TextShow(StageRemarksEvent(kStage), kLineDoorOpen, true);
    WaitForCloseTap(*this);
}

// One closing step per back or close tap. The door's routine raises endcnt from 2 to 3 in its
// first step, before this returns, so the step is read once: the tap that starts the door
// opening must not also start the clear.
void Manager02::BackBtnAction() {
    GameManager::BackBtnAction();
    const int step = endcnt;
    if (step == 3) {
        endcnt = 4;
        UpEventStop(true);
        StartRoutine(ClearAfter(*this, kClearWait));
    } else if (step == 1) {
        // Moved on before the routine starts, since OpenTheDoor adds one to it: 2 becomes 3.
        endcnt = 2;
        UpscreenClose(true);
        UpscreenShow(kEntranceView, "upscreen", false);
        UpEventStop(true);
        StartRoutine(OpenTheDoor());
    }
    // Every back tap turns the water off, so a rag not yet washed needs the tap run again.
    if (wateranim) {
        wateranim = false;
        SoundManager::Instance().stopSE("water");
        SetShown(st02up.scr01_jyagu_water, false);
    }
}

}  // namespace hoshi
