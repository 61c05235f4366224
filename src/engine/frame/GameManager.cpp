/*
 * Drives a scene inside the stage frame: a start-up coroutine places the first screen and fades it
 * in, and Update then passes each press to Gimmic and runs the stage's own per-frame hook. Screen
 * changes go through LocationMove, which either switches at once or starts FadeMove to switch
 * between two fades. The shared gimmick actions change scene objects and leave flags behind, which
 * BackBtnAction reads to put those objects back. gimmic_limiter ties start-up and tapping
 * together, since the default Gimmic ignores taps while it is set.
 */
#include "engine/frame/GameManager.h"

#include <cctype>

#include "effects/ImageFade.h"
#include "engine/panels/BtnManager.h"
#include "sound/SoundManager.h"
#include "engine/frame/ScreenManager.h"
#include "engine/frame/Shown.h"
#include "engine/dialogue/TextEventNames.h"
#include "engine/panels/UIManager.h"
#include "engine/panels/UI_Fade.h"
#include "engine/dialogue/UI_Text.h"
#include "engine/panels/UI_Toolbar.h"
#include "engine/frame/UpscreenManager.h"
#include "engine/ports/AdBannerPort.h"
#include "engine/ports/AdUtilityPort.h"
#include "engine/ports/HintTextPort.h"
#include "platform/audio/Audio.h"
#include "platform/space/Camera.h"
#include "platform/space/Picking.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"

