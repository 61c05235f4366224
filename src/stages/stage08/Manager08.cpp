/*
 * Runs the last stage as a chain of taps. Scene-bound operations hand over items, open views and
 * start timed routines, while close taps arrive in BackBtnAction and push two counters forward:
 * mirrorint from the bench to the tree, then endcnt from the bell to the ending. In between, the
 * lantern from the storehouse lights the hall and brings out the schedule, and the box is worked
 * through from its dials to its paper. One-way flags keep the bench and the first-visit remarks
 * from repeating.
 */
#include "stages/stage08/Manager08.h"

#include "engine/dialogue/UI_Text.h"
#include "engine/frame/ScreenManager.h"
#include "engine/frame/Shown.h"
#include "engine/frame/UpscreenManager.h"
#include "engine/panels/ClearManager.h"
#include "engine/panels/UI_Fade.h"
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

constexpr int kStage = 8;
constexpr const char* kTextView = "Up_Text";
constexpr const char* kHallView = "UP_st8_naka1";
constexpr const char* kShrineView = "UP_st8_yashiro";
constexpr const char* kEnvelopeView = "UP_futou_anim";
constexpr const char* kDialView = "UP_st8_last_box_input";
constexpr const char* kBellView = "UP_st8_suzu";
constexpr const char* kBoxPaperView = "item_kami";
// The names of the mirror, the letter and the two lanterns serve twice: the item calls take them
// as items, and UpscreenShow takes them as the view to open.
constexpr const char* kMirror = "item_mirror";
constexpr const char* kLetter = "item_paper";
constexpr const char* kLantern = "item_chochin1";
constexpr const char* kLitLantern = "item_chochin2";
constexpr const char* kSchedule = "item_gyoujihyou";
constexpr const char* kClosingEvent = "ステージ08クリア";

// Lines of the stage's own remarks.
constexpr int kLineMirrorOnBench = 4;
constexpr int kLineEnvelopeInMirror = 6;
constexpr int kLineLetterRead = 8;
constexpr int kLineAtTheTree = 12;
constexpr int kLineStorehouse = 14;
constexpr int kLineShrine = 16;
constexpr int kLineLanternUnlit = 21;
constexpr int kLineHallLit = 23;
constexpr int kLineBell = 25;
constexpr int kLinePaper = 27;
// Lines of the item remarks.
constexpr int kItemLineEnvelope = 0;
constexpr int kItemLineLantern = 4;
constexpr int kItemLineSchedule = 6;
constexpr int kItemLineMirror = 8;
// Line of the shared remarks: a place to put something, and nothing to put.
constexpr int kLineNothingToPut = 28;

// Accepts a null touch area, so a step still does the rest of its work when the field is not
// bound.
void SetColliderEnabled(Component* col, bool enabled) {
    if (col) col->SetEnabled(enabled);
}

void Play(TweenAlpha* tween) {
    if (tween) tween->PlayForward();
}

}  // namespace

void Manager08::St08Obj::Describe(TypeBuilder<St08Obj>&) {}

void Manager08::St08UpObj::Describe(TypeBuilder<St08UpObj>& t) {
    t.field("scr05_mirror_drop", &St08UpObj::scr05_mirror_drop);
    t.field("scr07_mirror", &St08UpObj::scr07_mirror);
    t.field("scr07_set_chouchin", &St08UpObj::scr07_set_chouchin);
    t.field("scr07_change_back01", &St08UpObj::scr07_change_back01);
    t.field("scr07_change_back02", &St08UpObj::scr07_change_back02);
    t.field("scr08_chouchin", &St08UpObj::scr08_chouchin);
    t.field("scr08_chouchi_notzoom", &St08UpObj::scr08_chouchi_notzoom);
    t.field("scr08_hokonofuta", &St08UpObj::scr08_hokonofuta);
    t.field("scr08_hakonosuzu", &St08UpObj::scr08_hakonosuzu);
    t.field("scr08_box_in_p", &St08UpObj::scr08_box_in_p);
    t.field("mirror_futo", &St08UpObj::mirror_futo);
    t.field("futo_back", &St08UpObj::futo_back);
    t.field("futod_close", &St08UpObj::futod_close);
    t.field("futo_open", &St08UpObj::futo_open);
    t.field("scr07gyouji", &St08UpObj::scr07gyouji);
    t.field("mask_top", &St08UpObj::mask_top);
    t.field("mask_bottom", &St08UpObj::mask_bottom);
    t.field("mask_right", &St08UpObj::mask_right);
    t.field("mask_left", &St08UpObj::mask_left);
}

