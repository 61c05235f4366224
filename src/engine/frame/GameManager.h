#pragma once
#include <string>

#include "engine/frame/GameEngine.h"
#include "platform/reflect/TypeRegistry.h"

namespace hoshi::platform {
class Camera;
struct TapHit;
class Component;
class SceneObject;
}  // namespace hoshi::platform

namespace hoshi {

class HintTextPort;

// The common controller of every scene that plays inside the stage frame: the stage
// controllers Manager00 … Manager08 and the story controllers built on the frame. It runs the
// scene's start-up sequence, turns every tap on the scene into a Gimmic call, moves between
// screens with fades and walking cues, and offers the gimmick actions several stages share.
//
// The hooks below are virtual, in this order (the button hooks among them are GameEngine's,
// so the frame's buttons reach them); a stage controller overrides the ones it needs.
// A controller that overrides the start routine runs this one to its end inside its own
// (`co_await GameManager::StartAsync();`) and then adds its opening.
class GameManager : public GameEngine {
public:
    // Scene objects of the shared gimmicks; each is optional, a stage wires the ones it has.
    struct CommonUpObj {
        platform::SceneObject* common_scr00_graduate = nullptr;
        platform::SceneObject* common_scr00_shelf_open = nullptr;
        platform::SceneObject* common_scr00_shelf_object = nullptr;
        platform::SceneObject* common_scr00_UP_box_open = nullptr;
        platform::SceneObject* common_scr00_UP_Open = nullptr;
        platform::SceneObject* common_scr02_unfloor_futa = nullptr;
        platform::SceneObject* common_scr03_locker_door = nullptr;
        platform::SceneObject* common_scr04_Shelf_top = nullptr;
        platform::SceneObject* common_scr04_Shelf_under = nullptr;
        platform::SceneObject* commonup_scr06_tourou_zoom_open = nullptr;
        platform::SceneObject* commonup_scr06_tourou_zoom_close = nullptr;

        static void Describe(platform::TypeBuilder<CommonUpObj>& t);
    };

    // Touch areas of the shared gimmicks (a 2D or 3D collider: "@path#BoxCollider2D").
    struct CommonColObj {
        platform::Component* common_scr00_shisaaction_col = nullptr;
        platform::Component* common_scr00_mikannokan_col = nullptr;
        platform::Component* common_input_LockerCrossAction_col = nullptr;

        static void Describe(platform::TypeBuilder<CommonColObj>& t);
    };

    // Flags kept for the derived controllers.
    bool intro_flg = false;
    bool clear_flg = false;
    // The current stage's hint texts, filled by HintTextInit.
    std::string hint_dl;
    std::string answer_dl;
    std::string hint2_dl;
    bool talk_flg = false;
    CommonUpObj commonup;
    CommonColObj Commoncol;

    static void Describe(platform::TypeBuilder<GameManager>& t);

    // --- Hooks, in slot order ---
    // The start-up sequence: places the first screen, fades in, fades the toolbars in; scene
    // taps are ignored until it ends.
    platform::Routine StartAsync() override;
    // Every frame, after tap handling.
    virtual void StageUpdate();
    // Every tap that hits something: the 3D object hit, or the 2D touch area hit (the other is
    // null). The default opens the zoom view named like a tapped 3D object.
    virtual void Gimmic(platform::SceneObject* obj3d, platform::SceneObject* obj2d);
    // "left", "right", "center" (the move buttons), "Screen_NN" (fade-move), or a bare screen
    // number such as "02" (an immediate move).
    void LocationMove(const std::string& location_name) override;
    // After a screen change, before the fade-in.
    virtual void LocationEventBefore(int screen_num);
    // After a screen change, once the fade-in is over.
    virtual void LocationEvent(int screen_num);
    // The tap button, after the dialogue advanced (the button passes "").
    void TapBtnAction(const std::string& text_gimmic) override;
    // The back and close buttons, after the zoom view went back one level.
    void BackBtnAction() override;

    // --- Operations (bound to tap relays and called by stage controllers) ---
    void StartLocationSet(int stage);
    void OnUpCommon(const std::string& name);
    // true: hides the top bar and the action group and raises the all-blocker; false: back.
    void UpEventStop(bool flag);
    void OnScrTapMove(int number);
    void OnCommonSerif(int index);
    void OnStageSerif(int index);
    void OnStageSerifBack(int index);
    void OnCommonSerifBack(int index);
    void CommonText(const std::string& view_name);
    void AdsDestroy();

    // Shared gimmick actions.
    void CommonPutOutGraduate();
    void CommonTanaLockAction();
    void CommonBoxOnShisaAction();
    void CommonBoxAction();
    void CommonHaniwaAction();
    void CommonTaikukanKouka();
    void CommonUnfloorNeji();
    void CommonLockerCrossAction();
    void CommonOpenShelfTop();
    void CommonOpenShelfUnder();
    void CommonOpenTourouDoor();

    platform::Routine HintTextInit(int stage);
    platform::Routine ToolbarFadeIn(float duration);
    platform::Routine ToolbarFadeOut(float duration);
    platform::Routine AdsInit();

    // Tap routing, then StageUpdate.
    void Update() override;
    void OnApplicationPause(bool paused) override;

protected:
    platform::Camera* _camera = nullptr;
    int commonboxdoor = 0;
    int commonhaniwadoor = 0;
    bool scr07opentouroudoor = false;
    bool scr02faststay = false;
    bool gimmic_limiter = false;

private:
    bool FrameWired() const;
    void SetLimiters(bool set);
    platform::Routine ReadHint(HintTextPort& texts, int stage, std::string kind, std::string& out);
    platform::Routine FadeMove(int screen_number, bool two_digit);
    platform::Routine GimmicLimiterRoutine();
    void RouteTap(const platform::TapHit& hit);
    void SetLocationLabel();

    bool paused_audio_ = false;
};

}  // namespace hoshi
