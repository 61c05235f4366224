/*
 * Carries out what the stage and story scenes share: it reads the stage number from the active
 * scene's name, initialises the managers, and turns later calls into matching changes of zoom
 * views, dialogue, toolbar, blockers and banners. An open zoom view needs the screen blocker
 * beneath it, so closing the menu or hint, or ending event mode, first asks UpscreenOpen. Scene
 * changes go through SceneMove, which checks the target before it touches anything. Sequences that
 * take time are routines, awaited where the next step depends on them and started side by side
 * where it does not. The stage number steers fades, banners and targets.
 */
#include "engine/frame/GameEngine.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "effects/FadeManagerLib.h"
#include "effects/ImageFade.h"
#include "engine/panels/BtnManager.h"
#include "engine/panels/ClearManager.h"
#include "sound/SoundManager.h"
#include "engine/items/ItemManager.h"
#include "engine/frame/InterstitialListener.h"
#include "engine/frame/ScreenManager.h"
#include "engine/frame/Shown.h"
#include "engine/panels/UIManager.h"
#include "engine/dialogue/UI_Character.h"
#include "engine/panels/UI_BackLog.h"
#include "engine/panels/UI_Clear.h"
#include "engine/panels/UI_Fade.h"
#include "engine/panels/UI_Hint.h"
#include "engine/panels/UI_Joint.h"
#include "engine/panels/UI_Menu.h"
#include "engine/dialogue/UI_Text.h"
#include "engine/panels/UI_Toolbar.h"
#include "engine/frame/UpscreenManager.h"
#include "engine/ports/AdBannerPort.h"
#include "platform/frame/Engine.h"
#include "platform/frame/FrameQueue.h"
#include "platform/space/BoxCollider2D.h"
#include "platform/log/Debug.h"

namespace hoshi {

using platform::Debug;
using platform::Routine;
using platform::WaitSeconds;

namespace {

// Passes the pointer through unchanged, null included, so a caller can fetch, log and test in a
// single if. The log line is written at each attempt, not just the first.
template <class P>
P* Present(P* panel, const char* field, const char* skipped) {
    if (!panel) Debug::Log(std::string("no UIManager.") + field + " in this scene: " + skipped + " skipped");
    return panel;
}

AdBannerPort& Banner() { return AdBannerPort::Current(); }

}  // namespace

// Registers the members under fixed names. The strings are separate from the C++ identifiers, so
// renaming a member does not rename its entry.
void GameEngine::Describe(platform::TypeBuilder<GameEngine>& t) {
    t.field("main_camera", &GameEngine::main_camera);
    t.field("ui_camera", &GameEngine::ui_camera);
    t.field("ui", &GameEngine::ui);
    t.field("btn", &GameEngine::btn);
    t.field("screen", &GameEngine::screen);
    t.field("up_screen", &GameEngine::up_screen);
    t.field("item", &GameEngine::item);
    t.field("clear", &GameEngine::clear);
    t.field("stage_text", &GameEngine::stage_text);
    t.field("text_pointer", &GameEngine::text_pointer);
    t.field("ads_limiter", &GameEngine::ads_limiter);
    t.field("egg_limiter", &GameEngine::egg_limiter);

    t.op("UpscreenChange", &GameEngine::UpscreenChange);
    t.op("UpscreenBack", &GameEngine::UpscreenBack);
    t.op("UpscreenClose", &GameEngine::UpscreenClose);
    t.op("TextChange", &GameEngine::TextChange);
    t.op("TextClose", &GameEngine::TextClose);
    t.op("ItemUse", &GameEngine::ItemUse);
    t.op("ItemSelect", &GameEngine::ItemSelect);
    t.op("MenuShow", &GameEngine::MenuShow);
    t.op("MenuClose", &GameEngine::MenuClose);
    t.op("BackLogShow", &GameEngine::BackLogShow);
    t.op("BackLogClose", &GameEngine::BackLogClose);
    t.op("HintMenuShow", &GameEngine::HintMenuShow);
    t.op("HintMenuClose", &GameEngine::HintMenuClose);
    t.op("SceneMove", &GameEngine::SceneMove);
    t.op("StageClear", &GameEngine::StageClear);
    t.op("ShowJoint", &GameEngine::ShowJoint);
    t.op("MainFadeIn", &GameEngine::MainFadeIn);
    t.op("MainFadeOut", &GameEngine::MainFadeOut);
    t.op("MainFadeReset", &GameEngine::MainFadeReset);
    t.op("InterstitialCall", &GameEngine::InterstitialCall);
    t.op("ScreenActive", &GameEngine::ScreenActive);
    t.op("EventMode", &GameEngine::EventMode);
    // These three are virtual, so a call through the member pointer reaches the override of a
    // derived controller, not the empty body at the end of this file.
    t.op("LocationMove", &GameEngine::LocationMove);
    t.op("TapBtnAction", &GameEngine::TapBtnAction);
    t.op("BackBtnAction", &GameEngine::BackBtnAction);
}

// ---- Creation

void GameEngine::Awake() {
    if (ReadStageNumber(platform::Engine::Current().Scenes().ActiveSceneName())) InitManagers();
}

// Sets stage_num on every path, so a number left by the previous scene cannot survive into this
// one. The result is separate from the number: a "Stage" scene without digits gets -1 but still
// has its managers initialised.
bool GameEngine::ReadStageNumber(const std::string& scene_name) {
    if (scene_name.find("Stage") != std::string::npos) {
        // The number is whatever follows the first five characters, the length of "Stage":
        // "Stage08" gives "08" and so 8. A name of five characters or fewer gives an empty string.
        const std::string digits = scene_name.size() > 5 ? scene_name.substr(5) : std::string();
        // At most nine digits are accepted because 999999999 still fits a 32-bit int; std::stoi
        // would throw on a longer number that overflows, and on text without digits.
        const bool numbered = !digits.empty() && digits.size() <= 9 &&
                              std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); });
        stage_num = numbered ? std::stoi(digits) : -1;
        if (!numbered)
            Debug::LogWarning("scene \"" + scene_name + "\" has no stage number after \"Stage\"; stage number -1");
        return true;
    }
    stage_num = -1;
    return scene_name.find("Openning") != std::string::npos || scene_name.find("End") != std::string::npos;
}

