/*
 * Runs the logic of stage 5, whose operations are registered by name and whose progress is kept in
 * flags and small counters. A locked lower drawer yields a key and a locked book, and that book
 * yields the pliers that cut the last wire. On the metronome the key, battery and weight each set
 * their own flag, and ZenmaiSet picks the response those flags allow. The kana panel, the era-name
 * book and the final clear are only armed by their own operations; the next BackBtnAction carries
 * them out. The longer timed sequences are coroutines that stop view events while they run.
 */
#include "stages/stage05/Manager05.h"

#include "engine/frame/Shown.h"
#include "engine/frame/UpscreenManager.h"
#include "engine/panels/UI_Toolbar.h"
#include "engine/panels/UIManager.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/TweenRotation.h"
#include "sound/SoundManager.h"
#include "stages/StageConventions.h"
#include "stages/stage05/St05PassInput.h"

namespace hoshi {

using namespace platform;

namespace {

// Selects both the stage remarks and the item remarks, so every line number below is read against
// this stage's texts.
constexpr int kStage = 5;
constexpr const char* kTextView = "Up_Text";
constexpr const char* kDialView = "UP_scr04_tanainput";
constexpr const char* kBookLockView = "UP_scr04_st5_up_book_t2";
constexpr const char* kRooftopView = "UP_scr02_okujyo_zoom";
constexpr const char* kBattery = "item_denchi";
constexpr const char* kWeight = "item_omori";
constexpr const char* kKey = "item_zenmai";
constexpr const char* kLockedBook = "item_book_t";
constexpr const char* kKeyAndBookView = "item_book";
constexpr const char* kPliers = "item_penchi";
constexpr const char* kEraBook = "item_book_g";
// Seconds between a tap on a book and the page change, during which the old page stays visible.
constexpr float kPageDelay = 0.1f;
// Seconds the lamp stays lit per flash, shared by the battery test and the flashes of the
// metronome's run.
constexpr float kFlash = 0.2f;

// Lines of the stage's own remarks.
constexpr int kLineKanaSpot = 2;
// These numbers pick lines under StageRemarksEvent(kStage), so they have to move together with the
// remark text.
constexpr int kLineWordAccepted = 4;
constexpr int kLineWrongWord = 8;
constexpr int kLineWireCut = 13;
constexpr int kLineNoBattery = 15;
constexpr int kLineKeyNeedsBattery = 17;
constexpr int kLineLampLit = 19;
constexpr int kLineNoWeight = 21;
constexpr int kLineNoKey = 23;
constexpr int kLineWrongRun = 25;
// Lines of the item remarks.
constexpr int kItemLineBattery = 0;
// The item lines belong to a separate remark event, so equal numbers here and above do not mean
// the same text.
constexpr int kItemLineEraBook = 2;
constexpr int kItemLineWeight = 4;
constexpr int kItemLineKeyAndBook = 6;
constexpr int kItemLinePliers = 8;
// Line of the shared remarks: bare hands will not do.
constexpr int kLineNeedsTool = 12;

void SetColliderEnabled(Component* col, bool enabled) {
    if (col) col->SetEnabled(enabled);
}

// The shown state itself is the record of open or shut, with no flag beside it. That is why
// BackBtnAction can simply hide both drawers and the next tap still opens them.
void Flip(SceneObject* object) { SetShown(object, !IsShown(object)); }

void SetAnimBool(Animator* animator, const char* name, bool value) {
    if (animator) animator->SetBool(name, value);
}

void Spin(TweenRotation* key) {
    if (key) key->PlayForward();
}

// The key back where it was, at rest.
void StopSpin(TweenRotation* key) {
    if (!key) return;
    // Both steps are needed: disabling alone would leave the key at the angle it had reached, and
    // resetting alone would not stop the tween. The next Spin then starts from rest.
    key->ResetToBeginning();
    key->SetEnabled(false);
}

}  // namespace

void Manager05::St05Obj::Describe(TypeBuilder<St05Obj>& t) {
    t.field("ui_input_button", &St05Obj::ui_input_button);
    t.field("scr04_denchi", &St05Obj::scr04_denchi);
}

void Manager05::St05UpObj::Describe(TypeBuilder<St05UpObj>& t) {
    t.field("scr04_Shelf_top", &St05UpObj::scr04_Shelf_top);
    t.field("scr04_Shelf_under", &St05UpObj::scr04_Shelf_under);
    t.field("scr04_zenmai_book", &St05UpObj::scr04_zenmai_book);
    t.field("zenmai_book_bace", &St05UpObj::zenmai_book_bace);
    t.field("zenmai_book_open", &St05UpObj::zenmai_book_open);
    t.field("zenmai_in_penchi", &St05UpObj::zenmai_in_penchi);
    // Two separate lamps: scr03_light flashes when the battery goes in, scr03_light_metro when
    // LightDenkyu is called.
    t.field("scr03_light", &St05UpObj::scr03_light);
    t.field("scr03_light_metro", &St05UpObj::scr03_light_metro);
    t.field("scr03_hari_true", &St05UpObj::scr03_hari_true);
    t.field("scr03_hari_false", &St05UpObj::scr03_hari_false);
    t.field("scr03_denchi_set", &St05UpObj::scr03_denchi_set);
    t.field("scr03_denchi_set_sub", &St05UpObj::scr03_denchi_set_sub);
    t.field("scr03_metro_zenmai", &St05UpObj::scr03_metro_zenmai);
    t.field("scr03_metro_zenmai_true", &St05UpObj::scr03_metro_zenmai_true);
    t.field("scr03_zenmai_sub", &St05UpObj::scr03_zenmai_sub);
    t.field("scr03_omori_sub", &St05UpObj::scr03_omori_sub);
    t.field("scr02_harigane", &St05UpObj::scr02_harigane);
    t.field("omori_obj", &St05UpObj::omori_obj);
    t.field("nihonshi", &St05UpObj::nihonshi);
    t.field("nihonnogengou", &St05UpObj::nihonnogengou);
}

void Manager05::St05ColObj::Describe(TypeBuilder<St05ColObj>& t) {
    t.field("scr04_ui_input_01", &St05ColObj::scr04_ui_input_01);
    t.field("scr04_ui_input_02", &St05ColObj::scr04_ui_input_02);
    t.field("scr04_ui_input_03", &St05ColObj::scr04_ui_input_03);
    t.field("scr04_denchi_col", &St05ColObj::scr04_denchi_col);
    t.field("scr04_zenmai_book_col", &St05ColObj::scr04_zenmai_book_col);
    t.field("stage_last_col", &St05ColObj::stage_last_col);
}

void Manager05::St05TweenObj::Describe(TypeBuilder<St05TweenObj>& t) {
    t.field("scr03_zenmaimawashi", &St05TweenObj::scr03_zenmaimawashi);
    t.field("scr03_zenmaimawashi_true", &St05TweenObj::scr03_zenmaimawashi_true);
}

// The strings are the names under which fields and operations are registered. A member can be
// renamed freely in the code, but changing its string breaks whatever refers to it by that name.
void Manager05::Describe(TypeBuilder<Manager05>& t) {
    t.base<GameManager>();
    t.field("st05", &Manager05::st05);
    t.field("st05up", &Manager05::st05up);
    t.field("st05col", &Manager05::st05col);
    t.field("st05tween", &Manager05::st05tween);
    // CorrectRun drives anim01 through the bool "true" and WrongRun drives anim02 through the bool
    // "bad"; swapping the two would set parameters meant for the other animator.
    t.field("anim01", &Manager05::anim01);
    t.field("anim02", &Manager05::anim02);
    t.op("GetDenchi", &Manager05::GetDenchi);
    t.op("GetOmori", &Manager05::GetOmori);
    t.op("OpenShelfTop", &Manager05::OpenShelfTop);
    t.op("OpenShelfUnder", &Manager05::OpenShelfUnder);
    t.op("ShelfClear", &Manager05::ShelfClear);
    t.op("GetZenmaiBook", &Manager05::GetZenmaiBook);
    t.op("ZenmaiBookAction", &Manager05::ZenmaiBookAction);
    t.op("ZenmaiBookClear", &Manager05::ZenmaiBookClear);
    t.op("GetPenchi", &Manager05::GetPenchi);
    t.op("ZenmaiSet", &Manager05::ZenmaiSet);
    t.op("OmoriSet", &Manager05::OmoriSet);
    t.op("DenchiSet", &Manager05::DenchiSet);
    t.op("LightDenkyu", &Manager05::LightDenkyu);
    t.op("EndAnim", &Manager05::EndAnim);
    t.op("UiButtonInput", &Manager05::UiButtonInput);
    t.op("UiButtonInputOk", &Manager05::UiButtonInputOk);
    t.op("UiButtonInputNg", &Manager05::UiButtonInputNg);
    t.op("GetNihonnoGengo", &Manager05::GetNihonnoGengo);
    t.op("Nihonshi", &Manager05::Nihonshi);
    t.op("NihonGengou", &Manager05::NihonGengou);
    t.op("PenchiOpenAction", &Manager05::PenchiOpenAction);
}

Routine Manager05::StartAsync() {
    // The shared start has to finish before the stage is opened, so the two are awaited one after
    // the other.
    co_await GameManager::StartAsync();
    co_await OpenStageWithToolbar(*this, kStage, kTextView);
}

void Manager05::Gimmic(SceneObject* obj3d, SceneObject* obj2d) {
    GameManager::Gimmic(obj3d, obj2d);
    // Either object may be missing from a tap; only the 2D one is logged, and only when there is
    // one.
    if (obj2d) Debug::Log(obj2d->Name());
}

// The stairs' centre button would lead to screen 1, which this stage does not have: on the
// stairs the way back is the doors, so the button that goes nowhere is taken away.
void Manager05::LocationEvent(int screen_num) {
    GameManager::LocationEvent(screen_num);
    if (UI_Toolbar* tool = ui ? ui->tool : nullptr; tool && screen_num == 2) SetShown(tool->move.btn_center, false);
}

// --- Items ---

void Manager05::GetDenchi() {
    // The touch area goes off first, so the battery's spot takes no second tap.
    SetColliderEnabled(st05col.scr04_denchi_col, false);
    PickUpItem(*this, st05.scr04_denchi, kBattery, kItemLineBattery);
}

void Manager05::GetOmori() { PickUpItem(*this, st05up.omori_obj, kWeight, kItemLineWeight); }

// The key and the book come out of the drawer together; the view shows them both.
void Manager05::GetZenmaiBook() {
    SetShown(st05up.scr04_zenmai_book, false);
    UpscreenShow(kKeyAndBookView, "upscreen", false);
    // PickUpItem deals with one item and one remark, so the pair is added by two ItemGet calls and
    // shares a single line of text.
    ItemGet(kKey, false, true);
    ItemGet(kLockedBook, false, true);
    TextShow(ItemRemarksEvent(kStage), kItemLineKeyAndBook, true);
}

void Manager05::GetPenchi() {
    UpscreenClose(true);
    // The locked book is used up here and not when its lock opens, so until the pliers are taken
    // it can still be opened and shut through ZenmaiBookAction.
    ItemUse(kLockedBook);
    PickUpItem(*this, st05up.zenmai_in_penchi, kPliers, kItemLinePliers);
}

// There is no scene object to take away: the book is handed over by BackBtnAction after the kana
// word has been accepted.
void Manager05::GetNihonnoGengo() { PickUpItem(*this, nullptr, kEraBook, kItemLineEraBook); }

// --- The shelf and the locked book ---

void Manager05::OpenShelfTop() {
    Flip(st05up.scr04_Shelf_top);
    SoundManager::Instance().playSE("drawer");
}

// The open top drawer hangs over the lower one: what lies in the lower drawer can be taken
// only if the top one was shut when the lower one was last pulled or pushed.
void Manager05::OpenShelfUnder() {
    // Until ShelfClear has run, a tap on the lower drawer leads to its lock and moves nothing.
    if (!shelfclear) {
        OnUpCommon(kDialView);
        return;
    }
    Flip(st05up.scr04_Shelf_under);
    SoundManager::Instance().playSE("drawer");
    // With the top drawer shut, pulling the lower one enables the contents. With it open they stay
    // disabled, and shutting the top one afterwards changes nothing, since OpenShelfTop leaves
    // this area alone; the lower drawer has to be moved again.
    SetColliderEnabled(st05col.scr04_zenmai_book_col, !IsShown(st05up.scr04_Shelf_top));
}

void Manager05::ShelfClear() {
    // From now on OpenShelfUnder moves the drawer instead of showing the lock.
    shelfclear = true;
    TextShow(std::string(kCommonRemarks), kLineLockOpened, true);
    UpscreenBack();
}

void Manager05::ZenmaiBookAction() {
    if (!bookclear) {
        OnUpCommon(kBookLockView);
        return;
    }
    // Both objects are flipped rather than set, so exactly one is visible only as long as they
    // start out in opposite states.
    Flip(st05up.zenmai_book_bace);
    Flip(st05up.zenmai_book_open);
    SoundManager::Instance().playSE("put");
}

void Manager05::ZenmaiBookClear() {
    bookclear = true;
    UpscreenBack();
    TextShow(std::string(kCommonRemarks), kLineLockOpened, true);
}

// --- The metronome ---

void Manager05::ZenmaiSet() {
    if (!setzenmai) {
        if (!ItemInHand(*this, kKey)) {
            TextShow(StageRemarksEvent(kStage), kLineNoKey, true);
            return;
        }
        setzenmai = true;
        SetShown(st05up.scr03_metro_zenmai, true);
        SetShown(st05up.scr03_zenmai_sub, true);
        SoundManager::Instance().playSE("put");
        ItemUse(kKey);
    } else if (!setdenchi) {
        TextShow(StageRemarksEvent(kStage), kLineKeyNeedsBattery, true);
    } else if (!setomori) {
        StartRoutine(WrongRun());
    } else {
        // The correct run turns a different key object with its own tween, so the plain key is
        // swapped out before the routine starts.
        SetShown(st05up.scr03_metro_zenmai, false);
        SetShown(st05up.scr03_metro_zenmai_true, true);
        StartRoutine(CorrectRun());
    }
}

void Manager05::DenchiSet() {
    // A battery already in place makes further taps do nothing, so the item is used up and the
    // lamp test run only once.
    if (setdenchi) return;
    if (!ItemInHand(*this, kBattery)) {
        TextShow(StageRemarksEvent(kStage), kLineNoBattery, true);
        return;
    }
    setdenchi = true;
    ItemUse(kBattery);
    SetShown(st05up.scr03_denchi_set_sub, true);
    SetShown(st05up.scr03_denchi_set, true);
    SoundManager::Instance().playSE("put");
    StartRoutine(FlashTheLamp());
}

Routine Manager05::FlashTheLamp() {
    // View events stay stopped for the whole test: 0.2 s lit, 0.5 s dark, 0.2 s lit, 0.9 s in all.
    // The remark comes only after they are released.
    UpEventStop(true);
    SetShown(st05up.scr03_light, true);
    co_await WaitSeconds(kFlash);
    SetShown(st05up.scr03_light, false);
    co_await WaitSeconds(0.5f);
    SetShown(st05up.scr03_light, true);
    co_await WaitSeconds(kFlash);
    SetShown(st05up.scr03_light, false);
    UpEventStop(false);
    TextShow(StageRemarksEvent(kStage), kLineLampLit, true);
}

void Manager05::OmoriSet() {
    if (setomori) return;
    if (!ItemInHand(*this, kWeight)) {
        TextShow(StageRemarksEvent(kStage), kLineNoWeight, true);
        return;
    }
    setomori = true;
    ItemUse(kWeight);
    SetShown(st05up.scr03_omori_sub, true);
    // The needle changes with the weight, from the false position to the true one, whether or not
    // key and battery are in yet.
    SetShown(st05up.scr03_hari_true, true);
    SetShown(st05up.scr03_hari_false, false);
    SoundManager::Instance().playSE("put");
}

// Without its weight the pendulum only rattles, and the key runs down.
Routine Manager05::WrongRun() {
    // Every UpEventStop(true) needs its matching false at the end of the routine, or the view
    // would stay blocked. The stop also keeps a second tap on the key from starting another run
    // over this one.
    UpEventStop(true);
    Spin(st05tween.scr03_zenmaimawashi);
    SoundManager::Instance().playSE("zenmai");
    SetAnimBool(anim02, "bad", true);
    co_await WaitSeconds(kBadSwing);
    SoundManager::Instance().stopSE("zenmai");
    SetAnimBool(anim02, "bad", false);
    // The sound and the swing end first; the key goes on turning for one more second before it is
    // put back to rest.
    co_await WaitSeconds(1.0f);
    StopSpin(st05tween.scr03_zenmaimawashi);
    UpEventStop(false);
    TextShow(StageRemarksEvent(kStage), kLineWrongRun, true);
}

// The whole metronome swings; its animation flashes the lamp and spells the word.
Routine Manager05::CorrectRun() {
    UpEventStop(true);
    Spin(st05tween.scr03_zenmaimawashi_true);
    SoundManager::Instance().playSE("zenmai");
    SetAnimBool(anim01, "true", true);
    // The animator flag outlasts the sound by half a second, and the key outlasts the flag by one
    // second, so view events are stopped for kRunSwing plus 1.5 s.
    co_await WaitSeconds(kRunSwing);
    SoundManager::Instance().stopSE("zenmai");
    co_await WaitSeconds(0.5f);
    SetAnimBool(anim01, "true", false);
    co_await WaitSeconds(1.0f);
    StopSpin(st05tween.scr03_zenmaimawashi_true);
    UpEventStop(false);
}

// Starts one flash and returns at once, so each call gives one flash and a series of calls spells
// out a pattern.
void Manager05::LightDenkyu() { StartRoutine(LampFlash()); }

Routine Manager05::LampFlash() {
    // Leaves UpEventStop alone: a flash during CorrectRun must not release the stop that the run
    // still holds.
    SetShown(st05up.scr03_light_metro, true);
    co_await WaitSeconds(kFlash);
    SetShown(st05up.scr03_light_metro, false);
}

void Manager05::EndAnim() { UpEventStop(false); }

// --- The kana panel ---

void Manager05::UiButtonInput() {
    // Only arms the panel. The remark is read first, and the back tap that follows it makes
    // BackBtnAction clear this flag and show the panel.
    uistarter = true;
    UpscreenShow(kTextView, "upscreen", false);
    TextShow(StageRemarksEvent(kStage), kLineKanaSpot, true);
}

// The panel and the screen blocker under it come and go together; while the panel is up the
// move buttons and the top bar are away, so the panel's own keys are all there is to tap.
void Manager05::ShowKanaPanel(bool shown) {
    SetShown(st05.ui_input_button ? st05.ui_input_button->Object() : nullptr, shown);
    ShowScreenBlocker(shown);
    if (UI_Toolbar* tool = ui ? ui->tool : nullptr) {
        SetShown(tool->move.obj, !shown);
        SetShown(tool->top.obj, !shown);
    }
}

void Manager05::UiButtonInputOk() {
    // Moves the counter from 0 to 1, which the next BackBtnAction turns into 2 while handing over
    // the era-name book.
    gengoucnt += 1;
    ShowKanaPanel(false);
    // With all three spots off the panel cannot be called up from them again, so the word is
    // accepted once and the counter does not run past its steps.
    SetColliderEnabled(st05col.scr04_ui_input_01, false);
    SetColliderEnabled(st05col.scr04_ui_input_02, false);
    SetColliderEnabled(st05col.scr04_ui_input_03, false);
    UpscreenShow(kTextView, "upscreen", false);
    TextShow(StageRemarksEvent(kStage), kLineWordAccepted, true);
}

void Manager05::UiButtonInputNg() {
    // The spots stay enabled after a wrong word, so tapping one again arms the panel for another
    // try.
    ShowKanaPanel(false);
    UpscreenShow(kTextView, "upscreen", false);
    TextShow(StageRemarksEvent(kStage), kLineWrongWord, true);
}

// --- The books ---

void Manager05::Nihonshi() { StartRoutine(Leaf(nihonshinteger, nihonshifaster, st05up.nihonshi)); }

void Manager05::NihonGengou() { StartRoutine(Leaf(gengouinteger, gengoufaster, st05up.nihonnogengou)); }

// One page on, round to the cover after the last; the first leaf after a reset always opens
// page 1.
Routine Manager05::Leaf(int& page, bool& leafed, std::vector<SceneObject*>& pages) {
    // The page moves on before the wait, and the references are used again after it, so they must
    // refer to members and not to locals of the caller.
    page = (page + 1) % 3;
    co_await WaitSeconds(kPageDelay);
    SoundManager::Instance().playSE("page");
    for (SceneObject* p : pages) SetShown(p, false);
    if (!leafed) {
        leafed = true;
        // This also settles a reset that falls within the delay: from page 2 a tap gives (2 + 1) %
        // 3 = 0, TurnToFirstPage then clears leafed, and the resumed routine shows page 1.
        page = 1;
    }
    if (page < static_cast<int>(pages.size())) SetShown(pages[page], true);
}

void Manager05::TurnToFirstPage(int& page, bool& leafed, std::vector<SceneObject*>& pages) {
    // Shows the cover and hides the rest in one pass, so it does not matter which page was open;
    // an empty list just resets the state.
    for (std::size_t i = 0; i < pages.size(); ++i) SetShown(pages[i], i == 0);
    leafed = false;
    page = 0;
}

// --- The wire and the clear ---

// Once the end is reached the clear is already on its way (it starts with theend), so a late
// tap on the wire only turns its touch area off.
void Manager05::PenchiOpenAction() {
    if (theend) {
        SetColliderEnabled(st05col.stage_last_col, false);
        return;
    }
    if (!ItemInHand(*this, kPliers)) {
        TextShow(std::string(kCommonRemarks), kLineNeedsTool, true);
        return;
    }
    // Cutting the wire only arms the ending: the counter goes to 1 and the next BackBtnAction
    // starts the clear, which leaves time to read the remark.
    endcnt += 1;
    ItemUse(kPliers);
    SetShown(st05up.scr02_harigane, false);
    SoundManager::Instance().playSE("penchi");
    if (UI_Toolbar* tool = ui ? ui->tool : nullptr) SetShown(tool->top.obj, false);
    TextShow(StageRemarksEvent(kStage), kLineWireCut, true);
    SetColliderEnabled(st05col.stage_last_col, false);
}

// One step per back or close tap: each counter is read once, before anything this tap starts
// can change it, and a tap that hands over the era-name book or starts the clear does nothing
// else with the counters.
void Manager05::BackBtnAction() {
    GameManager::BackBtnAction();
    const int gengou_step = gengoucnt;
    const int end_step = endcnt;
    // Checked after the base class has handled the tap, so the drawers are shut only when no zoom
    // view is left open.
    if (up_screen && !up_screen->isUp) {
        SetShown(st05up.scr04_Shelf_top, false);
        SetShown(st05up.scr04_Shelf_under, false);
    }
    if (gengou_step == 1) {
        // Set to 2 so that later back taps do not hand over the book again.
        gengoucnt = 2;
        GetNihonnoGengo();
    }
    if (uistarter) {
        // Cleared before the panel is shown, so one tap on a spot brings it up once.
        uistarter = false;
        ShowKanaPanel(true);
    }
    // The flags are true only for a book that has been leafed, so an untouched book is skipped; a
    // leafed one is back at its cover after any back tap.
    if (nihonshifaster) TurnToFirstPage(nihonshinteger, nihonshifaster, st05up.nihonshi);
    if (gengoufaster) TurnToFirstPage(gengouinteger, gengoufaster, st05up.nihonnogengou);
    if (end_step == 1) {
        // Step 2 keeps another back tap from starting a second clear, and theend makes
        // PenchiOpenAction ignore the wire from here on.
        endcnt = 2;
        theend = true;
        UpscreenShow(kRooftopView, "upscreen", false);
        if (UI_Toolbar* tool = ui ? ui->tool : nullptr) SetShown(tool->action.obj, false);
        StartRoutine(ClearAfter(*this, kClearWait));
    }
}

}  // namespace hoshi
