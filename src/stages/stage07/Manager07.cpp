#include "stages/stage07/Manager07.h"

#include "engine/frame/Shown.h"
#include "engine/frame/UpscreenManager.h"
#include "engine/panels/UI_Toolbar.h"
#include "engine/panels/UIManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TweenAlpha.h"
#include "sound/SoundManager.h"
#include "stages/StageConventions.h"
#include "stages/stage07/St07PassInput.h"

namespace hoshi {

using namespace platform;

namespace {

constexpr int kStage = 7;
constexpr int kLanternScreen = 6;
constexpr int kStartScreen = 1;
constexpr const char* kTextView = "Up_Text";
constexpr const char* kLanternView = "UP_up_tourou_base";
constexpr const char* kDialView = "UP_st7_up_tourou_input";
constexpr const char* kDoorView = "UP_st7_jyomae1_back";
constexpr const char* kBoxView = "UP_st7_kibako_box";
constexpr const char* kSignView = "UP_st7_up_kanban1";
constexpr const char* kBookPage = "item_book_sci2";
constexpr const char* kPetalPiece = "item_sorumi_parts";
constexpr const char* kLibraryCard = "item_li_card";
constexpr const char* kScienceBook = "item_book_sci1";

// Lines of the stage's own remarks.
constexpr int kLineSign = 0;
constexpr int kLineBookCorner = 2;
constexpr int kLineTitleAccepted = 4;
constexpr int kLineWrongTitle = 8;
constexpr int kLineBoxOpened = 12;
constexpr int kLineEmptySlot = 14;
// Lines of the item remarks.
constexpr int kItemLineBook = 0;
constexpr int kItemLinePetal = 2;
constexpr int kItemLineCard = 4;

void SetTouch(Component* col, bool enabled) {
    if (col) col->SetEnabled(enabled);
}

}  // namespace

void Manager07::St07Obj::Describe(TypeBuilder<St07Obj>& t) {
    t.field("ui_input07_button", &St07Obj::ui_input07_button);
    t.field("hanabiraobj", &St07Obj::hanabiraobj);
    t.field("jyomaeobj", &St07Obj::jyomaeobj);
}

void Manager07::St07UpObj::Describe(TypeBuilder<St07UpObj>& t) {
    t.field("scr07_tosyocard", &St07UpObj::scr07_tosyocard);
    t.field("scr07_kibako_futa", &St07UpObj::scr07_kibako_futa);
    t.field("scr07_kibako_body", &St07UpObj::scr07_kibako_body);
    t.field("scr07_bg8_up_wood_bi", &St07UpObj::scr07_bg8_up_wood_bi);
    t.field("scr07_bg8_up_wood_ha", &St07UpObj::scr07_bg8_up_wood_ha);
    t.field("scr07_bg8_up_wood_na", &St07UpObj::scr07_bg8_up_wood_na);
    t.field("scr07_bg8_up_wood_ra", &St07UpObj::scr07_bg8_up_wood_ra);
    t.field("scr07_bg8_up_wood_yu", &St07UpObj::scr07_bg8_up_wood_yu);
    t.field("scr07_bg8_up_wood_zo", &St07UpObj::scr07_bg8_up_wood_zo);
    t.field("scr06_tourou_zoom_open", &St07UpObj::scr06_tourou_zoom_open);
    t.field("scr06_tourou_zoom_close", &St07UpObj::scr06_tourou_zoom_close);
    t.field("scr06_hanabira_kata", &St07UpObj::scr06_hanabira_kata);
    t.field("scr07_hanabira_mae", &St07UpObj::scr07_hanabira_mae);
    t.field("scr07_hanabira", &St07UpObj::scr07_hanabira);
    t.field("scr07_hanabira_zoom", &St07UpObj::scr07_hanabira_zoom);
    t.field("scr07_jyomae_lock_zoom", &St07UpObj::scr07_jyomae_lock_zoom);
    t.field("scr07_jyomae_lock", &St07UpObj::scr07_jyomae_lock);
}

SceneObject* Manager07::St07UpObj::Piece(int num) const {
    switch (num) {
        case 1: return scr07_bg8_up_wood_bi;
        case 2: return scr07_bg8_up_wood_ha;
        case 3: return scr07_bg8_up_wood_na;
        case 4: return scr07_bg8_up_wood_ra;
        case 5: return scr07_bg8_up_wood_yu;
        case 6: return scr07_bg8_up_wood_zo;
        default: return nullptr;
    }
}

void Manager07::St07ColObj::Describe(TypeBuilder<St07ColObj>& t) {
    t.field("scr04_ui_input_01", &St07ColObj::scr04_ui_input_01);
    t.field("scr04_ui_input_02", &St07ColObj::scr04_ui_input_02);
    t.field("scr04_ui_input_03", &St07ColObj::scr04_ui_input_03);
    t.field("scr07_jyomae_01_col", &St07ColObj::scr07_jyomae_01_col);
    t.field("scr07_jyomae_02_col", &St07ColObj::scr07_jyomae_02_col);
    t.field("scr07_jyomae_03_col", &St07ColObj::scr07_jyomae_03_col);
    t.field("scr07_jyomae_04_col", &St07ColObj::scr07_jyomae_04_col);
    t.field("scr07_jyomae_05_col", &St07ColObj::scr07_jyomae_05_col);
    t.field("scr07_jyomae_action_col", &St07ColObj::scr07_jyomae_action_col);
    t.field("kibako_parts_col", &St07ColObj::kibako_parts_col);
}

void Manager07::St07TweenObj::Describe(TypeBuilder<St07TweenObj>& t) {
    t.field("lastdoorjin", &St07TweenObj::lastdoorjin);
    t.field("lastkanagu", &St07TweenObj::lastkanagu);
}

void Manager07::Describe(TypeBuilder<Manager07>& t) {
    t.base<GameManager>();
    t.field("st07", &Manager07::st07);
    t.field("st07up", &Manager07::st07up);
    t.field("st07col", &Manager07::st07col);
    t.field("st07tween", &Manager07::st07tween);
    t.op("ActionTourou", &Manager07::ActionTourou);
    t.op("TourouInputClezr", &Manager07::TourouInputClezr);
    t.op("OpenTourouDoor", &Manager07::OpenTourouDoor);
    t.op("GetHanabira", &Manager07::GetHanabira);
    t.op("HanabiraSet", &Manager07::HanabiraSet);
    t.op("JoumaeInputClear", &Manager07::JoumaeInputClear);
    t.op("JinjyaDoorAction", &Manager07::JinjyaDoorAction);
    t.op("FastKanbanLook", &Manager07::FastKanbanLook);
    t.op("GetTosyoCard", &Manager07::GetTosyoCard);
    t.op("OpenKibako", &Manager07::OpenKibako);
    t.op("ActionUpKibako", &Manager07::ActionUpKibako);
    t.op("UiButtonInput", &Manager07::UiButtonInput);
    t.op("UiButtonInputOk", &Manager07::UiButtonInputOk);
    t.op("UiButtonInputNg", &Manager07::UiButtonInputNg);
    t.op("GetTanoshiKgaku", &Manager07::GetTanoshiKgaku);
    t.op("TanoshiKagakubook", &Manager07::TanoshiKagakubook);
}

Routine Manager07::StartAsync() {
    co_await GameManager::StartAsync();
    if (UI_Toolbar* tool = ui ? ui->tool : nullptr) {
        SetShown(tool->move.btn_left, false);
        SetShown(tool->move.btn_damy_left, true);
    }
    co_await OpenStageWithToolbar(*this, kStage, kTextView);
}

void Manager07::StageUpdate() {}

void Manager07::Gimmic(SceneObject* obj3d, SceneObject* obj2d) { GameManager::Gimmic(obj3d, obj2d); }

// Until the lantern has been reached, the dummy stands in for the left button on the first
// screen. The centre button of screens 1 and 4 would lead to screens this stage does not have
// (0 and 2), so it stays hidden there: doors in the scene make those moves.
void Manager07::LocationEvent(int screen_num) {
    GameManager::LocationEvent(screen_num);
    UI_Toolbar* tool = ui ? ui->tool : nullptr;
    if (!tool) return;
    if (screen_num == 1 || screen_num == 4) SetShown(tool->move.btn_center, false);
    if (screen_num == kLanternScreen) {
        fastmove = true;
        SetShown(tool->move.btn_damy_left, false);
    }
    if (fastmove) return;
    if (screen_num == kStartScreen) {
        SetShown(tool->move.btn_left, false);
        SetShown(tool->move.btn_damy_left, true);
    } else {
        SetShown(tool->move.btn_damy_left, false);
    }
}

// --- The lantern ---

void Manager07::ActionTourou() { OnUpCommon(tourouinputclear ? kLanternView : kDialView); }

// The dials' view is the only one open, so the remark goes over the text view: a remark with no
// view under it would leave the toolbar on "back" and the remark could not be read on.
void Manager07::TourouInputClezr() {
    tourouinputclear = true;
    UpscreenBack();
    if (up_screen && !up_screen->isUp) UpscreenShow(kTextView, "upscreen", false);
    TextShow(std::string(kCommonRemarks), kLineLockOpened, true);
}

void Manager07::OpenTourouDoor() {
    if (touroucnt == 0) touroucnt = 1;
    SoundManager::Instance().playSE("kapa");
    SetShown(st07up.scr06_tourou_zoom_open, true);
    SetShown(st07up.scr06_tourou_zoom_close, false);
}

void Manager07::GetHanabira() {
    touroucnt += 1;
    PickUpItem(*this, st07up.scr06_hanabira_kata, kPetalPiece, kItemLinePetal);
}

// --- The shrine door ---

void Manager07::SetLockButtons(bool enabled) {
    SetTouch(st07col.scr07_jyomae_01_col, enabled);
    SetTouch(st07col.scr07_jyomae_02_col, enabled);
    SetTouch(st07col.scr07_jyomae_03_col, enabled);
    SetTouch(st07col.scr07_jyomae_04_col, enabled);
    SetTouch(st07col.scr07_jyomae_05_col, enabled);
}

void Manager07::HanabiraSet() {
    if (!ItemInHand(*this, kPetalPiece)) {
        TextShow(StageRemarksEvent(kStage), kLineEmptySlot, true);
        return;
    }
    ItemUse(kPetalPiece);
    SoundManager::Instance().playSE("put");
    SetShown(st07.hanabiraobj, false);
    SetShown(st07up.scr07_hanabira_mae, false);
    SetShown(st07up.scr07_hanabira, false);
    SetShown(st07up.scr07_hanabira_zoom, false);
    SetTouch(st07col.scr07_jyomae_action_col, false);
    SetLockButtons(true);
}

// The frame's all-blocker lies over the toolbar, so it stays down while the remark waits for
// its close tap; the top bar stays hidden as the scripted event wants.
void Manager07::JoumaeInputClear() {
    endcnt += 1;
    stend = true;
    UpscreenBack();
    UpEventStop(true);
    TextShow(std::string(kCommonRemarks), kLineLockOpened, true);
    if (UI_Toolbar* tool = ui ? ui->tool : nullptr) SetShown(tool->action.obj, true);
    if (up_screen) SetShown(up_screen->allblocker, false);
}

Routine Manager07::OpenTheShrine() {
    endcnt += 1;
    co_await WaitSeconds(1.0f);
    SetShown(st07.jyomaeobj, false);
    SetShown(st07up.scr07_jyomae_lock, false);
    SetShown(st07up.scr07_jyomae_lock_zoom, false);
    SoundManager::Instance().playSE("jyoumae");
    co_await WaitSeconds(1.0f);
    UpscreenBack();
    UpEventStop(true);
    co_await WaitSeconds(1.0f);
    if (st07tween.lastdoorjin) st07tween.lastdoorjin->PlayForward();
    if (st07tween.lastkanagu) st07tween.lastkanagu->PlayForward();
    SoundManager::Instance().playSE("jinjya_tobira");
    co_await WaitSeconds(0.5f);
    StartClear();
}

// Once the door has begun to open (endcnt 2 on), the door and the book's page open nothing:
// opening a view lifts the scripted-event blocker, and the door would start the clear again.
void Manager07::JinjyaDoorAction() {
    if (endcnt >= 2) return;
    if (!stend) {
        OnUpCommon(kDoorView);
        return;
    }
    StartClear();
}

// The one way into the clear: whichever of the door's opening and a tap on the open door comes
// first, the other finds endcnt at kClearing and does nothing.
void Manager07::StartClear() {
    if (endcnt == kClearing) return;
    endcnt = kClearing;
    UpEventStop(true);
    StartRoutine(ClearRoutine());
}

Routine Manager07::ClearRoutine() {
    co_await WaitSeconds(kClearWait);
    SoundManager::Instance().stopFadeBGM(kMusicFade);
    co_await StageClear();
}

// --- The box, the sign and the card ---

void Manager07::OpenKibako() {
    SetShown(st07up.scr07_kibako_futa, false);
    SetShown(st07col.kibako_parts_col, true);
    SoundManager::Instance().playSE("put");
    if (fastkibako) return;
    fastkibako = true;
    TextShow(StageRemarksEvent(kStage), kLineBoxOpened, true);
}

void Manager07::ActionUpKibako(int num) {
    SceneObject* piece = st07up.Piece(num);
    if (!piece) return;
    kibakoup = num;
    TextClose();
    SetShown(st07up.scr07_kibako_body, false);
    SetShown(st07col.kibako_parts_col, false);
    SoundManager::Instance().playSE("select");
    SetShown(piece, true);
}

// The board's view opens first and its first-look remark runs over it: a view opened after a
// remark would take the remark's buttons off the toolbar.
void Manager07::FastKanbanLook() {
    OnUpCommon(kSignView);
    if (fasterkanban) return;
    fasterkanban = true;
    TextShow(StageRemarksEvent(kStage), kLineSign, true);
}

void Manager07::GetTosyoCard() { PickUpItem(*this, st07up.scr07_tosyocard, kLibraryCard, kItemLineCard); }

// --- The kana panel and the science book ---

void Manager07::ShowPanel(bool shown) {
    if (st07.ui_input07_button) SetShown(st07.ui_input07_button->Object(), shown);
    ShowScreenBlocker(shown);
    if (UI_Toolbar* tool = ui ? ui->tool : nullptr) {
        SetShown(tool->move.obj, !shown);
        SetShown(tool->top.obj, !shown);
    }
}

void Manager07::UiButtonInput() {
    uistarter = true;
    UpscreenShow(kTextView, "upscreen", false);
    TextShow(StageRemarksEvent(kStage), kLineBookCorner, true);
}

void Manager07::UiButtonInputOk() {
    tanoshikagakucnt += 1;
    ShowPanel(false);
    SetTouch(st07col.scr04_ui_input_01, false);
    SetTouch(st07col.scr04_ui_input_02, false);
    SetTouch(st07col.scr04_ui_input_03, false);
    UpscreenShow(kTextView, "upscreen", false);
    TextShow(StageRemarksEvent(kStage), kLineTitleAccepted, true);
}

void Manager07::UiButtonInputNg() {
    ShowPanel(false);
    UpscreenShow(kTextView, "upscreen", false);
    TextShow(StageRemarksEvent(kStage), kLineWrongTitle, true);
}

void Manager07::GetTanoshiKgaku() {
    ItemUse(kLibraryCard);
    ItemGet(kScienceBook, false, true);
    UpscreenShow(kScienceBook, "upscreen", false);
    TextShow(ItemRemarksEvent(kStage), kItemLineBook, true);
}

void Manager07::TanoshiKagakubook() {
    if (endcnt >= 2) return;
    SoundManager::Instance().playSE("page");
    OnUpCommon(kBookPage);
}

// --- Back and close ---

void Manager07::BackBtnAction() {
    GameManager::BackBtnAction();
    if (kibakoup > 0) {
        UpscreenShow(kBoxView, "upscreen", false);
        SetShown(st07up.scr07_kibako_body, true);
        SetShown(st07col.kibako_parts_col, true);
        SetShown(st07up.Piece(kibakoup), false);
        kibakoup = 0;
    }
    if (touroucnt == 2) touroucnt = 1;
    if (touroucnt == 1) {
        SetShown(st07up.scr06_tourou_zoom_open, false);
        SetShown(st07up.scr06_tourou_zoom_close, true);
    }
    if (endcnt == 1) {
        endcnt = 2;
        // From the door's view alone, so that going back after the lock falls shows the door.
        UpscreenClose(true);
        UpscreenShow(kDoorView, "upscreen", false);
        UpEventStop(true);
        StartRoutine(OpenTheShrine());
    }
    if (up_screen && !up_screen->isUp && st07up.scr07_kibako_futa) {
        SetShown(st07up.scr07_kibako_futa, true);
        SetShown(st07col.kibako_parts_col, false);
    }
    if (uistarter) {
        uistarter = false;
        ShowPanel(true);
    }
    if (tanoshikagakucnt == 1) {
        tanoshikagakucnt = 2;
        GetTanoshiKgaku();
    }
}

}  // namespace hoshi