namespace hoshi {

using platform::Audio;
using platform::Camera;
using platform::Component;
using platform::Debug;
using platform::Input;
using platform::NextFrame;
using platform::Routine;
using platform::SceneObject;
using platform::TypeBuilder;
using platform::Vec2;
using platform::WaitSeconds;

namespace {

// Unwired touch areas are skipped silently, because a stage wires just the gimmicks it has.
void SetTouchable(Component* area, bool enabled) {
    if (area) area->SetEnabled(enabled);
}

// A shared gimmick action bound in a scene that did not wire its object: skipped, with the
// field named so the scene can be fixed.
bool Wired(const SceneObject* object, const char* field) {
    if (!object) Debug::LogWarning(std::string("GameManager: commonup.") + field + " is not wired; action skipped");
    return object != nullptr;
}

// The screen number written at `pos` and `pos + 1` of a location name ("Screen_10" → 10), or
// the one digit at `pos`; -1 when the characters there are not digits.
int ScreenNumberAt(const std::string& name, std::size_t pos, std::size_t digits) {
    // Too short a name is rejected before any character is read: "Screen_5" has 8 characters, so
    // one digit at position 8 gives -1, while "Screen_05" gives 5.
    if (name.size() < pos + digits) return -1;
    int number = 0;
    for (std::size_t i = pos; i < pos + digits; ++i) {
        // The cast matters because isdigit is undefined for negative char values, which non-ASCII
        // bytes can produce.
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
        number = number * 10 + (name[i] - '0');
    }
    return number;
}

// Where "center" leads from screen s; -1 for nowhere.
int CenterTarget(int s, int stage) {
    // Screens form a tree and "center" climbs towards screen 0: 3, 4 and 5 lead to 2, 7 and 8 lead
    // to 6, and 2 and 6 lead to 1.
    switch (s) {
        // Screen 0 is the exception that leads forward, to screen 1, and not before stage 2.
        case 0: return stage >= 2 ? 1 : -1;
        case 1: return 0;
        case 2: return 1;
        case 3:
        case 4:
        case 5: return 2;
        case 6: return 1;
        case 7:
        case 8: return 6;
        default: return -1;
    }
}

// Null covers both a missing bar and a bar without an ImageFade, so callers need a single test
// before starting a fade.
ImageFade* FadeOf(const SceneObject* bar) { return bar ? bar->GetComponent<ImageFade>() : nullptr; }

}  // namespace

// The strings are separate from the C++ identifiers, so renaming a member leaves the registered
// name unchanged.
void GameManager::CommonUpObj::Describe(TypeBuilder<CommonUpObj>& t) {
    t.field("common_scr00_graduate", &CommonUpObj::common_scr00_graduate);
    t.field("common_scr00_shelf_open", &CommonUpObj::common_scr00_shelf_open);
    t.field("common_scr00_shelf_object", &CommonUpObj::common_scr00_shelf_object);
    t.field("common_scr00_UP_box_open", &CommonUpObj::common_scr00_UP_box_open);
    t.field("common_scr00_UP_Open", &CommonUpObj::common_scr00_UP_Open);
    t.field("common_scr02_unfloor_futa", &CommonUpObj::common_scr02_unfloor_futa);
    t.field("common_scr03_locker_door", &CommonUpObj::common_scr03_locker_door);
    t.field("common_scr04_Shelf_top", &CommonUpObj::common_scr04_Shelf_top);
    t.field("common_scr04_Shelf_under", &CommonUpObj::common_scr04_Shelf_under);
    t.field("commonup_scr06_tourou_zoom_open", &CommonUpObj::commonup_scr06_tourou_zoom_open);
    t.field("commonup_scr06_tourou_zoom_close", &CommonUpObj::commonup_scr06_tourou_zoom_close);
}

void GameManager::CommonColObj::Describe(TypeBuilder<CommonColObj>& t) {
    t.field("common_scr00_shisaaction_col", &CommonColObj::common_scr00_shisaaction_col);
    t.field("common_scr00_mikannokan_col", &CommonColObj::common_scr00_mikannokan_col);
    t.field("common_input_LockerCrossAction_col", &CommonColObj::common_input_LockerCrossAction_col);
}

void GameManager::Describe(TypeBuilder<GameManager>& t) {
    t.base<GameEngine>();
    t.field("commonup", &GameManager::commonup);
    t.field("Commoncol", &GameManager::Commoncol);

    // These names are what tap relays bind to. The hint texts and the controller's flags are not
    // registered.
    t.op("StartLocationSet", &GameManager::StartLocationSet);
    t.op("OnUpCommon", &GameManager::OnUpCommon);
    t.op("UpEventStop", &GameManager::UpEventStop);
    t.op("OnScrTapMove", &GameManager::OnScrTapMove);
    t.op("OnCommonSerif", &GameManager::OnCommonSerif);
    t.op("OnStageSerif", &GameManager::OnStageSerif);
    t.op("OnStageSerifBack", &GameManager::OnStageSerifBack);
    t.op("OnCommonSerifBack", &GameManager::OnCommonSerifBack);
    t.op("CommonText", &GameManager::CommonText);
    t.op("AdsDestroy", &GameManager::AdsDestroy);
    t.op("CommonPutOutGraduate", &GameManager::CommonPutOutGraduate);
    t.op("CommonTanaLockAction", &GameManager::CommonTanaLockAction);
    t.op("CommonBoxOnShisaAction", &GameManager::CommonBoxOnShisaAction);
    t.op("CommonBoxAction", &GameManager::CommonBoxAction);
    t.op("CommonHaniwaAction", &GameManager::CommonHaniwaAction);
    t.op("CommonTaikukanKouka", &GameManager::CommonTaikukanKouka);
    t.op("CommonUnfloorNeji", &GameManager::CommonUnfloorNeji);
    t.op("CommonLockerCrossAction", &GameManager::CommonLockerCrossAction);
    t.op("CommonOpenShelfTop", &GameManager::CommonOpenShelfTop);
    t.op("CommonOpenShelfUnder", &GameManager::CommonOpenShelfUnder);
    t.op("CommonOpenTourouDoor", &GameManager::CommonOpenTourouDoor);
    t.op("HintTextInit", &GameManager::HintTextInit);
    t.op("ToolbarFadeIn", &GameManager::ToolbarFadeIn);
    t.op("ToolbarFadeOut", &GameManager::ToolbarFadeOut);
}

// --- Start-up ---

bool GameManager::FrameWired() const { return ui && btn && screen && up_screen; }

Routine GameManager::StartAsync() {
    _camera = main_camera ? main_camera->GetComponent<Camera>() : nullptr;
    // Set ahead of the wiring check, so the early return below leaves taps ignored.
    gimmic_limiter = true;
    if (!FrameWired()) {
        Debug::LogError("GameManager on " + Object()->Path() +
                        ": ui, btn, screen and up_screen must be wired; the scene stays still");
        co_return;
    }
    // Stage -1 takes a shorter path, with no advert step, no one-second wait and no toolbar fade.
    if (StageNum() == -1) {
        StartLocationSet(-1);
        ShowScreenBlocker(true);
        co_await MainFadeIn(2);
    } else {
        ShowScreenBlocker(true);
        ShowUpscreenBlocker(true);
        // This is an immediate move, so LocationEventBefore and LocationEvent both run here,
        // before the main fade-in has started.
        StartLocationSet(StageNum());
        co_await WaitSeconds{1};
        co_await AdsInit();
        // Hidden before ToolbarFadeIn shows the bottom bar.
        if (UI_Toolbar* tool = Tool("the start's text frame")) SetShown(tool->bottom.text_frame, false);
        co_await MainFadeIn(2);
        co_await ToolbarFadeIn(0.5f);
    }
    // Cleared before control returns to a derived StartAsync that awaited this one, so an opening
    // that must not be interrupted has to set the flag again.
    gimmic_limiter = false;
}

// Yields for one frame and does nothing else.
Routine GameManager::AdsInit() { co_await NextFrame{}; }

// Keeps both button limiters set while the bars fade. The fades are started without being awaited,
// so they run side by side, and the wait of the same duration covers them.
Routine GameManager::ToolbarFadeIn(float duration) {
    SetLimiters(true);
    if (UI_Toolbar* tool = Tool("ToolbarFadeIn")) {
        SetShown(tool->bottom.obj, true);
        // Stage -1 gets the bottom bar alone.
        if (StageNum() == -1) {
            SetShown(tool->top.obj, false);
        } else {
            SetShown(tool->top.obj, true);
            if (ImageFade* fade = FadeOf(tool->top.obj)) StartRoutine(fade->FadeStart(duration));
        }
        if (ImageFade* fade = FadeOf(tool->bottom.obj)) StartRoutine(fade->FadeStart(duration));
    }
    // The wait also runs when the toolbar is missing, so callers see the same timing either way.
    co_await WaitSeconds{duration};
    SetLimiters(false);
    ScreenActive(true);
    AdBannerPort::Current().BannerShow();
}

// The banner is hidden at once here, whereas ToolbarFadeIn shows it last, after its wait.
Routine GameManager::ToolbarFadeOut(float duration) {
    SetLimiters(false);
    AdBannerPort::Current().BannerHide();
    if (UI_Toolbar* tool = Tool("ToolbarFadeOut")) {
        for (SceneObject* bar : {tool->top.obj, tool->bottom.obj}) {
            if (ImageFade* fade = FadeOf(bar)) StartRoutine(fade->FadeReverse(duration));
            SetShown(bar, false);
        }
    }
    co_await WaitSeconds{duration};
}

void GameManager::SetLimiters(bool set) {
    if (!btn) return;
    btn->top_limiter = set;
    btn->bottom_limiter = set;
}

// Fills the three hint strings one after another from the same reader. Without a reader they keep
// their earlier contents. The routine holds references to the reader and to these members while
// suspended, so both must outlive it.
Routine GameManager::HintTextInit(int stage) {
    HintTextPort* texts = ui ? ui->text_dl : nullptr;
    if (!texts) {
        Debug::LogWarning("GameManager: no hint text reader (UIManager.text_dl) in this scene; the hints stay empty");
        co_return;
    }
    co_await ReadHint(*texts, stage, "hint01", hint_dl);
    co_await ReadHint(*texts, stage, "answer", answer_dl);
    co_await ReadHint(*texts, stage, "hint02", hint2_dl);
}

// kind is taken by value so that the coroutine frame owns it and it stays valid for GetData after
// the suspension.
Routine GameManager::ReadHint(HintTextPort& texts, int stage, std::string kind, std::string& out) {
    // One kind, built without a braced list: GCC cannot put one into a coroutine frame.
    co_await texts.Init(stage, std::vector<std::string>(1, kind));
    out = texts.GetData(kind);
}

// --- Taps ---

void GameManager::Update() {
    if (!FrameWired()) return;
    // The tap is handled before StageUpdate, so a stage's per-frame code already sees its effects.
    if (Input::GetMouseButtonDown(0)) RouteTap(Input::PressHit());
    StageUpdate();
}

void GameManager::RouteTap(const platform::TapHit& hit) {
    // A press that hit nothing in 2D ends here, while a World3D hit is passed on as it is; the
    // default Gimmic tests the object itself.
    if (hit.kind == platform::TapHit::Kind::World3D)
        Gimmic(hit.object, nullptr);
    else if (hit.object)
        Gimmic(nullptr, hit.object);
}

void GameManager::StageUpdate() {}

void GameManager::Gimmic(SceneObject* obj3d, SceneObject* /*obj2d*/) {
    // Touch areas in 2D arrive with a null obj3d, so they do nothing unless a stage overrides
    // Gimmic.
    if (gimmic_limiter || !obj3d || !up_screen) return;
    const std::string name = obj3d->Name();
    // The match is on the exact object name, and the loop does not stop at the first hit, so zoom
    // views sharing a name would each be shown.
    for (std::size_t i = 0; i < up_screen->objects.size(); ++i) {
        const SceneObject* view = up_screen->objects[i];
        if (view && view->Name() == name) {
            SoundManager::Instance().playSE("select");
            UpscreenShow(name, "upscreen", true);
        }
    }
    // Runs whether or not a view matched: a second tap 0.03 seconds later is dropped.
    StartRoutine(GimmicLimiterRoutine());
}

Routine GameManager::GimmicLimiterRoutine() {
    // The flag is cleared unconditionally after the wait, so code that raises gimmic_limiter
    // during these 0.05 seconds will find it lowered again.
    gimmic_limiter = true;
    co_await WaitSeconds{0.05f};
    gimmic_limiter = false;
}

// --- Moving between screens ---

void GameManager::LocationMove(const std::string& location_name) {
    if (!screen) return;
    const int s = screen->now_screen;
    const int stage = StageNum();
    if (location_name == "left") {
        // Left of screen 2 depends on the stage: stage 5 opens a zoom view and stays on the
        // screen, stage 6 walks to screen 5.
        if (s == 2) {
            if (stage < 6)
                OnUpCommon("UP_scr02_okujyo");
            else
                StartRoutine(FadeMove(5, false));
        } else if (s == 1) {
            StartRoutine(FadeMove(6, false));
        }
    } else if (location_name == "right") {
        // Screen 5 is the one place where "right" leads anywhere, undoing the "left" from screen
        // 2.
        if (s == 5) StartRoutine(FadeMove(2, false));
    } else if (location_name == "center") {
        if (const int target = CenterTarget(s, stage); target >= 0) StartRoutine(FadeMove(target, false));
    } else if (location_name.find("Screen_") != std::string::npos) {
        // "Screen_1" followed by a digit is read as two digits from position 7, so "Screen_10"
        // gives 10. Other names skip the leading zero and read one digit at position 8, so
        // "Screen_05" gives 5. Both positions assume that the name begins with "Screen_".
        const bool two_digit = location_name.find("Screen_1") != std::string::npos;
        const int target = two_digit ? ScreenNumberAt(location_name, 7, 2) : ScreenNumberAt(location_name, 8, 1);
        if (target < 0) {
            Debug::LogWarning("LocationMove: no screen number in \"" + location_name + "\"; nothing moves");
            return;
        }
        if (two_digit) Debug::Log("LocationMove Screen_" + std::to_string(target));
        ShowScreenBlocker(true);
        StartRoutine(FadeMove(target, two_digit));
    } else {
        // A bare number such as "02" becomes "Screen_02" and is shown without fades or cue.
        screen->ScreenMove("Screen_" + location_name);
        // Read back after the move, so that label, buttons and hooks follow the screen actually
        // shown rather than the requested name.
        const int now = screen->now_screen;
        SetLocationLabel();
        if (UI_Toolbar* tool = Tool("LocationMove's move buttons")) {
            tool->ChangeLocationName(now);
            tool->ChangeBtnMove(now, stage);
        }
        LocationEventBefore(now);
        LocationEvent(now);
    }
}

// Hides the move buttons and raises the blocker, switches screens between fade-out and fade-in,
// then restores both. A missing toolbar or fade is skipped and the move still happens. The toolbar
// and fade pointers are kept across the waits, so those objects must outlive the move.
Routine GameManager::FadeMove(int screen_number, bool two_digit) {
    const int stage = StageNum();
    // Moves to two-digit screens are silent. In stage 4 the first other move plays the door cue
    // and sets scr02faststay, so later ones play the walking cue.
    if (!two_digit) {
        std::string cue = "walk";
        if (stage == 4 && !scr02faststay) {
            cue = "classroom_door";
            scr02faststay = true;
        }
        // Stopped first so that quick successive moves restart the cue instead of layering it.
        SoundManager::Instance().stopSE(cue);
        SoundManager::Instance().playSE(cue);
    }
    UI_Toolbar* tool = Tool("the screen move's move buttons");
    UI_Fade* fade = Fade("the screen move's fades");
    ShowScreenBlocker(true);
    if (tool) SetShown(tool->move.obj, false);
    if (fade) co_await fade->FadeOut(0.3f);

    // The prefix supplies the zero padding: 5 gives "Screen_05", and 10 with two_digit gives
    // "Screen_10".
    screen->ScreenMove((two_digit ? "Screen_" : "Screen_0") + std::to_string(screen_number));
    const int now = screen->now_screen;
    SetLocationLabel();
    Debug::Log("now_screen == " + std::to_string(now));
    // Runs between the fades, so a stage can rearrange the screen unseen. The move buttons are
    // refreshed after this hook here, but before it in an immediate move, so button changes made
    // in the hook may be overwritten.
    LocationEventBefore(now);
    if (tool) {
        tool->ChangeBtnMove(now, stage);
        tool->ChangeLocationName(now);
    }
    if (fade) co_await fade->FadeIn(0.3f);

    if (tool) SetShown(tool->move.obj, true);
    // Lowered before LocationEvent, so a hook that starts an event can raise the blocker again and
    // keep it up.
    ShowScreenBlocker(false);
    LocationEvent(now);
}

void GameManager::SetLocationLabel() {
    UI_Toolbar* tool = Tool("the location label");
    if (!tool) return;
    // A negative screen number turns into a huge unsigned value, fails the range check below and
    // ends in the warning instead of a bad index.
    const auto now = static_cast<std::size_t>(screen->now_screen);
    if (now < screen->screen_name.size())
        tool->ChangeLocationLabel(screen->screen_name[now]);
    else
        Debug::LogWarning("GameManager: screen " + std::to_string(now) + " has no location label in screen_name");
}

// Stages not listed, including -1, start on screen 00. The bare number selects the immediate
// branch of LocationMove, so no walking cue plays.
void GameManager::StartLocationSet(int stage) {
    const char* first = "00";
    switch (stage) {
        case 3: first = "02"; break;
        case 4: first = "03"; break;
        case 5: first = "04"; break;
        case 6: first = "05"; break;
        case 7: first = "01"; break;
        case 8: first = "07"; break;
        default: break;
    }
    LocationMove(first);
}

void GameManager::OnScrTapMove(int number) {
    // Pads to the form LocationMove parses: 5 becomes "Screen_05" and 12 becomes "Screen_12".
    // Numbers from 0 to 19 survive that round trip.
    LocationMove((number > 9 ? "Screen_" : "Screen_0") + std::to_string(number));
}

void GameManager::LocationEventBefore(int) {}

void GameManager::LocationEvent(int) {}

// --- Zoom views, dialogue and the buttons ---

void GameManager::OnUpCommon(const std::string& name) {
    // The sign view closes the dialogue and hides just the action buttons, leaving the top bar and
    // the all-blocker as they were. Other views first bring back both groups and lower the
    // blocker.
    if (name.find("Up_Scr07_NurseStation_sign") != std::string::npos) {
        TextClose();
        UpscreenShow(name, "upscreen", true);
        if (UI_Toolbar* tool = Tool("OnUpCommon's action buttons")) SetShown(tool->action.obj, false);
    } else {
        UpEventStop(false);
        UpscreenShow(name, "upscreen", true);
    }
}

void GameManager::UpEventStop(bool flag) {
    if (UI_Toolbar* tool = Tool("UpEventStop's bars")) {
        SetShown(tool->top.obj, !flag);
        SetShown(tool->action.obj, !flag);
    }
    if (up_screen) SetShown(up_screen->allblocker, flag);
}

void GameManager::OnCommonSerif(int index) { TextShow(std::string(kCommonRemarks), index, true); }

void GameManager::OnStageSerif(int index) { TextShow(StageRemarksEvent(StageNum()), index, true); }

void GameManager::OnStageSerifBack(int index) {
    // The text gets its own zoom view; CommonText later recognises this name when the player goes
    // back.
    UpscreenShow("Up_Text", "upscreen", false);
    OnStageSerif(index);
}

void GameManager::OnCommonSerifBack(int index) {
    UpscreenShow("Up_Text", "upscreen", false);
    OnCommonSerif(index);
}

// Leaving the text view hides the text frame and closes the view with it. For other names the
// dialogue alone is closed and the zoom view stays.
void GameManager::CommonText(const std::string& view_name) {
    if (view_name == "Up_Text") {
        if (UI_Toolbar* tool = Tool("CommonText's text frame")) SetShown(tool->bottom.text_frame, false);
        UpscreenClose(false);
    } else {
        TextClose();
    }
}

void GameManager::AdsDestroy() { AdBannerPort::Current().RectBannerHide(); }

// The parameter is ignored; the cue comes from the dialogue's own text_gimmic.
void GameManager::TapBtnAction(const std::string&) {
    UI_Text* text = ui ? ui->text : nullptr;
    if (!text) return;
    if (text->text_gimmic == "chirin") SoundManager::Instance().playSE("bell");
    // Cleared whatever it held, so one cue cannot ring the bell again on the next tap.
    text->text_gimmic.clear();
}

void GameManager::BackBtnAction() {
    if (!up_screen) return;
    // Comes before the isUp test because CommonText may itself close a view.
    CommonText(up_screen->now_up());
    CommonUpObj& up = commonup;
    // With no zoom view left, the shared gimmicks return to their resting state, undoing the
    // graduate, shelf, floor lid and locker actions. While a view is still up they keep what the
    // player did.
    if (!up_screen->isUp) {
        SetShown(up.common_scr00_graduate, true);
        SetShown(up.common_scr00_shelf_open, true);
        SetShown(up.common_scr00_shelf_object, true);
        SetTouchable(Commoncol.common_scr00_shisaaction_col, false);
        SetTouchable(Commoncol.common_scr00_mikannokan_col, false);
        SetShown(up.common_scr02_unfloor_futa, true);
        SetShown(up.common_scr03_locker_door, false);
        SetTouchable(Commoncol.common_input_LockerCrossAction_col, true);
        SetShown(up.common_scr04_Shelf_top, false);
        SetShown(up.common_scr04_Shelf_under, false);
    }
    // The remaining resets depend on their own flags rather than on isUp, so they also apply when
    // going back from one zoom view to another.
    if (scr07opentouroudoor) {
        scr07opentouroudoor = false;
        SetShown(up.commonup_scr06_tourou_zoom_open, false);
        SetShown(up.commonup_scr06_tourou_zoom_close, true);
    }
    if (commonboxdoor == 1) {
        commonboxdoor = 0;
        SetShown(up.common_scr00_UP_box_open, true);
    }
    if (commonhaniwadoor > 0) {
        commonhaniwadoor = 0;
        // Going back from the opened state closes a view here in addition to the step already
        // taken.
        UpscreenClose(true);
        SetShown(up.common_scr00_UP_Open, false);
    }
}

// --- Shared gimmick actions ---

void GameManager::CommonPutOutGraduate() {
    // A repeated tap finds the object hidden and stays silent until BackBtnAction shows it again.
    if (!IsShown(commonup.common_scr00_graduate)) return;
    SoundManager::Instance().playSE("put");
    commonup.common_scr00_graduate->SetActive(false);
}

void GameManager::CommonTanaLockAction() {
    // Opening the shelf uncovers the two touch areas, which BackBtnAction disables again when it
    // closes the shelf.
    SetShown(commonup.common_scr00_shelf_open, false);
    SetTouchable(Commoncol.common_scr00_shisaaction_col, true);
    SetTouchable(Commoncol.common_scr00_mikannokan_col, true);
    SoundManager::Instance().playSE("drawer");
}

void GameManager::CommonBoxOnShisaAction() {
    SceneObject* shelf_object = commonup.common_scr00_shelf_object;
    if (!Wired(shelf_object, "common_scr00_shelf_object")) return;
    // Takes two taps: the first removes the object in front with a sound, and the next finds it
    // inactive and opens the box view.
    if (!shelf_object->ActiveSelf()) {
        OnUpCommon("UP_Scr00_box_base");
    } else {
        shelf_object->SetActive(false);
        SoundManager::Instance().playSE("put");
    }
}

void GameManager::CommonBoxAction() {
    if (!IsShown(commonup.common_scr00_UP_box_open)) return;
    SoundManager::Instance().playSE("kapa");
    commonup.common_scr00_UP_box_open->SetActive(false);
    // Leaves the counter at 1, the value BackBtnAction tests before putting the lid back.
    if (commonboxdoor <= 0) ++commonboxdoor;
}

void GameManager::CommonHaniwaAction() {
    // The first call opens and sounds, while later ones merely count: three calls leave 3, and
    // BackBtnAction resets any positive value to 0.
    if (commonhaniwadoor <= 0) {
        SetShown(commonup.common_scr00_UP_Open, true);
        SoundManager::Instance().playSE("kapa");
    }
    ++commonhaniwadoor;
}

void GameManager::CommonTaikukanKouka() {
    OnUpCommon("UP_bg2_up_taikukan_kouka");
    TextShow(std::string(kCommonRemarks), 32, true);
}

void GameManager::CommonUnfloorNeji() {
    SetShown(commonup.common_scr02_unfloor_futa, false);
    SoundManager::Instance().playSE("kapa");
}

void GameManager::CommonLockerCrossAction() {
    SoundManager::Instance().playSE("locker_open");
    SetShown(commonup.common_scr03_locker_door, true);
    // Disabled while the door is open so that it cannot be opened twice; BackBtnAction enables it
    // again.
    SetTouchable(Commoncol.common_input_LockerCrossAction_col, false);
}

void GameManager::CommonOpenShelfTop() {
    // The check has to come first because the toggle dereferences the pointer. Each call flips the
    // shelf and plays the same sound for opening and closing.
    if (!Wired(commonup.common_scr04_Shelf_top, "common_scr04_Shelf_top")) return;
    SetShown(commonup.common_scr04_Shelf_top, !commonup.common_scr04_Shelf_top->ActiveSelf());
    SoundManager::Instance().playSE("drawer");
}

void GameManager::CommonOpenShelfUnder() {
    if (!Wired(commonup.common_scr04_Shelf_under, "common_scr04_Shelf_under")) return;
    SetShown(commonup.common_scr04_Shelf_under, !commonup.common_scr04_Shelf_under->ActiveSelf());
    SoundManager::Instance().playSE("drawer");
}

void GameManager::CommonOpenTourouDoor() {
    // Tells BackBtnAction to swap the open and closed objects back on the next step back.
    scr07opentouroudoor = true;
    SetShown(commonup.commonup_scr06_tourou_zoom_open, true);
    SetShown(commonup.commonup_scr06_tourou_zoom_close, false);
    SoundManager::Instance().playSE("kapa");
}

// --- Application pause ---

// Audio is held on pause only while adverts are on. Resuming lifts the hold this controller
// placed, whatever the stage and whatever the switch says by then: a hold left in place would
// keep the whole game silent, in this scene and every later one.
void GameManager::OnApplicationPause(bool paused) {
    Audio* audio = Audio::Current();
    if (paused) {
        if (audio && AdUtilityPort::Current().IsAd()) {
            audio->PauseAll();
            paused_audio_ = true;
        }
    } else if (paused_audio_) {
        // Resuming without a hold placed here does nothing, so audio paused by other code is left
        // alone.
        paused_audio_ = false;
        if (audio) audio->ResumeAll();
    }
}

}  // namespace hoshi