void Manager08::St08ColObj::Describe(TypeBuilder<St08ColObj>& t) {
    t.field("scr06_sorumi_move_col", &St08ColObj::scr06_sorumi_move_col);
    t.field("scr08_hako_col", &St08ColObj::scr08_hako_col);
}

void Manager08::St08TweenObj::Describe(TypeBuilder<St08TweenObj>& t) {
    t.field("scr07_change_alpha", &St08TweenObj::scr07_change_alpha);
    t.field("scr07_chouchinalpha", &St08TweenObj::scr07_chouchinalpha);
    t.field("white08te", &St08TweenObj::white08te);
}

// Registers the four records and the nine scene-bound operations. The flags and the two counters
// are not registered, so they start from the values given in the header.
void Manager08::Describe(TypeBuilder<Manager08>& t) {
    t.base<GameManager>();
    t.field("st08", &Manager08::st08);
    t.field("st08up", &Manager08::st08up);
    t.field("st08col", &Manager08::st08col);
    t.field("st08tween", &Manager08::st08tween);
    t.op("GetMirror", &Manager08::GetMirror);
    t.op("ActionBenchi", &Manager08::ActionBenchi);
    t.op("YashiroZoomUp", &Manager08::YashiroZoomUp);
    t.op("GetChouchin", &Manager08::GetChouchin);
    t.op("OpenChouchin", &Manager08::OpenChouchin);
    t.op("SetChouchin", &Manager08::SetChouchin);
    t.op("GetGyouji", &Manager08::GetGyouji);
    t.op("BoxEightCloar", &Manager08::BoxEightCloar);
    t.op("HakoActionClollider", &Manager08::HakoActionClollider);
}

Routine Manager08::StartAsync() {
    co_await GameManager::StartAsync();
    co_await OpenStageWithToolbar(*this, kStage, kHallView);
}

void Manager08::Gimmic(SceneObject* obj3d, SceneObject* obj2d) { GameManager::Gimmic(obj3d, obj2d); }

// The frame's move buttons know the screens of the stages that go through the school's
// corridors; out here the bench (5) and the tree (6) have their ways on the screen instead,
// so the arrows that would lead to a screen this stage does not have are hidden.
void Manager08::LocationEvent(int screen_num) {
    GameManager::LocationEvent(screen_num);
    if (UI_Toolbar* tool = ui ? ui->tool : nullptr) {
        if (screen_num == 5) SetShown(tool->move.btn_right, false);
        if (screen_num == 6) SetShown(tool->move.btn_center, false);
    }
    // Only the first arrival at screen 8 gets past this check. The flag is set before the remark,
    // and later visits end with the base's handling.
    if (screen_num != 8 || fastsorumi) return;
    fastsorumi = true;
    UpscreenShow(kTextView, "upscreen", false);
    TextShow(StageRemarksEvent(kStage), kLineStorehouse, true);
}

// The line's tag is read before the base uses it up (the bell's "chirin" rings there).
void Manager08::TapBtnAction(const std::string& text_gimmic) {
    // Taken as a copy, so whatever the base does to the dialogue's tag cannot change what is
    // logged. The argument is used only when there is no dialogue object.
    const std::string tag = ui && ui->text ? ui->text->text_gimmic : text_gimmic;
    GameManager::TapBtnAction(text_gimmic);
    if (!tag.empty()) Debug::Log("text_gimmic == " + tag);
}

// Opens the text view only when no view is up, so a remark made over an open close-up leaves that
// close-up in place.
void Manager08::ScreenRemark(const std::string& event, int line) {
    if (up_screen && !up_screen->isUp) UpscreenShow(kTextView, "upscreen", false);
    TextShow(event, line, true);
}

