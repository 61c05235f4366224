#pragma once
#include <string>

#include "engine/frame/GameManager.h"

namespace hoshi::platform {
class TweenPosition;
}

namespace hoshi {

// Stage 3, played on screen 2 (the shoe entrance: an umbrella stand, a floor hatch held by a
// screw, a sign with fine print, a white board hung on a string in front of the window). The
// chain: pull the umbrellas and take the screwdriver behind the middle one; unscrew and open
// the hatch; take the magnifier and the locked box from under the floor; read the sign's fine
// print through the magnifier; open the box with its three colour presses (BoxInputSt03) and
// take the cutter; push its blade out; cut the string, so the board slides away and the window
// opens. The public operations are bound in the scene to the taps of the objects they serve and
// to the box lock's events; nothing in here calls them.
class Manager03 : public GameManager {
public:
    // Objects on screen 2.
    struct St03Obj {
        platform::SceneObject* whitebord_obj = nullptr;  // the white board hanging on the screen
        static void Describe(platform::TypeBuilder<St03Obj>& t);
    };
    // Objects inside the zoom views, and the string's small copy on the screen.
    struct St03UpObj {
        platform::SceneObject* scr02parasoul_01 = nullptr;  // the umbrellas that can be pulled
        platform::SceneObject* scr02parasoul_02 = nullptr;
        platform::SceneObject* scr02parasoul_03 = nullptr;
        platform::SceneObject* scr02parasoul_driver = nullptr;  // behind the middle umbrella
        platform::SceneObject* scr02_unfloor_neji = nullptr;    // the hatch's screw
        platform::SceneObject* scr02_unfloor_futa = nullptr;    // the hatch, shown while shut
        platform::SceneObject* scr02_unfloor_grass = nullptr;   // the magnifier under the floor
        platform::SceneObject* scr02_unfloor_box = nullptr;     // the box under the floor
        platform::SceneObject* item_grass_body = nullptr;       // the magnifier's view: its body
        platform::SceneObject* item_grass_tag = nullptr;        // and its tag side
        platform::SceneObject* item_box_futa = nullptr;         // the box's lid, shown while shut
        platform::SceneObject* item_cutter = nullptr;           // the cutter inside the box
        platform::SceneObject* scr02_himo = nullptr;            // the string, in its view
        platform::SceneObject* scr02_himo_u = nullptr;          // and on the screen
        platform::SceneObject* st03_drivar_dark = nullptr;      // the screwdriver's shadow
        platform::SceneObject* cutter01 = nullptr;              // the cutter, blade in
        platform::SceneObject* cutter02 = nullptr;              // and blade out
        static void Describe(platform::TypeBuilder<St03UpObj>& t);
    };
    // Touch areas whose enabled flag decides what can be tapped.
    struct St03ColObj {
        platform::Component* scr02_grass_col = nullptr;  // off until the hatch opens
        platform::Component* scr02_box_col = nullptr;    // off until the hatch opens
        platform::Component* scr02_white_board_col = nullptr;
        platform::Component* window_last_col = nullptr;  // the opened window; off until it is open
        platform::Component* cutter_col = nullptr;       // the cutter's blade slider
        static void Describe(platform::TypeBuilder<St03ColObj>& t);
    };
    // The board sliding away and the window opening.
    struct St03TweenObj {
        platform::TweenPosition* white_board_move = nullptr;
        platform::TweenPosition* window_move = nullptr;
        static void Describe(platform::TypeBuilder<St03TweenObj>& t);
    };

    static constexpr float kClearWait = 0.8f;
    // How long the cut board takes: the string view goes after kCutPause, the board starts to
    // slide kCutPause later and is gone kBoardSlide after that.
    static constexpr float kCutPause = 0.5f;
    static constexpr float kBoardSlide = 2.5f;
    // From the close tap after the board's remark to the window standing open.
    static constexpr float kWindowOpening = 0.5f;

    static void Describe(platform::TypeBuilder<Manager03>& t);

    platform::Routine StartAsync() override;
    void Gimmic(platform::SceneObject* obj3d, platform::SceneObject* obj2d) override;
    void BackBtnAction() override;

    // The puzzle chain.
    void KasatateAction(int i);
    void UnfloorNeji();
    void GetGrass();
    void GetBox();
    void KanbanZoom();
    void ShowTag();
    void InputBoxShow();
    void BoxInputClear();
    void BoxInputNg();
    void GetCutter();
    void GetCutter2();
    void WhiteBoardAction();
    void CutHimoZoom();
    void ClearAction();

private:
    platform::Routine CutTheString();
    platform::Routine OpenTheWindow();
    // A closing remark on the screen, with the dialogue's buttons shown over the move buttons
    // and the all-blocker down, so its close tap can be made.
    void ClosingRemark(int line);
    // The last step: from the close tap after the window's remark or from the window itself.
    void StartClear();

    St03Obj st03;
    St03UpObj st03up;
    St03ColObj st03col;
    St03TweenObj st03tween;
    int endevent = 0;            // 0, 1 board gone, 2 window opening, 3 window open, 4 clearing
    bool getdriver = false;      // the screwdriver has been taken
    bool boxinputclear = false;  // the box's lock is open
};

}  // namespace hoshi
