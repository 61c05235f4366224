#pragma once
#include <string>

#include "engine/frame/GameManager.h"

namespace hoshi::platform {
class TweenAlpha;
}

namespace hoshi {

// Stage 8, the last stage, at the little shrine behind the school: screen 5 (a bench), 6 (the
// old tree and the shrine), 7 (the hall with the mirror and the lantern stand, where the stage
// starts with the hall's close-up "UP_st8_naka1" open) and 8 (the storehouse with a lantern and
// a locked box). The chain: the mirror laid on the bench shows an envelope under it, whose
// letter is read in four close taps before the two are carried to the tree; the tree leads to
// the storehouse, where the lantern is taken, opened in its item view and hung on its stand,
// which lights the hall and shows the event schedule with the box's code; the box's four dials
// (BoxInputSt08), its lid, the bell and the paper; the closing dialogue and the white-out, and
// then the scene "Ending". The shrine's five bells (ScreenInputSt08) open its little doors, a
// side path the scene binds. The public operations are bound in the scene; nothing here calls
// them.
class Manager08 : public GameManager {
public:
    // Objects on the screens (none the logic touches; the record keeps the stages' shape).
    struct St08Obj {
        static void Describe(platform::TypeBuilder<St08Obj>& t);
    };
    // Objects inside zoom views and on the screens that the chain changes.
    struct St08UpObj {
        platform::SceneObject* scr05_mirror_drop = nullptr;  // the mirror lying on the bench
        platform::SceneObject* scr07_mirror = nullptr;       // the mirror where it is found
        platform::SceneObject* scr07_set_chouchin = nullptr; // the lantern on its stand
        platform::SceneObject* scr07_change_back01 = nullptr;  // the hall before the lantern
        platform::SceneObject* scr07_change_back02 = nullptr;  // and lit by it
        platform::SceneObject* scr08_chouchin = nullptr;       // the lantern in its close-up
        platform::SceneObject* scr08_chouchi_notzoom = nullptr;  // and on the screen
        platform::SceneObject* scr08_hokonofuta = nullptr;   // the box's lid, shown while shut
        platform::SceneObject* scr08_hakonosuzu = nullptr;   // the bell in the box
        platform::SceneObject* scr08_box_in_p = nullptr;     // the paper in the box
        platform::SceneObject* mirror_futo = nullptr;        // the envelope the mirror shows
        platform::SceneObject* futo_back = nullptr;          // the envelope's back
        platform::SceneObject* futod_close = nullptr;        // closed
        platform::SceneObject* futo_open = nullptr;          // and open
        platform::SceneObject* scr07gyouji = nullptr;        // the event schedule on the wall
        platform::SceneObject* mask_top = nullptr;           // the frame's masks, gone at the end
        platform::SceneObject* mask_bottom = nullptr;
        platform::SceneObject* mask_right = nullptr;
        platform::SceneObject* mask_left = nullptr;
        static void Describe(platform::TypeBuilder<St08UpObj>& t);
    };
    // Touch areas switched on by the chain.
    struct St08ColObj {
        platform::Component* scr06_sorumi_move_col = nullptr;  // the tree, once the letter is read
        platform::Component* scr08_hako_col = nullptr;         // the box, once the lantern is taken
        static void Describe(platform::TypeBuilder<St08ColObj>& t);
    };
    struct St08TweenObj {
        platform::TweenAlpha* scr07_change_alpha = nullptr;   // the hall's backdrop change
        platform::TweenAlpha* scr07_chouchinalpha = nullptr;  // the lantern's glow
        platform::TweenAlpha* white08te = nullptr;            // the final white-out
        static void Describe(platform::TypeBuilder<St08TweenObj>& t);
    };

    static constexpr float kWhiteOut = 2.0f;

    static void Describe(platform::TypeBuilder<Manager08>& t);

    platform::Routine StartAsync() override;
    void Gimmic(platform::SceneObject* obj3d, platform::SceneObject* obj2d) override;
    void LocationEvent(int screen_num) override;
    void TapBtnAction(const std::string& text_gimmic) override;
    void BackBtnAction() override;

    // The puzzle chain.
    void GetMirror();
    void ActionBenchi();
    void YashiroZoomUp();
    void GetChouchin();
    void OpenChouchin();
    void SetChouchin();
    void GetGyouji();
    void BoxEightCloar();
    void HakoActionClollider();

private:
    // The mirror's steps after the bench, one per close tap; false when the tap was not one.
    bool MirrorStep();
    platform::Routine EnvelopeAppears();
    platform::Routine EnvelopeOpens();
    platform::Routine CarriedToTheTree();
    platform::Routine LightTheHall();
    platform::Routine FinalRoutine();
    // The frame's all-blocker lies over the toolbar: a step that waits for a close tap shows
    // the action group, keeps the top bar hidden and lowers the all-blocker instead.
    void WaitForCloseTap();
    // A remark on a screen goes over the text view, which brings the dialogue's buttons.
    void ScreenRemark(const std::string& event, int line);

    St08Obj st08;
    St08UpObj st08up;
    St08ColObj st08col;
    St08TweenObj st08tween;
    bool futoanim = false;       // the mirror has been laid on the bench
    bool hakoinputclear = false; // the box's dial lock is open
    bool fastyashiro = false;    // the shrine's close-up has been opened once
    bool fastsorumi = false;     // the storehouse has been visited once
    int endcnt = 0;              // 0, 1 bell taken, 2, 3 paper taken, 4 closing dialogue, 5 clearing
    int mirrorint = 0;           // 0 … 7; 3 and 5 while a routine runs
};

}  // namespace hoshi