// Missing managers are reported but do not stop the others from being initialised. A missing item
// manager is not reported here, since a scene may do without one.
void GameEngine::InitManagers() {
    const std::array<std::pair<const char*, bool>, 5> wired = {
        {{"ui", ui != nullptr}, {"btn", btn != nullptr}, {"screen", screen != nullptr},
         {"up_screen", up_screen != nullptr}, {"clear", clear != nullptr}}};
    for (auto& [field, present] : wired)
        if (!present) Debug::LogError("GameEngine on " + Object()->Path() + " has no " + field + " wired");
    if (ui) ui->InitUI(stage_num);
    if (screen) screen->InitScreen();
    if (up_screen) up_screen->InitUpscreen();
    if (item) item->InitItem();
}

// ---- Optional panels

UI_Toolbar* GameEngine::Tool(const char* skipped) const { return Present(ui ? ui->tool : nullptr, "tool", skipped); }
UI_Menu* GameEngine::Menu(const char* skipped) const { return Present(ui ? ui->menu : nullptr, "menu", skipped); }
UI_Joint* GameEngine::Joint(const char* skipped) const { return Present(ui ? ui->joint : nullptr, "joint", skipped); }
UI_Hint* GameEngine::Hint(const char* skipped) const { return Present(ui ? ui->hint : nullptr, "hint", skipped); }
UI_Fade* GameEngine::Fade(const char* skipped) const { return Present(ui ? ui->fade : nullptr, "fade", skipped); }

// ---- Blockers

void GameEngine::ShowScreenBlocker(bool shown) {
    // The blocker belongs to the screen manager; without that manager the call does nothing.
    if (screen) SetShown(screen->blocker, shown);
}

void GameEngine::ShowUpscreenBlocker(bool shown) {
    if (up_screen) SetShown(up_screen->blocker, shown);
}

bool GameEngine::UpscreenOpen() const { return up_screen && up_screen->isUp; }

// The sense is inverted: enable true hides both blockers, false shows both.
void GameEngine::ScreenActive(bool enable) {
    ShowScreenBlocker(!enable);
    ShowUpscreenBlocker(!enable);
}

void GameEngine::EventMode(bool enabled) {
    if (UI_Toolbar* tool = Tool("EventMode's toolbar bars")) {
        SetShown(tool->top.obj, !enabled);
        SetShown(tool->bottom.obj, !enabled);
    }
    ShowScreenBlocker(enabled);
    ShowUpscreenBlocker(enabled);
    // Ending event mode has just hidden the screen blocker; with a zoom view open it must come
    // back, or the screen under the view would react to input.
    if (UpscreenOpen()) ShowScreenBlocker(true);
}

// ---- Zoom views

