#pragma once
#include <string>
#include <vector>

#include "core/Signal.h"
#include "engine/dialogue/TextEvent.h"
#include "engine/ports/VideoAdsPort.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi {

class BtnManager;
class ClearManager;
class ItemManager;
class ScreenManager;
class UIManager;
class UI_Fade;
class UI_Hint;
class UI_Joint;
class UI_Menu;
class UI_Toolbar;
class UpscreenManager;

// The frame of every stage scene and of the story scenes that use the dialogue layer: the
// base of the scene's one controller (GameManager and the stage and story controllers
// derive from it).
//
// When its object is created it takes the process-wide stage number from the scene's name
// and initialises the scene's managers: panels, screens, zoom views, items, in that order.
// It offers what every controller shares: scene changes with their fades (SceneMove), the
// clear sequence (StageClear, ShowJoint), full-screen fades, the interstitial between
// stages, the input blockers (ScreenActive, EventMode), and the zoom-view and panel
// operations with the sound, toolbar, blocker and banner changes every caller wants.
//
// The scene wires the managers. Panels a scene does not carry (toolbar, menu, between-stages,
// hint, fade) are skipped with a log line where an operation would reach into them.
class GameEngine : public platform::Component {
public:
    platform::SceneObject* main_camera = nullptr;
    platform::SceneObject* ui_camera = nullptr;
    UIManager* ui = nullptr;
    BtnManager* btn = nullptr;
    ScreenManager* screen = nullptr;
    UpscreenManager* up_screen = nullptr;
    ItemManager* item = nullptr;
    ClearManager* clear = nullptr;
    // The scene's dialogue events.
    std::vector<TextEvent> stage_text;
    // Index of the dialogue line being shown.
    int text_pointer = 0;
    // Set in scene data: opening or closing a zoom view leaves the banner alone.
    bool ads_limiter = false;
    // Set in scene data: a second tap on a selected item does not open its zoom view.
    bool egg_limiter = false;
    bool ismenu = false;
    bool isjoint = false;
    bool ishint = false;

    static void Describe(platform::TypeBuilder<GameEngine>& t);

    // The stage number of the GameEngine scene created last: 1–8 in Stage01–Stage08, 11 in
    // Stage11, -1 in every other scene. One value for the whole process.
    static int StageNum() { return stage_num; }

    // Scene creation: the stage number, then the managers.
    void Awake() override;

    // Zoom views.
    void UpscreenShow(const std::string& upscreen_name, const std::string& situation, bool issound);
    void UpscreenChange(const std::string& name);
    void UpscreenBack();
    void UpscreenClose(bool all);

    // Dialogue (GameEngineText.cpp, but TextClose). Opens the event's block at line
    // `text_num` (-1 is 0); an unknown event changes nothing. `btnact` is passed on unused.
    void TextShow(const std::string& text_name, int text_num, bool btnact);
    // The tap button: completes the line being revealed, or shows the next one.
    void TextChange();
    void TextClose();

    // Items (GameEngineItems.cpp).
    void ItemGet(const std::string& item_name, bool use, bool issound);
    void ItemUse(const std::string& item_name);
    // One tap on an item slot.
    void ItemSelect(int slot);
    // After a back or close: an item whose view is no longer open stays in hand, not looked at.
    void ItemLookEnd();

    // Panels.
    void MenuShow();
    void MenuClose();
    void BackLogShow();
    void BackLogClose();
    void HintMenuShow();
    void HintMenuClose();

    // Scene flow. A move whose scene the game does not have (or a name that is no move) logs
    // and changes nothing. A move into a stage other than "Next" loads through the faded load
    // (FadeManagerLib), which may play its arrival interstitial in the later stages; "Next"
    // loads at once and plays the frame's own interstitial, so one move never brings two.
    platform::Routine SceneMove(std::string name);
    // How long the faded load covers a story scene (no fade-out of its own) before a stage.
    static constexpr float kStoryCoverSeconds = 1.0f;
    // Whether SceneMove(name) would load a scene; false with a log line saying why not.
    bool SceneMoveLeads(const std::string& name) const;
    platform::Routine StageClear();
    platform::Routine ShowJoint();
    platform::Routine MainFadeIn(float t);
    platform::Routine MainFadeOut(float t);
    void MainFadeReset();
    void InterstitialCall();

    // Input blockers.
    void ScreenActive(bool enable);
    void EventMode(bool enabled);

    // The stage controller's hooks that the frame's buttons call; GameManager gives them
    // their behaviour.
    virtual void LocationMove(const std::string& location_name);
    virtual void TapBtnAction(const std::string& text_gimmic);
    virtual void BackBtnAction();

protected:
    // The optional panels, or null after a log line saying what `skipped` leaves out.
    UI_Toolbar* Tool(const char* skipped) const;
    UI_Fade* Fade(const char* skipped) const;
    void ShowScreenBlocker(bool shown);
    void ShowUpscreenBlocker(bool shown);
    bool UpscreenOpen() const;

private:
    static inline int stage_num = -1;

    // True when the scene's name asks for its managers to be initialised.
    bool ReadStageNumber(const std::string& scene_name);
    void InitManagers();
    UI_Menu* Menu(const char* skipped) const;
    UI_Joint* Joint(const char* skipped) const;
    UI_Hint* Hint(const char* skipped) const;
    void CloseUpscreens();
    void ShowBannerInStage();
    platform::Routine MainFade(float t, bool to_black);
    platform::Routine UpscreenLimiter();
    // Dialogue (GameEngineText.cpp).
    const TextEvent* FindTextEvent(const std::string& text_name) const;
    platform::Routine TextRun(const TextEvent& event, int n, std::string mode, bool btnact);
    void TextCharacter(SelectCharacter speaker, SelectSituation situation, SelectCharaFace face);
    void TextLog(const TextEvent& event, int n);
    void TextBlockEnd();
    // The scene SceneMove(name) loads: a "Stage" name or a story scene as it stands, "Stage" +
    // two digits for "Retry" and "Next"; "" for anything else.
    std::string SceneMoveTarget(const std::string& name) const;
};

}  // namespace hoshi