// Callers run this after their view, event stop and remark, so that the toolbar state set here is
// the last one applied and is still in force when the tap comes.
void Manager08::WaitForCloseTap() {
    if (UI_Toolbar* tool = ui ? ui->tool : nullptr) {
        SetShown(tool->action.obj, true);
        SetShown(tool->top.obj, false);
    }
    if (up_screen) SetShown(up_screen->allblocker, false);
}

// --- The mirror and the envelope ---

void Manager08::GetMirror() { PickUpItem(*this, st08up.scr07_mirror, kMirror, kItemLineMirror); }

// Lays the mirror down once. futoanim is set only after the item check, so a tap without the
// mirror gets a remark and can be tried again, while a tap after success returns at once. Setting
// mirrorint to 1 is what makes the next close tap count in MirrorStep.
void Manager08::ActionBenchi() {
    if (futoanim) return;
    if (!ItemInHand(*this, kMirror)) {
        TextShow(std::string(kCommonRemarks), kLineNothingToPut, true);
        return;
    }
    mirrorint = 1;
    futoanim = true;
    SoundManager::Instance().playSE("put");
    SetShown(st08up.scr05_mirror_drop, true);
    UpEventStop(true);
    TextShow(StageRemarksEvent(kStage), kLineMirrorOnBench, true);
    WaitForCloseTap();
}

// Each close tap moves the mirror's progress by exactly one step. The two steps that start a
// routine leave a passing value (3, 5) that only the routine's end moves on, after its view
// and its remark are up: a close tap while it runs does nothing, and the tap that started it
// cannot also take the step after it.
bool Manager08::MirrorStep() {
    // The full run is 1 to 2 and 2 to 3 by taps, 3 to 4 at the end of EnvelopeAppears, 4 to 5 by a
    // tap, 5 to 6 at the end of EnvelopeOpens, and 6 to 7 by a tap. The value 7 has no case, so
    // from then on close taps are left to endcnt.
    switch (mirrorint) {
        case 1:
            mirrorint = 2;
            UpscreenShow(kMirror, "upscreen", false);
            SetShown(st08up.mirror_futo, true);
            TextShow(StageRemarksEvent(kStage), kLineEnvelopeInMirror, true);
            WaitForCloseTap();
            return true;
        case 2:
            mirrorint = 3;
            UpEventStop(true);
            StartRoutine(EnvelopeAppears());
            return true;
        case 4:
            mirrorint = 5;
            UpscreenShow(kEnvelopeView, "upscreen", false);
            SetShown(st08up.futo_back, true);
            UpEventStop(true);
            StartRoutine(EnvelopeOpens());
            return true;
        case 6:
            mirrorint = 7;
            // The hidden move buttons, the screen blocker and the event stop hold the player still
            // for the walk. CarriedToTheTree undoes all three at its end, so an early exit added
            // there would have to undo them too.
            UpscreenClose(true);
            if (UI_Toolbar* tool = ui ? ui->tool : nullptr) SetShown(tool->move.obj, false);
            ShowScreenBlocker(true);
            UpEventStop(true);
            StartRoutine(CarriedToTheTree());
            return true;
        default:
            return false;
    }
}

Routine Manager08::EnvelopeAppears() {
    co_await WaitSeconds(0.5f);
    UpscreenShow(kEnvelopeView, "upscreen", false);
    TextShow(ItemRemarksEvent(kStage), kItemLineEnvelope, true);
    SoundManager::Instance().playSE("get");
    WaitForCloseTap();
    mirrorint = 4;
}

// The letter has to be read to its close before anything else: the action group stays hidden
// and the all-blocker up until the letter's remark asks for its close tap.
Routine Manager08::EnvelopeOpens() {
    if (UI_Toolbar* tool = ui ? ui->tool : nullptr) SetShown(tool->action.obj, false);
    // Two waits of one second set the pace: the closed envelope is seen during the first, the open
    // one during the second, and then the letter takes over.
    co_await WaitSeconds(1.0f);
    SetShown(st08up.futod_close, false);
    SetShown(st08up.futo_open, true);
    SoundManager::Instance().playSE("fuutou");
    co_await WaitSeconds(1.0f);
    UpscreenShow(kLetter, "upscreen", false);
    SoundManager::Instance().playSE("open_paper");
    ItemGet(kLetter, false, true);
    TextShow(StageRemarksEvent(kStage), kLineLetterRead, true);
    WaitForCloseTap();
    mirrorint = 6;
}