void GameEngine::ShowBannerInStage() {
    // Scenes without a stage number get no banner from here, and neither do scenes that set
    // ads_limiter.
    if (stage_num != -1 && !ads_limiter) Banner().BannerShow();
}

// Any leftover description is closed first, because TextClose would otherwise hide the frame and
// change the buttons after the new view had set them up. The situation argument is not used.
void GameEngine::UpscreenShow(const std::string& upscreen_name, const std::string& /*situation*/, bool issound) {
    if (!up_screen) return;
    if (issound) SoundManager::Instance().playSE("select");
    // An item's description is about the item: a view opened from its look replaces it.
    if (ui && ui->text && !ui->text->now_event && ui->tool && IsShown(ui->tool->bottom.text_frame)) TextClose();
    ShowScreenBlocker(true);
    up_screen->Show(upscreen_name);
    if (UI_Toolbar* tool = Tool("UpscreenShow's action buttons")) {
        tool->ChangeBtnMode("action");
        tool->ChangeBtnAction("back");
    }
    StartRoutine(UpscreenLimiter());
    ShowBannerInStage();
}

// Shows the limiter for 0.05 seconds right after a view opens. The pointer is taken once before
// the wait, so the object that was shown is also the one hidden.
Routine GameEngine::UpscreenLimiter() {
    platform::SceneObject* limiter = up_screen ? up_screen->limiter : nullptr;
    SetShown(limiter, true);
    co_await WaitSeconds{0.05f};
    SetShown(limiter, false);
}

// From a closed state the full opening runs, with sound, blocker, toolbar and banner. With a view
// already open that set-up is in place, so only the view is swapped.
void GameEngine::UpscreenChange(const std::string& name) {
    if (!up_screen) return;
    if (!up_screen->isUp)
        UpscreenShow(name, "upscreen", true);
    else
        up_screen->Change(name);
}

void GameEngine::UpscreenBack() {
    if (!up_screen) return;
    Debug::Log("UpscreenBack  GameEngine == " + up_screen->prev_up());
    // With no earlier view to return to, back means close. Passing false lets a visible text frame
    // take the first press and the view the next one.
    if (up_screen->prev_up().empty())
        UpscreenClose(false);
    else
        up_screen->Back();
}

// Closes the views without looking at the dialogue; UpscreenClose decides whether the text has to
// go first.
void GameEngine::CloseUpscreens() {
    ShowScreenBlocker(false);
    if (up_screen) up_screen->Close();
    if (UI_Toolbar* tool = Tool("UpscreenClose's move buttons")) {
        tool->ChangeBtnAction("all");
        tool->ChangeBtnMode("move");
    }
    ShowBannerInStage();
}

// With all false one call removes one layer: the text frame if it is shown, otherwise the zoom
// views. With all true both go, whichever branch ran first.
void GameEngine::UpscreenClose(bool all) {
    UI_Toolbar* tool = ui ? ui->tool : nullptr;
    if (tool && IsShown(tool->bottom.text_frame))
        TextClose();
    else
        CloseUpscreens();
    if (all) {
        // TextClose can set the button to "back" while a view is still open; CloseUpscreens comes
        // after it and sets "all", which is the state that has to remain.
        TextClose();
        CloseUpscreens();
    }
}

// ---- Dialogue

void GameEngine::TextClose() {
    text_pointer = 0;
    if (btn) btn->item_limiter = false;
    if (UI_Toolbar* tool = Tool("TextClose's text frame")) SetShown(tool->bottom.text_frame, false);
    if (ui && ui->text) {
        ui->text->StopReveal();
        // A null now_event marks that no dialogue is running: TextChange then ignores taps, and
        // UpscreenShow treats a visible text frame as an item description.
        ui->text->now_event = nullptr;
    }
    // No portrait outlives its dialogue: they would stand over the view the player acts in.
    if (ui && ui->chara) ui->chara->CharacterHide("all");
    // The close button goes with the dialogue: a view still open is left with "back".
    if (UpscreenOpen())
        if (UI_Toolbar* tool = Tool("TextClose's back button")) tool->ChangeBtnAction("back");
}

// ---- Panels

void GameEngine::MenuShow() {
    Banner().BannerHide();
    Banner().RectBannerShow();
    ismenu = true;
    ShowScreenBlocker(true);
    ShowUpscreenBlocker(true);
    if (UI_Menu* menu = Menu("MenuShow")) menu->MenuChange(true);
}

