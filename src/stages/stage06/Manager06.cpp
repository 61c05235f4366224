/*
 * Turns taps and lock events into item pickups, view changes and remarks. Progress is kept in
 * plain flags: boxinputclear decides whether a tap on the song box leads to its lock or lifts the
 * lid, and taikukan limits one remark to the first look. GetPhot raises endcnt from 0 to 1, and
 * the next BackBtnAction takes it to 2 and starts ClearStage, so the ending needs both calls in
 * that order.
 */
#include "stages/stage06/Manager06.h"

#include "engine/frame/ScreenManager.h"
#include "engine/frame/Shown.h"
#include "engine/frame/UpscreenManager.h"
#include "engine/panels/UI_Toolbar.h"
#include "engine/panels/UIManager.h"
#include "platform/scene/SceneObject.h"
#include "sound/SoundManager.h"
#include "stages/StageConventions.h"
#include "stages/stage06/BoxInputSt06.h"

namespace hoshi {

using namespace platform;

namespace {

constexpr int kStage = 6;
constexpr int kStoreroom = 5;
constexpr int kGymFloor = 0;
constexpr const char* kTextView = "Up_Text";
constexpr const char* kGymStageView = "UP_bg2_up_taikukan2";
constexpr const char* kSongBoardView = "UP_bg2_up_taikukan_kouka";
constexpr const char* kLockView = "UP_st6_up_uta_box2_input";
constexpr const char* kPhotoView = "UP_st6_up_photo";
constexpr const char* kCanOpener = "item_kankiri";
constexpr const char* kMusicBox = "item_oto_box";
constexpr const char* kMap = "item_map";

// Lines of the stage's own remarks.
constexpr int kLineCanShut = 0;
constexpr int kLinePhoto = 2;
constexpr int kLineGymStage = 6;
// Lines of the item remarks.
constexpr int kItemLineCanOpener = 0;
constexpr int kItemLineMusicBox = 2;
constexpr int kItemLineMap = 4;
// Line of the shared remarks: the school song board.
constexpr int kLineSongBoard = 32;

}  // namespace

void Manager06::St06Obj::Describe(TypeBuilder<St06Obj>& t) {
    t.field("scr05_hako_obj", &St06Obj::scr05_hako_obj);
    t.field("scr05_kankiri_obj", &St06Obj::scr05_kankiri_obj);
}

void Manager06::St06UpObj::Describe(TypeBuilder<St06UpObj>& t) {
    t.field("scr05_hako_obj_up", &St06UpObj::scr05_hako_obj_up);
    t.field("scr05_kankiri_obj_up", &St06UpObj::scr05_kankiri_obj_up);
    t.field("scr05_box_futa", &St06UpObj::scr05_box_futa);
    t.field("scr05_box_open", &St06UpObj::scr05_box_open);
    t.field("scr05_box_photo", &St06UpObj::scr05_box_photo);
    t.field("scr00_kanopen", &St06UpObj::scr00_kanopen);
    t.field("scr00_kan_in_map", &St06UpObj::scr00_kan_in_map);
}

// The strings are the names the scene binds by, so changing one breaks its wiring even though the
// code still compiles.
void Manager06::Describe(TypeBuilder<Manager06>& t) {
    t.base<GameManager>();
    t.field("st06", &Manager06::st06);
    t.field("st06up", &Manager06::st06up);
    t.field("st06col", &Manager06::st06col);
    t.field("st06tween", &Manager06::st06tween);
    // Filled through this registration; no method of the class assigns it, hence the null check in
    // BackBtnAction.
    t.field("boxinput", &Manager06::boxinput);
    t.op("GetKankiri", &Manager06::GetKankiri);
    t.op("ActionKan", &Manager06::ActionKan);
    t.op("GetMap", &Manager06::GetMap);
    t.op("GetHako", &Manager06::GetHako);
    t.op("TaikukanFast", &Manager06::TaikukanFast);
    t.op("TaikukanKouka", &Manager06::TaikukanKouka);
    t.op("ActionBox", &Manager06::ActionBox);
    t.op("BoxInputClear", &Manager06::BoxInputClear);
    t.op("BoxInputng", &Manager06::BoxInputng);
    t.op("GetPhot", &Manager06::GetPhot);
}

Routine Manager06::StartAsync() {
    co_await GameManager::StartAsync();
    if (UI_Toolbar* tool = ui ? ui->tool : nullptr) {
        SetShown(tool->action.obj, true);
        SetShown(tool->move.obj, true);
    }
    co_await OpenStage(*this, kStage, kTextView);
}

void Manager06::LocationMove(const std::string& location_name) {
    // Without a screen manager -1 matches neither screen, so the name is passed on unchanged.
    const int now = screen ? screen->now_screen : -1;
    // Only the pair of button and screen is redirected: "right" on screen 5 becomes "Screen_00",
    // while "right" on screen 0 goes to the frame as it came.
    if (location_name == "right" && now == kStoreroom)
        GameManager::LocationMove("Screen_00");
    else if (location_name == "center" && now == kGymFloor)
        GameManager::LocationMove("Screen_05");
    else
        GameManager::LocationMove(location_name);
}

void Manager06::GetKankiri() {
    // PickUpItem is handed only the zoom view's copy, so the small one on screen 5 is hidden
    // separately.
    SetShown(st06.scr05_kankiri_obj, false);
    PickUpItem(*this, st06up.scr05_kankiri_obj_up, kCanOpener, kItemLineCanOpener);
}

void Manager06::GetHako() {
    SetShown(st06.scr05_hako_obj, false);
    PickUpItem(*this, st06up.scr05_hako_obj_up, kMusicBox, kItemLineMusicBox);
}

// The can stays shut without the can opener; the two say so, and what would open it.
void Manager06::ActionKan() {
    if (!ItemInHand(*this, kCanOpener)) {
        TextShow(StageRemarksEvent(kStage), kLineCanShut, true);
        return;
    }
    ItemUse(kCanOpener);
    SoundManager::Instance().playSE("can_open");
    SetShown(st06up.scr00_kanopen, true);
    TextShow(std::string(kCommonRemarks), kLineLockOpened, true);
}

void Manager06::GetMap() {
    ItemGet(kMap, false, true);
    SetShown(st06up.scr00_kan_in_map, false);
    // Stays on until ResumeAfterMap turns it off, kMapPause (1.5 seconds) later; without that
    // routine the stop would never be lifted here.
    UpEventStop(true);
    SoundManager::Instance().playSE("open_paper");
    UpscreenShow(kMap, "upscreen", false);
    TextShow(ItemRemarksEvent(kStage), kItemLineMap, true);
    StartRoutine(ResumeAfterMap());
}

Routine Manager06::ResumeAfterMap() {
    co_await WaitSeconds(kMapPause);
    UpEventStop(false);
}

void Manager06::TaikukanFast() {
    // The view opens before the remark, since a view opened afterwards would take the remark's
    // buttons off the toolbar.
    OnUpCommon(kGymStageView);
    // Later taps still open the view but skip the remark; the song board below has no such flag
    // and repeats its remark each time.
    if (taikukan) return;
    taikukan = true;
    TextShow(StageRemarksEvent(kStage), kLineGymStage, true);
}

void Manager06::TaikukanKouka() {
    OnUpCommon(kSongBoardView);
    TextShow(std::string(kCommonRemarks), kLineSongBoard, true);
}

void Manager06::ActionBox() {
    // The lock's view is offered only until BoxInputClear has run; from then on a tap lifts the
    // lid instead.
    if (!boxinputclear) {
        OnUpCommon(kLockView);
        return;
    }
    SoundManager::Instance().playSE("put");
    SetShown(st06up.scr05_box_futa, false);
    SetShown(st06up.scr05_box_open, true);
}

void Manager06::BoxInputClear() {
    boxinputclear = true;
    // Leaves the lock's view; the lid itself stays on until the next tap reaches ActionBox.
    UpscreenBack();
    TextShow(std::string(kCommonRemarks), kLineLockOpened, true);
}

// Unlike BoxInputClear this keeps the lock's view open, so the player can try again at once.
void Manager06::BoxInputng() { TextShow(std::string(kCommonRemarks), kLineWrongCode, true); }

void Manager06::GetPhot() {
    // Lets the photo be taken once: a second tap finds endcnt at 1 or 2 and changes nothing.
    if (endcnt != 0) return;
    endcnt += 1;
    SetShown(st06up.scr05_box_photo, false);
    ItemUse(kMusicBox);
    // Closes the box's views before the photo's view is shown.
    UpscreenClose(true);
    SoundManager::Instance().playSE("get");
    UpscreenShow(kPhotoView, "upscreen", false);
    TextShow(StageRemarksEvent(kStage), kLinePhoto, true);
    if (UI_Toolbar* tool = ui ? ui->tool : nullptr) SetShown(tool->top.obj, false);
}

// The close tap after the photo's remark starts the clear; a lock left with half an attempt
// starts over from its first press when the player comes back to it.
void Manager06::BackBtnAction() {
    // The frame handles the tap first, so the lock check below reads now_up() afterwards.
    GameManager::BackBtnAction();
    // A solved lock is left alone, and so is one whose view is still on top; otherwise the attempt
    // is dropped.
    if (boxinput && !boxinput->isclear && up_screen && up_screen->now_up() != kLockView) boxinput->Reset();
    // At 0 the photo is not taken yet, and at 2 the clear is already running, so further close
    // taps cannot start a second one.
    if (endcnt != 1) return;
    endcnt = 2;
    UpEventStop(true);
    StartRoutine(ClearStage());
}

Routine Manager06::ClearStage() {
    co_await WaitSeconds(kClearWait);
    // The music starts fading before the clear is awaited, after a wait of kClearWait (0.8
    // seconds).
    SoundManager::Instance().stopFadeBGM(1);
    co_await StageClear();
}

}  // namespace hoshi