// The change of screen and the removal of the mirror sit between the fade-out and the fade-in, so
// the player does not see them happen. Without a fade object the walk still completes and gives
// the controls back, just with no darkening.
Routine Manager08::CarriedToTheTree() {
    co_await WaitSeconds(1.0f);
    UI_Fade* fade = Fade("the walk to the tree");
    if (fade) co_await fade->FadeOut(3.0f);
    // Nothing else in this class turns this area on, so the way on from the tree waits for the
    // letter.
    SetColliderEnabled(st08col.scr06_sorumi_move_col, true);
    LocationMove("06");
    SetShown(st08up.scr05_mirror_drop, false);
    SetShown(st08up.mirror_futo, false);
    if (fade) co_await fade->FadeIn(2.0f);
    UpEventStop(false);
    if (UI_Toolbar* tool = ui ? ui->tool : nullptr) SetShown(tool->move.obj, true);
    ShowScreenBlocker(false);
    UpscreenShow(kTextView, "upscreen", false);
    TextShow(StageRemarksEvent(kStage), kLineAtTheTree, true);
}

// --- The shrine ---

void Manager08::YashiroZoomUp() {
    OnUpCommon(kShrineView);
    if (fastyashiro) return;
    fastyashiro = true;
    TextShow(StageRemarksEvent(kStage), kLineShrine, true);
}

// --- The lantern ---

void Manager08::GetChouchin() {
    SetShown(st08up.scr08_chouchin, false);
    SetShown(st08up.scr08_chouchi_notzoom, false);
    SetColliderEnabled(st08col.scr08_hako_col, true);
    ItemGet(kLantern, false, true);
    UpscreenShow(kLantern, "upscreen", false);
    TextShow(ItemRemarksEvent(kStage), kItemLineLantern, true);
}

// Swaps one item for another: the unlit lantern's view is closed and the item used up before the
// lit one is given and shown. SetChouchin depends on this swap, since only the lit lantern starts
// the lighting.
void Manager08::OpenChouchin() {
    UpscreenClose(true);
    ItemUse(kLantern);
    ItemGet(kLitLantern, false, true);
    UpscreenShow(kLitLantern, "upscreen", false);
}

// The item in hand decides: the lit lantern is used up and starts the lighting, the unlit one only
// draws a remark, and with anything else the tap does nothing.
void Manager08::SetChouchin() {
    if (ItemInHand(*this, kLitLantern)) {
        ItemUse(kLitLantern);
        UpscreenBack();
        UpEventStop(true);
        SetShown(st08up.scr07_change_back02, true);
        SoundManager::Instance().playSE("put");
        StartRoutine(LightTheHall());
    } else if (ItemInHand(*this, kLantern)) {
        TextShow(StageRemarksEvent(kStage), kLineLanternUnlit, true);
    }
}

// The event stop set by SetChouchin lasts through 5 seconds of waits (0.5 + 4 + 0.5) and is lifted
// just before the remark. The old backdrop is hidden only after the 4 seconds left for the tweens,
// so that removing it does not cut the change short.
Routine Manager08::LightTheHall() {
    SetShown(st08up.scr07_set_chouchin, true);
    co_await WaitSeconds(0.5f);
    SoundManager::Instance().playSE("chochin");
    Play(st08tween.scr07_change_alpha);
    Play(st08tween.scr07_chouchinalpha);
    SetShown(st08up.scr07gyouji, true);
    co_await WaitSeconds(4.0f);
    SetShown(st08up.scr07_change_back01, false);
    co_await WaitSeconds(0.5f);
    UpEventStop(false);
    ScreenRemark(StageRemarksEvent(kStage), kLineHallLit);
}

void Manager08::GetGyouji() {
    PickUpItem(*this, st08up.scr07gyouji, kSchedule, kItemLineSchedule);
}

// --- The box ---

void Manager08::BoxEightCloar() {
    hakoinputclear = true;
    TextShow(std::string(kCommonRemarks), kLineLockOpened, true);
}