void GameEngine::MenuClose() {
    Banner().BannerShow();
    Banner().RectBannerHide();
    // The screen blocker stays while a zoom view is open, since the view still covers the screen;
    // the blocker over the view itself always goes.
    if (!UpscreenOpen()) ShowScreenBlocker(false);
    ismenu = false;
    ShowUpscreenBlocker(false);
    if (UI_Menu* menu = Menu("MenuClose")) menu->MenuChange(false);
}

void GameEngine::BackLogShow() {
    Banner().BannerHide();
    // The back log has no accessor like Tool or Menu, so the null test and its log line stand
    // here. The blockers are not touched.
    if (ui && ui->log)
        ui->log->BackLogActive(true);
    else
        Debug::Log("no UIManager.log in this scene: BackLogShow skipped");
}

void GameEngine::BackLogClose() {
    Banner().BannerShow();
    if (ui && ui->log)
        ui->log->BackLogActive(false);
    else
        Debug::Log("no UIManager.log in this scene: BackLogClose skipped");
}

void GameEngine::HintMenuShow() {
    Banner().BannerHide();
    Banner().RectBannerShow();
    ShowScreenBlocker(true);
    if (UpscreenOpen()) ShowUpscreenBlocker(true);
    // The panel is shown before OnOpen runs, and it gets the stage number to work with.
    if (UI_Hint* hint = Hint("HintMenuShow")) {
        SetShown(hint->obj, true);
        hint->OnOpen(stage_num);
    }
    // Set even when the scene has no hint panel, so the flag follows the call and not the panel.
    ishint = true;
}

void GameEngine::HintMenuClose() {
    Banner().BannerShow();
    Banner().RectBannerHide();
    ShowUpscreenBlocker(false);
    if (!UpscreenOpen()) ShowScreenBlocker(false);
    if (UI_Hint* hint = Hint("HintMenuClose")) SetShown(hint->obj, false);
    ishint = false;
}

// ---- Fades

Routine GameEngine::MainFadeIn(float t) { return MainFade(t, false); }

Routine GameEngine::MainFadeOut(float t) { return MainFade(t, true); }

// Both directions end in the same FadeIn call; only the start and end colours decide whether the
// screen goes black or clears.
Routine GameEngine::MainFade(float t, bool to_black) {
    UI_Fade* fade = Fade(to_black ? "MainFadeOut" : "MainFadeIn");
    if (!fade) co_return;
    // Only numbered stages switch the fade object on here; in other scenes it keeps the state it
    // has.
    if (stage_num != -1) SetShown(fade->Object(), true);
    // The collider is enabled before the one-second wait, so it is already active before the
    // colours start to change.
    if (fade->col2d) fade->col2d->SetEnabled(true);
    co_await WaitSeconds{1};
    // The colours must be set before FadeIn is awaited, because that is the step that runs the
    // fade.
    if (fade->i_fade) {
        const platform::Color black{0, 0, 0, 1};
        const platform::Color clear_black{0, 0, 0, 0};
        fade->i_fade->start_color = to_black ? clear_black : black;
        fade->i_fade->end_color = to_black ? black : clear_black;
    }
    co_await fade->FadeIn(t);
}

void GameEngine::MainFadeReset() {
    if (UI_Fade* fade = Fade("MainFadeReset")) fade->FadeReset();
}

// ---- Scene flow

std::string GameEngine::SceneMoveTarget(const std::string& name) const {
    static const std::array<const char*, 9> kByName = {"Title",   "Select", "Result", "NormalEnd", "TrueEnd",
                                                       "End1",    "End2",   "End3",   "Ending"};
    if (name.find("Stage") != std::string::npos || std::find(kByName.begin(), kByName.end(), name) != kByName.end())
        return name;
    // "Retry" in stage 3 gives 3 and "Stage03"; "Next" gives 4 and "Stage04". "Retry" without a
    // stage number stays at -1 and yields an empty name, as does an unknown word.
    const int stage = name == "Retry" ? stage_num : name == "Next" ? stage_num + 1 : -1;
    if (stage < 0 || stage > 99) return {};
    // Writes tens and units separately to keep the leading zero: 4 becomes "0" and "4", 11 becomes
    // "1" and "1".
    return "Stage" + std::to_string(stage / 10) + std::to_string(stage % 10);
}

// Two things must hold: the name resolves to a target, and the loader knows that scene. The
// warning tells the two failures apart.
bool GameEngine::SceneMoveLeads(const std::string& name) const {
    const std::string target = SceneMoveTarget(name);
    auto& scenes = platform::Engine::Current().Scenes();
    if (!target.empty() && scenes.Loader().SceneExists(target)) return true;
    Debug::LogWarning("SceneMove: \"" + name + "\" leads to " +
                      (target.empty() ? std::string("no scene from here") : "\"" + target + "\", which the game does not have") +
                      "; the player stays in " + scenes.ActiveSceneName());
    return false;
}

