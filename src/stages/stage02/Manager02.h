#pragma once
#include <string>

#include "engine/frame/GameManager.h"

namespace hoshi::platform {
class TweenAlpha;
}

namespace hoshi {

// Stage 2, played on screen 0 (a corridor with a dirty wall) and screen 1 (the entrance hall
// with a duster, a water tap, the locked entrance door and the way to the gym). The chain: take
// the dry duster, run the tap and wet it, clean the padlock of the entrance door (the wall too,
// if the player likes: the wet rag lasts for both), set the padlock's three dials (InputSt02),
// and watch the door open. The public operations are bound in the scene to the taps of the
// objects they serve and to the padlock's success event; nothing in here calls them.
class Manager02 : public GameManager {
public:
    // Objects on screen 0.
    struct St02Obj {
        platform::SceneObject* scr00walldirty = nullptr;  // the dirt over the wall's writing
        static void Describe(platform::TypeBuilder<St02Obj>& t);
    };
    // Objects inside the zoom views, and the small copies the hall shows of them.
    struct St02UpObj {
        platform::SceneObject* scr01_duster = nullptr;
        platform::SceneObject* scr01_duster_u = nullptr;
        platform::SceneObject* scr01_jyagus_01 = nullptr;  // the tap's handle, one position
        platform::SceneObject* scr01_jyagus_02 = nullptr;  // and the other
        platform::SceneObject* scr01_jyagu_water = nullptr;
        platform::SceneObject* scr01_dirty = nullptr;  // the dirt on the padlock
        platform::SceneObject* scr01_genkan_open = nullptr;
        platform::SceneObject* scr01_nankin_chean = nullptr;  // the padlock and its chain
        platform::SceneObject* scr01_nankin_chean_u = nullptr;
        static void Describe(platform::TypeBuilder<St02UpObj>& t);
    };
    // Touch areas whose enabled flag decides what can be tapped.
    struct St02ColObj {
        platform::Component* scr01_dirty_col = nullptr;
        platform::Component* scr00_wall_dirty_col = nullptr;
        static void Describe(platform::TypeBuilder<St02ColObj>& t);
    };
    // The dirt fading away once wiped.
    struct St02TweenObj {
        platform::TweenAlpha* scr01_dirty_u = nullptr;
        platform::TweenAlpha* scr00_dirty_w = nullptr;
        static void Describe(platform::TypeBuilder<St02TweenObj>& t);
    };

    static constexpr float kClearWait = 1.0f;

    static void Describe(platform::TypeBuilder<Manager02>& t);

    platform::Routine StartAsync() override;
    void Gimmic(platform::SceneObject* obj3d, platform::SceneObject* obj2d) override;
    void LocationEvent(int screen_num) override;
    void BackBtnAction() override;

    // The puzzle chain.
    void GetScr01Duster();
    void WaterTapAction();
    void NankinjyoClean();
    void WallCleaner();
    void GenkanFarst();
    void TaikukanMove();
    void NankinInputCleaar();

private:
    platform::Routine RunWater();
    platform::Routine HoldForOneFrame();
    platform::Routine WipeAway(platform::SceneObject* dirt, platform::TweenAlpha* fading, int line_after);
    platform::Routine OpenTheDoor();
    // A remark on a screen goes over the text view, which brings the dialogue's buttons.
    void ScreenRemark(const std::string& event, int line);

    St02Obj st02;
    St02UpObj st02up;
    St02ColObj st02col;
    St02TweenObj st02tween;
    int endcnt = 0;             // 0, 1 padlock open, 2, 3 door opening, 4 clearing
    bool zoukinwash = false;    // the rag has been washed
    bool nankinclean = false;   // the padlock has been cleaned
    bool wallclean = false;     // the wall has been cleaned
    bool farstgenkanup = false; // the entrance door has been tapped once
    bool fasttaikukan = false;  // the gym's view has been opened once
    bool wateranim = false;     // water is running from the tap
};

}  // namespace hoshi
