#pragma once
#include <vector>

#include "engine/frame/GameManager.h"

namespace hoshi::platform {
class TweenAlpha;
}

namespace hoshi {

// Stage 4, played on screen 3 (a classroom: a locker, a bucket holding a telescopic rod and a
// wrapped scoop, the graduation anthology), screen 2 (the corridor before the library, a paper
// plane caught high up) and screen 1 (the flower bed); the stage starts in the classroom. The
// chain: open the wrapped scoop's chain lock (BucketInputSt04), watch the wrapping come off and
// unfold the scoop; dig up the flower bed and take the library key; unlock the library door.
// The clues come from the side branches: the rod reaches the paper plane, whose sheet tells how
// the anthology opens the locker (LockerInputSt04), where the name list lies. The public
// operations are bound in the scene to taps and to the locks' success events.
class Manager04 : public GameManager {
public:
    // Objects on the screens.
    struct St04Obj {
        platform::SceneObject* scr03_sotugyou_bunjyu = nullptr;  // the anthology on the desk
        platform::SceneObject* scr02_kamihikouki = nullptr;      // the paper plane up high
        static void Describe(platform::TypeBuilder<St04Obj>& t);
    };
    // Objects inside the zoom views.
    struct St04UpObj {
        platform::SceneObject* scr03_meibo_note = nullptr;     // the name list in the locker
        platform::SceneObject* scr03_locker_door = nullptr;    // the locker, open
        platform::SceneObject* scr03_baketu_on_rod = nullptr;  // the rod in the bucket
        platform::SceneObject* scr03_meibo_action = nullptr;   // the name list turned over
        platform::SceneObject* scr03_scoopinbucet = nullptr;   // the wrapped scoop in the bucket
        platform::SceneObject* scr03_chain_lock = nullptr;     // the chain round the wrapping
        platform::SceneObject* scr03_paper_body = nullptr;     // the wrapping
        platform::SceneObject* scr03_scoop_paper2 = nullptr;   // the wrapping coming off
        platform::SceneObject* scr03_scoop_colse = nullptr;    // the scoop, folded
        platform::SceneObject* scr03_scoop_open = nullptr;     // and unfolded
        platform::SceneObject* scr01_flower_dig = nullptr;     // the dug flower bed
        platform::SceneObject* scr01_flower_on_key = nullptr;  // the key lying in it
        platform::SceneObject* scr02_liblary_key01 = nullptr;  // the key in the library door,
        platform::SceneObject* scr02_liblary_key02 = nullptr;  // inserted and turned
        std::vector<platform::SceneObject*> bookpage;  // pages 0 to 5, then the page turning
        std::vector<platform::SceneObject*> rods;      // the rod's length steps 0 to 3
        static void Describe(platform::TypeBuilder<St04UpObj>& t);
    };
    // Touch areas whose enabled flag decides what can be tapped.
    struct St04ColObj {
        platform::Component* scr03_sotugyou_bunjyu_col = nullptr;
        platform::Component* input_LockerCrossAction_col = nullptr;
        platform::Component* scr01_scoop_action_col = nullptr;
        platform::Component* scr02_kamihikouki_col = nullptr;
        platform::Component* scr02_library_door_col = nullptr;
        static void Describe(platform::TypeBuilder<St04ColObj>& t);
    };
    // The library door fading open.
    struct St04TweenObj {
        platform::TweenAlpha* doorobj = nullptr;
        static void Describe(platform::TypeBuilder<St04TweenObj>& t);
    };

    static constexpr float kClearWait = 1.8f;
    static constexpr int kAnthologyPages = 6;
    static constexpr int kRodSteps = 4;

    static void Describe(platform::TypeBuilder<Manager04>& t);

    platform::Routine StartAsync() override;
    void Gimmic(platform::SceneObject* obj3d, platform::SceneObject* obj2d) override;
    void LocationEvent(int screen_num) override;
    void BackBtnAction() override;

    // Items taken.
    void GetRod();
    void GetScoop();
    void GetSotugyou();
    void GetMeibo();
    // The main chain.
    void InputBucketClear();
    void ScoopActionFlower();
    void LibraryDoorKey();
    // The side branches.
    void LockerCrossAction();
    void InputLockerClear();
    void RodAction();
    void KmihikoukiAction();
    void ChangeActionKamiHikoki();
    void BookPager();
    void MeiboTauchAction();

private:
    platform::Routine Unwrap();
    platform::Routine UnfoldScoop();
    void GetScoopend();
    platform::Routine DigFlowerBed();
    platform::Routine TurnLibraryKey();
    platform::Routine TurnPage();
    void ShowOnlyPage(int page);
    void Remark(const std::string& event, int line);

    St04Obj st04;
    St04UpObj st04up;
    St04ColObj st04col;
    St04TweenObj st04tween;
    int bookpageinteger = 0;  // the anthology's page, 0 (cover) to 5
    int rodinterger = 0;      // the rod's next length step, 0 to 3
    int endcnt = 0;           // 0, 1 library door unlocked, 2 clearing
    int scoopaction = 0;      // 0, 1 unwrapped, 2, 3 unfolded, 4, 5 scoop ready
    int hikoukicnt = 0;       // 0, 1 the rod reaches the plane, 2 plane taken
    bool farstpager = false;  // the anthology has been leafed since its last reset
    bool fastrodtap = false;  // the rod has been extended once
    bool lockerclear = false;
    bool kamihikoukinitodoku = false;  // the rod is at full length
    bool lastorder = false;            // the library door has started to open
    bool fastcome = false;             // the corridor has been visited
    bool lookkey = false;              // the dug-up key lies in the flower bed
};

}  // namespace hoshi
