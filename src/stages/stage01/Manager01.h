#pragma once
#include <string>

#include "engine/frame/GameManager.h"

namespace hoshi::platform {
class TweenAlpha;
}

namespace hoshi {

// Stage 1, played on screen 0 and its zoom views. The chain: move the certificate off the
// key, take the key, unlock and open the shelf, move the figurine off the box, open the box
// and take the part, fit the part to the clay figure so that it raises its hand and opens,
// take the pen and paper from it, and write the three symbols on the paper (InputSt01). The
// public operations are bound in the scene to the taps of the objects they serve and to the
// paper's success event; nothing in here calls them.
class Manager01 : public GameManager {
public:
    // Objects on screen 0: the clay figure's hand, raised and lowered.
    struct St01Obj {
        platform::SceneObject* scr00_haniwa_hand_up = nullptr;
        platform::SceneObject* scr00_haniwa_hand_down = nullptr;
        platform::SceneObject* scr00_door_open = nullptr;  // the door standing open, at the end
        static void Describe(platform::TypeBuilder<St01Obj>& t);
    };
    // Objects inside the zoom views.
    struct St01UpObj {
        platform::SceneObject* scr00_UP_haniwa_hand_up = nullptr;
        platform::SceneObject* scr00_UP_haniwa_hand_down = nullptr;
        platform::SceneObject* scr00_UP_Open = nullptr;                // the figure opened
        platform::SceneObject* scr00_UP_penandpaper = nullptr;         // inside the open figure
        platform::SceneObject* scr00_UP_box_open = nullptr;            // the lid, shown while the box is shut
        platform::SceneObject* scr00_UP_box_in_nahiwa_hand = nullptr;  // the part in the box
        platform::SceneObject* scr00_shelf_open = nullptr;             // the shelf door, shown while shut
        platform::SceneObject* scr00_shelf_object = nullptr;           // the figurine standing on the box
        platform::SceneObject* scr00_shelf_object_aside = nullptr;     // the figurine moved off it
        platform::SceneObject* scr00_Table_key = nullptr;
        platform::SceneObject* scr00_graduate = nullptr;               // the certificate over the key
        static void Describe(platform::TypeBuilder<St01UpObj>& t);
    };
    // Touch areas whose enabled flag decides what can be tapped (2D or 3D colliders).
    struct St01ColObj {
        platform::Component* scr00_key_col = nullptr;
        platform::Component* scr00_shisaaction_col = nullptr;  // the box under the figurine
        platform::Component* scr00_mikannokan_col = nullptr;   // the can
        static void Describe(platform::TypeBuilder<St01ColObj>& t);
    };
    // Alpha tweens the scene plays on its own.
    struct St01TweenObj {
        platform::TweenAlpha* lever1 = nullptr;
        platform::TweenAlpha* lever2 = nullptr;
        platform::TweenAlpha* lever3 = nullptr;
        static void Describe(platform::TypeBuilder<St01TweenObj>& t);
    };

    static constexpr float kClearWait = 0.8f;

    static void Describe(platform::TypeBuilder<Manager01>& t);

    platform::Routine StartAsync() override;
    void Gimmic(platform::SceneObject* obj3d, platform::SceneObject* obj2d) override;
    void LocationEvent(int screen_num) override;
    void TapBtnAction(const std::string& text_gimmic) override;
    void BackBtnAction() override;

    // The puzzle chain, in the order of play.
    void PutOutGraduate();
    void GetKey();
    void TanaLockAction();
    void BoxOnShisaAction();
    void BoxAction();
    void HaniwaAction();
    void GetPenAndPaper();
    void Stg01InputClear();

private:
    void ResetScreenLook();

    St01Obj st01;
    St01UpObj st01up;
    St01ColObj st01col;
    St01TweenObj st01tween;
    bool shelflock = false;  // the shelf lock has been opened with the key
    bool sethand = false;    // the part has been fitted to the clay figure
    int boxdoor = 0;         // zoom levels open above the opened box
    int haniwadoor = 0;      // zoom levels open above the opened clay figure
    int endcnt = 0;          // progress of the closing dialogue, 0 to 3
};

}  // namespace hoshi
