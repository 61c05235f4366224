#pragma once
#include <string>

#include "engine/frame/GameManager.h"

namespace hoshi {

class BoxInputSt06;

// Stage 6, played in the gym's storeroom (screen 5: the can opener and the music box on the
// vaulting box, and the song box with its four-button lock) and on the gym floor (screen 0: the
// time-capsule can, and the stage with the school song board above it). The chain: take the
// can opener, open the can and take the map; take the music box; read the school song; press
// the song box's four buttons in the song's order (BoxInputSt06); take the photo from the box,
// and a close tap clears the stage. The map and the song only give clues. The public
// operations are bound in the scene to the taps of the objects they serve and to the lock's
// events; nothing in here calls them.
class Manager06 : public GameManager {
public:
    // Objects on screen 5: the small copies of what lies on the vaulting box.
    struct St06Obj {
        platform::SceneObject* scr05_hako_obj = nullptr;
        platform::SceneObject* scr05_kankiri_obj = nullptr;
        static void Describe(platform::TypeBuilder<St06Obj>& t);
    };
    // Objects inside the zoom views.
    struct St06UpObj {
        platform::SceneObject* scr05_hako_obj_up = nullptr;
        platform::SceneObject* scr05_kankiri_obj_up = nullptr;
        platform::SceneObject* scr05_box_futa = nullptr;   // the song box's lid
        platform::SceneObject* scr05_box_open = nullptr;   // the song box opened
        platform::SceneObject* scr05_box_photo = nullptr;  // the photo inside it
        platform::SceneObject* scr00_kanopen = nullptr;    // the can opened
        platform::SceneObject* scr00_kan_in_map = nullptr; // the map inside it
        static void Describe(platform::TypeBuilder<St06UpObj>& t);
    };
    // This stage switches no touch area and plays no tween; the records are kept so every
    // stage scene wires the same four.
    struct St06ColObj {
        static void Describe(platform::TypeBuilder<St06ColObj>&) {}
    };
    struct St06TweenObj {
        static void Describe(platform::TypeBuilder<St06TweenObj>&) {}
    };

    static constexpr float kClearWait = 0.8f;
    static constexpr float kMapPause = 1.5f;

    static void Describe(platform::TypeBuilder<Manager06>& t);

    platform::Routine StartAsync() override;
    // The frame's move buttons lead to screens this stage does not have; here the storeroom's
    // right button goes to the gym floor and the floor's centre button back.
    void LocationMove(const std::string& location_name) override;
    void BackBtnAction() override;

    // The puzzle chain.
    void GetKankiri();
    void ActionKan();
    void GetMap();
    void GetHako();
    void TaikukanFast();
    void TaikukanKouka();
    void ActionBox();
    void BoxInputClear();
    void BoxInputng();
    void GetPhot();

private:
    platform::Routine ResumeAfterMap();
    platform::Routine ClearStage();

    St06Obj st06;
    St06UpObj st06up;
    St06ColObj st06col;
    St06TweenObj st06tween;
    int endcnt = 0;              // 0, 1 photo taken, 2 clearing
    bool boxinputclear = false;  // the song box's lock is open
    bool taikukan = false;       // the gym's stage view has been opened once
    // The song box's lock, so that leaving it drops a half-made attempt.
    BoxInputSt06* boxinput = nullptr;
};

}  // namespace hoshi