// A move that leads nowhere returns before the music, the banners or the fade change, so the
// player can go on where they are.
Routine GameEngine::SceneMove(std::string name) {
    // The name is taken by value because the routine reads it again after its waits, when a
    // caller's string could be gone.
    if (!SceneMoveLeads(name)) co_return;
    const std::string target = SceneMoveTarget(name);
    SoundManager::Instance().stopFadeBGM(2);
    Banner().BannerHide();
    Banner().RectBannerHide();
    // Story scenes (-1) and stage 8 skip the black fade. That also sets the cover time below:
    // "Retry" in stage 3 fades first and passes 0, while "Stage01" from a story scene passes 1
    // second.
    const bool faded = stage_num != -1 && stage_num != 8;
    if (faded) co_await MainFadeOut(1);
    if (name == "Ending") co_await WaitSeconds{2.5f};
    if (name != "Next" && target.starts_with("Stage")) {
        // The faded load lives on after this scene: its cover, and the interstitial it may hold
        // the cover for, end in the stage it loads. Over the frame's own black it covers at once.
        FadeManagerLib& lib = FadeManagerLib::Instance();
        lib.StartRoutine(lib.LoadScene(target, faded ? 0.0f : kStoryCoverSeconds));
        co_return;
    }
    // Reached by "Next" and by the named story scenes, which load directly.
    platform::Engine::Current().Scenes().LoadScene(target);
    if (name == "Next") InterstitialCall();
}

void GameEngine::InterstitialCall() {
    VideoAdsPort& ads = VideoAdsPort::Current();
    // Leaves before a listener is subscribed, so none is left waiting for a result that will not
    // come. The log text says that no interstitial video is in stock.
    if (!ads.isAvailable_Interstitial()) {
        Debug::Log("インタースティシャル動画在庫なし");
        return;
    }
    // Subscribed before the show, so a result the show reports at once is not missed. This
    // scene is on its way out: the result goes to a listener that outlives it.
    InterstitialListener::Listen(ads);
    ads.InterstitialShow();
}

Routine GameEngine::StageClear() {
    UI_Toolbar* tool = Tool("StageClear's toolbar fade");
    ImageFade* top_fade = tool && tool->top.obj ? tool->top.obj->GetComponent<ImageFade>() : nullptr;
    ImageFade* bottom_fade = tool && tool->bottom.obj ? tool->bottom.obj->GetComponent<ImageFade>() : nullptr;
    // Input is blocked first, so the player cannot act during the waits that follow.
    ScreenActive(false);
    if (tool) {
        SetShown(tool->move.obj, false);
        SetShown(tool->action.obj, false);
    }
    Banner().BannerHide();
    SoundManager::Instance().stopFadeBGM(1);
    co_await WaitSeconds{1};
    // Both bars fade side by side; the routine then waits the same 0.5 seconds passed to them
    // before it goes on to the save and the clear panel.
    if (top_fade) StartRoutine(top_fade->FadeReverse(0.5f));
    if (bottom_fade) StartRoutine(bottom_fade->FadeReverse(0.5f));
    co_await WaitSeconds{0.5f};
    if (clear) {
        // Started but not awaited, so neither the local save nor the clear panel is held up by the
        // server.
        StartRoutine(clear->ServerSend(stage_num));
        clear->StageSave(stage_num);
    }
    if (UI_Clear* panel = ui ? ui->clear : nullptr)
        co_await panel->ClearShow(stage_num);
    else
        Debug::Log("no UIManager.clear in this scene: the clear panel skipped");
}

Routine GameEngine::ShowJoint() {
    // Awaited, so the clear panel has finished hiding before the between-stages panel appears.
    if (UI_Clear* panel = ui ? ui->clear : nullptr) co_await panel->IClearHide(stage_num);
    if (btn) btn->system_limiter = false;
    if (UI_Joint* joint = Joint("ShowJoint")) {
        SetShown(joint->obj, true);
        joint->StageNumChanger(stage_num);
    }
    isjoint = true;
    Banner().RectBannerShow();
}

// ---- Hooks

void GameEngine::LocationMove(const std::string& /*location_name*/) {}

void GameEngine::TapBtnAction(const std::string& /*text_gimmic*/) {}

void GameEngine::BackBtnAction() {}

}  // namespace hoshi