// The box's trigger sits in the box's own close-up, so the bell's view closes back into it:
// the paper is still in reach there while the closing sequence keeps the toolbar hidden.
void Manager08::HakoActionClollider() {
    // What is still shown in the box is the state: each tap removes one thing, first the lid, then
    // the bell, then the paper, and with all three gone a tap does nothing. Hiding one of them
    // elsewhere would skip its step.
    if (!hakoinputclear) {
        OnUpCommon(kDialView);
    } else if (IsShown(st08up.scr08_hokonofuta)) {
        SoundManager::Instance().playSE("kapa");
        SetShown(st08up.scr08_hokonofuta, false);
    } else if (IsShown(st08up.scr08_hakonosuzu)) {
        // The bell takes endcnt from 0 to 1, its close tap makes it 2, and the paper makes it 3.
        // The additions rely on that close tap coming between them: two in a row would give 2, a
        // value on which BackBtnAction does nothing.
        endcnt += 1;
        UpEventStop(true);
        SetShown(st08up.scr08_hakonosuzu, false);
        UpscreenShow(kBellView, "upscreen", false);
        SoundManager::Instance().playSE("get");
        TextShow(StageRemarksEvent(kStage), kLineBell, true);
        WaitForCloseTap();
    } else if (IsShown(st08up.scr08_box_in_p)) {
        endcnt += 1;
        UpEventStop(true);
        SetShown(st08up.scr08_box_in_p, false);
        UpscreenShow(kBoxPaperView, "upscreen", false);
        SoundManager::Instance().playSE("get");
        TextShow(StageRemarksEvent(kStage), kLinePaper, true);
        WaitForCloseTap();
    }
}

// --- Close taps ---

void Manager08::BackBtnAction() {
    // The base handles the tap first, then the mirror's chain, and endcnt is looked at only when
    // no mirror step was taken, so one tap cannot move both counters.
    GameManager::BackBtnAction();
    if (MirrorStep()) return;
    UI_Toolbar* tool = ui ? ui->tool : nullptr;
    if (endcnt == 4) {
        // Set to 5 before the routine starts. No branch matches 5, so a further close tap cannot
        // start the ending a second time.
        endcnt = 5;
        if (tool) SetShown(tool->action.obj, false);
        if (up_screen) SetShown(up_screen->allblocker, true);
        StartRoutine(FinalRoutine());
    } else if (endcnt == 3) {
        endcnt = 4;
        // The bell's view replaces the paper's as the setting for the closing dialogue, and the
        // tap that closes this dialogue starts the ending.
        UpscreenClose(false);
        UpscreenShow(kBellView, "upscreen", false);
        TextShow(kClosingEvent, 0, true);
        WaitForCloseTap();
    } else if (endcnt == 1) {
        endcnt = 2;
        // Events are let through again so that the paper can be tapped, while both toolbar groups
        // stay out of the way.
        UpEventStop(false);
        if (tool) {
            SetShown(tool->top.obj, false);
            SetShown(tool->action.obj, false);
        }
    }
}

// Instead of the clear panel: the white-out, the clear saved and reported, and the ending.
Routine Manager08::FinalRoutine() {
    SoundManager::Instance().stopFadeBGM(2);
    for (SceneObject* mask : {st08up.mask_top, st08up.mask_left, st08up.mask_right, st08up.mask_bottom}) SetShown(mask, false);
    if (st08tween.white08te) {
        SetShown(st08tween.white08te->Object(), true);
        st08tween.white08te->PlayForward();
    }
    // The 2 seconds are a fixed wait, also when there is no tween, and the tween is not asked
    // whether it has finished. A longer white-out in the scene needs a larger kWhiteOut, or the
    // scene changes before it ends.
    co_await WaitSeconds(kWhiteOut);
    if (clear) {
        // The report runs as a routine of its own and is not awaited, so the save and the move to
        // the ending do not depend on its finishing. Without a clear object both are skipped and
        // the ending still follows.
        StartRoutine(clear->ServerSend(kStage));
        clear->StageSave(kStage);
    }
    co_await SceneMove("Ending");
}

}  // namespace hoshi
