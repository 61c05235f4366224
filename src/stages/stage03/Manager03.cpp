/*
 * Runs the stage through tap handlers that show, hide and hand over scene objects, each choosing
 * its outcome from the item in hand, a flag or what is currently shown. Describe publishes the
 * handlers and object pointers by name, which is how the scene reaches them. The ending is stepped
 * by endevent: CutTheString raises it to 1, the next back tap makes it 2 and starts OpenTheWindow,
 * and that routine raises it to 3. A further back tap, or ClearAction, then makes it 4 and starts
 * the clear. Back taps also put the umbrellas, the hatch and the magnifier back as they were.
 */
#include "stages/stage03/Manager03.h"

#include "engine/frame/Shown.h"
#include "engine/frame/UpscreenManager.h"
#include "engine/panels/UI_Toolbar.h"
#include "engine/panels/UIManager.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TweenPosition.h"
#include "sound/SoundManager.h"
#include "stages/StageConventions.h"

namespace hoshi {

using namespace platform;

namespace {

constexpr int kStage = 3;
constexpr const char* kTextView = "Up_Text";
constexpr const char* kSignCloseUp = "UP_scr02_kanban2";
constexpr const char* kBoxLock = "UP_scr02_box2";
constexpr const char* kBoardView = "UP_scr02_board2";
constexpr const char* kDriver = "item_driver";
constexpr const char* kGlass = "item_glass";
constexpr const char* kBox = "item_box";
// The cutter is two items, one per blade position. GetCutter2 swaps the first for the second, and
// CutHimoZoom accepts only the second.
constexpr const char* kCutterIn = "item_cutter1";
constexpr const char* kCutterOut = "item_cutter2";

// Lines of the stage's own remarks.
constexpr int kLineFinePrint = 0;  // the sign's fine print, with nothing to read it through
constexpr int kLineScrewed = 2;
constexpr int kLineNoCutter = 4;
constexpr int kLineBladeIn = 6;
constexpr int kLineBoardGone = 8;
constexpr int kLineWindowOpen = 10;
// Lines of the item remarks.
constexpr int kItemLineBox = 0;
constexpr int kItemLineCutter = 2;
constexpr int kItemLineDriver = 4;
constexpr int kItemLineGlass = 6;

// The touch area pointers start as null, so one the scene leaves unbound is skipped instead of
// dereferenced.
void SetColliderEnabled(Component* col, bool enabled) {
    if (col) col->SetEnabled(enabled);
}

// The shown state is itself the memory of the toggle, so code that resets the object needs no flag
// to keep in step.
void Flip(SceneObject* object) { SetShown(object, !IsShown(object)); }

// Pulling is not permanent: BackBtnAction shows the umbrellas again once no view is up.
void PullUmbrella(SceneObject* umbrella) {
    SoundManager::Instance().playSE("put");
    SetShown(umbrella, false);
}

}  // namespace

void Manager03::St03Obj::Describe(TypeBuilder<St03Obj>& t) { t.field("whitebord_obj", &St03Obj::whitebord_obj); }

void Manager03::St03UpObj::Describe(TypeBuilder<St03UpObj>& t) {
    t.field("scr02parasoul_01", &St03UpObj::scr02parasoul_01);
    t.field("scr02parasoul_02", &St03UpObj::scr02parasoul_02);
    t.field("scr02parasoul_03", &St03UpObj::scr02parasoul_03);
    t.field("scr02parasoul_driver", &St03UpObj::scr02parasoul_driver);
    t.field("scr02_unfloor_neji", &St03UpObj::scr02_unfloor_neji);
    t.field("scr02_unfloor_futa", &St03UpObj::scr02_unfloor_futa);
    t.field("scr02_unfloor_grass", &St03UpObj::scr02_unfloor_grass);
    t.field("scr02_unfloor_box", &St03UpObj::scr02_unfloor_box);
    t.field("item_grass_body", &St03UpObj::item_grass_body);
    t.field("item_grass_tag", &St03UpObj::item_grass_tag);
    t.field("item_box_futa", &St03UpObj::item_box_futa);
    t.field("item_cutter", &St03UpObj::item_cutter);
    t.field("scr02_himo", &St03UpObj::scr02_himo);
    t.field("scr02_himo_u", &St03UpObj::scr02_himo_u);
    t.field("st03_drivar_dark", &St03UpObj::st03_drivar_dark);
    t.field("cutter01", &St03UpObj::cutter01);
    t.field("cutter02", &St03UpObj::cutter02);
}

void Manager03::St03ColObj::Describe(TypeBuilder<St03ColObj>& t) {
    t.field("scr02_grass_col", &St03ColObj::scr02_grass_col);
    t.field("scr02_box_col", &St03ColObj::scr02_box_col);
    t.field("scr02_white_board_col", &St03ColObj::scr02_white_board_col);
    t.field("window_last_col", &St03ColObj::window_last_col);
    t.field("cutter_col", &St03ColObj::cutter_col);
}

void Manager03::St03TweenObj::Describe(TypeBuilder<St03TweenObj>& t) {
    t.field("white_board_move", &St03TweenObj::white_board_move);
    t.field("window_move", &St03TweenObj::window_move);
}

// The strings are the names the scene binds to, so renaming a C++ member must leave its string
// alone, odd spelling included.
void Manager03::Describe(TypeBuilder<Manager03>& t) {
    t.base<GameManager>();
    t.field("st03", &Manager03::st03);
    t.field("st03up", &Manager03::st03up);
    t.field("st03col", &Manager03::st03col);
    t.field("st03tween", &Manager03::st03tween);
    t.op("KasatateAction", &Manager03::KasatateAction);
    t.op("UnfloorNeji", &Manager03::UnfloorNeji);
    t.op("GetGrass", &Manager03::GetGrass);
    t.op("GetBox", &Manager03::GetBox);
    t.op("KanbanZoom", &Manager03::KanbanZoom);
    t.op("ShowTag", &Manager03::ShowTag);
    t.op("InputBoxShow", &Manager03::InputBoxShow);
    t.op("BoxInputClear", &Manager03::BoxInputClear);
    t.op("BoxInputNg", &Manager03::BoxInputNg);
    t.op("GetCutter", &Manager03::GetCutter);
    t.op("GetCutter2", &Manager03::GetCutter2);
    t.op("WhiteBoardAction", &Manager03::WhiteBoardAction);
    t.op("CutHimoZoom", &Manager03::CutHimoZoom);
    t.op("ClearAction", &Manager03::ClearAction);
}

// The base start is awaited to its end before the stage is opened.
Routine Manager03::StartAsync() {
    co_await GameManager::StartAsync();
    co_await OpenStageWithToolbar(*this, kStage, kTextView);
}

void Manager03::Gimmic(SceneObject* obj3d, SceneObject* obj2d) {
    GameManager::Gimmic(obj3d, obj2d);
    if (obj3d) Debug::Log(obj3d->Name());
}

// 0 to 2 pull the umbrellas out of the stand; 3 takes the screwdriver the middle one hid.
void Manager03::KasatateAction(int i) {
    switch (i) {
        case 0:
            PullUmbrella(st03up.scr02parasoul_01);
            break;
        case 1:
            PullUmbrella(st03up.scr02parasoul_02);
            // Runs again whenever the umbrella has been put back and is pulled once more, so the
            // screwdriver shows only while it has not been taken.
            if (!getdriver) SetShown(st03up.scr02parasoul_driver, true);
            break;
        case 2:
            PullUmbrella(st03up.scr02parasoul_03);
            break;
        case 3:
            // Stops a repeated tap from handing over a second screwdriver. The flag is set before
            // the pickup and is never cleared here.
            if (getdriver) return;
            getdriver = true;
            SetShown(st03up.st03_drivar_dark, false);
            PickUpItem(*this, st03up.scr02parasoul_driver, kDriver, kItemLineDriver);
            break;
        default:
            Debug::LogWarning("Manager03.KasatateAction: no umbrella " + std::to_string(i) + " (0 to 3)");
            break;
    }
}

// The screwdriver takes the screw out; after that a tap lifts the hatch, also after the hatch
// has shut again behind the player.
void Manager03::UnfloorNeji() {
    // The item in hand is checked first, so the tap that removes the screw leaves the hatch shut
    // and lifting it takes another tap. The last branch needs the screw hidden and the hatch
    // shown.
    if (ItemInHand(*this, kDriver)) {
        ItemUse(kDriver);
        SoundManager::Instance().playSE("neji_mawasu");
        SetShown(st03up.scr02_unfloor_neji, false);
    } else if (IsShown(st03up.scr02_unfloor_neji) || !IsShown(st03up.scr02_unfloor_futa)) {
        TextShow(StageRemarksEvent(kStage), kLineScrewed, true);
    } else {
        SoundManager::Instance().playSE("kapa");
        SetShown(st03up.scr02_unfloor_futa, false);
        SetColliderEnabled(st03col.scr02_box_col, true);
        SetColliderEnabled(st03col.scr02_grass_col, true);
    }
}

void Manager03::GetGrass() { PickUpItem(*this, st03up.scr02_unfloor_grass, kGlass, kItemLineGlass); }

void Manager03::GetBox() { PickUpItem(*this, st03up.scr02_unfloor_box, kBox, kItemLineBox); }

// The fine print is too small to read with the bare eye; the magnifier brings it close.
void Manager03::KanbanZoom() {
    if (ItemInHand(*this, kGlass))
        OnUpCommon(kSignCloseUp);
    else
        TextShow(StageRemarksEvent(kStage), kLineFinePrint, true);
}

void Manager03::ShowTag() {
    // Both sides flip together, so one replaces the other as long as they start opposite.
    // BackBtnAction restores that state with the body showing and the tag hidden.
    Flip(st03up.item_grass_tag);
    Flip(st03up.item_grass_body);
}

// Locked, the box shows its buttons; open, a tap lifts or shuts its lid.
void Manager03::InputBoxShow() {
    // A remark still open is closed first, whether the tap leads to the lock or moves the lid.
    TextClose();
    if (!boxinputclear) {
        OnUpCommon(kBoxLock);
        return;
    }
    SoundManager::Instance().playSE("kapa");
    Flip(st03up.item_box_futa);
}

void Manager03::BoxInputClear() {
    // The flag stays set for good: from now on InputBoxShow moves the lid and no longer opens the
    // lock's view.
    boxinputclear = true;
    UpscreenBack();
}

void Manager03::BoxInputNg() { TextShow(std::string(kCommonRemarks), kLineWrongCode, true); }

void Manager03::GetCutter() {
    // The box is used up at this point, so its view is closed before the cutter is taken out.
    UpscreenClose(true);
    ItemUse(kBox);
    PickUpItem(*this, st03up.item_cutter, kCutterIn, kItemLineCutter);
}

void Manager03::GetCutter2() {
    // Switched off first because the exchange below must happen once; a second tap would use and
    // hand over the items again.
    SetColliderEnabled(st03col.cutter_col, false);
    SetShown(st03up.cutter01, false);
    SetShown(st03up.cutter02, true);
    ItemUse(kCutterIn);
    ItemGet(kCutterOut, false, true);
    SoundManager::Instance().playSE("cutter");
}

void Manager03::WhiteBoardAction() { OnUpCommon(kBoardView); }

void Manager03::CutHimoZoom() {
    // Cut once: the string's routine is already under way.
    if (!IsShown(st03up.scr02_himo)) return;
    if (!ItemInHand(*this, kCutterOut)) {
        TextShow(StageRemarksEvent(kStage), ItemInHand(*this, kCutterIn) ? kLineBladeIn : kLineNoCutter, true);
        return;
    }
    // No matching UpEventStop(false) follows in the ending; ClosingRemark hides the all-blocker
    // itself when the player has to tap again.
    UpEventStop(true);
    // Hiding the string is also what makes the check at the top turn later taps away, so it has to
    // happen before the routine starts.
    SetShown(st03up.scr02_himo, false);
    SetShown(st03up.scr02_himo_u, false);
    SoundManager::Instance().playSE("cutter_kiru");
    StartRoutine(CutTheString());
}

// The closing counter moves when a step's remark is up, not when its routine starts: a back
// tap in the middle of a routine then finds the step it had, and does nothing.
Routine Manager03::CutTheString() {
    // Goes off before the first wait, so the board cannot be tapped while it is on its way out.
    SetColliderEnabled(st03col.scr02_white_board_col, false);
    // The waits add up to 0.5 + 0.5 + 2.5 = 3.5 seconds from the cut until the board is hidden.
    co_await WaitSeconds(kCutPause);
    UpscreenBack();
    co_await WaitSeconds(kCutPause);
    // Without a bound tween only the movement is missing; the waits and steps after it still run,
    // so the stage can be finished.
    if (st03tween.white_board_move) st03tween.white_board_move->PlayForward();
    SoundManager::Instance().playSE("board");
    co_await WaitSeconds(kBoardSlide);
    SetShown(st03.whitebord_obj, false);
    // There is no wait between this and the remark, so a back tap cannot come in between the two.
    endevent = 1;
    ClosingRemark(kLineBoardGone);
}

// endevent stays at 2 during the wait, a value that neither BackBtnAction nor ClearAction acts on,
// so taps cannot start the clear before the window is open.
Routine Manager03::OpenTheWindow() {
    if (st03tween.window_move) st03tween.window_move->PlayForward();
    SoundManager::Instance().playSE("window_open");
    co_await WaitSeconds(kWindowOpening);
    endevent = 3;
    SetColliderEnabled(st03col.window_last_col, true);
    ClosingRemark(kLineWindowOpen);
}

// The all-blocker lies over the toolbar: the dialogue's buttons take no tap while it is up.
void Manager03::ClosingRemark(int line) {
    TextShow(StageRemarksEvent(kStage), line, true);
    if (UI_Toolbar* tool = ui ? ui->tool : nullptr) tool->ChangeBtnMode("action");
    if (up_screen) SetShown(up_screen->allblocker, false);
}

void Manager03::ClearAction() {
    // Step 3 only: earlier taps come too soon, and at 4 the clear is already running.
    if (endevent == 3) StartClear();
}

void Manager03::StartClear() {
    // Moved on before anything else, so the two ways in, the back tap and the window tap, cannot
    // both start the clear.
    endevent = 4;
    SetColliderEnabled(st03col.window_last_col, false);
    // A tap on the window itself can arrive with the remark still open.
    TextClose();
    UpEventStop(true);
    StartRoutine(ClearAfter(*this, kClearWait));
}

void Manager03::BackBtnAction() {
    // The base handles the tap first, so isUp below tells whether a view is still open afterwards.
    GameManager::BackBtnAction();
    if (up_screen && !up_screen->isUp) {
        // Resets the stand and the hatch only when the player is out of every view. The screw is
        // not put back, so one tap lifts the hatch again.
        SetShown(st03up.scr02parasoul_01, true);
        SetShown(st03up.scr02parasoul_02, true);
        SetShown(st03up.scr02parasoul_03, true);
        // Back behind its umbrella until that is pulled again.
        SetShown(st03up.scr02parasoul_driver, false);
        SetShown(st03up.scr02_unfloor_futa, true);
    }
    if (st03up.item_grass_body) {
        SetShown(st03up.item_grass_tag, false);
        SetShown(st03up.item_grass_body, true);
    }
    // Read once, so a single tap moves the ending by one step at most; 0, 2 and 4 do nothing.
    const int step = endevent;
    if (step == 3) {
        StartClear();
    } else if (step == 1) {
        // Set before the routine starts, so another back tap cannot open the window a second time.
        endevent = 2;
        // The window opens on the screen: an item's view opened over the remark goes first.
        if (up_screen && up_screen->isUp) UpscreenClose(true);
        if (UI_Toolbar* tool = ui ? ui->tool : nullptr) {
            // The three button groups are hidden for the opening; ClosingRemark switches the
            // toolbar to its action mode afterwards.
            SetShown(tool->action.obj, false);
            SetShown(tool->top.obj, false);
            SetShown(tool->move.obj, false);
        }
        StartRoutine(OpenTheWindow());
    }
}

}  // namespace hoshi
