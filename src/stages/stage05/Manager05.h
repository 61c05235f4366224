#pragma once
#include <string>
#include <vector>

#include "engine/frame/GameManager.h"

namespace hoshi::platform {
class Animator;
class TweenRotation;
}  // namespace hoshi::platform

namespace hoshi {

class St05PassInput;

// Stage 5, played on screen 4 (the library: a shelf with a top and a lower drawer, a battery,
// the history book and a glass case whose kana lock is the panel), screen 3 (the music room's
// metronome with its lamp) and screen 2 (the stairs; the left move button opens the rooftop
// door, tied shut with a wire). The chain: the shelf's dial lock (ShelfInputSt05) opens the
// lower drawer with a wind-up key and a locked book; the book's star lock (BookInputSt05)
// gives the pliers; key, battery and weight fitted to the metronome make it run and spell the
// word; the word on the kana panel (St05PassInput) gives the era-name book; the pliers cut the
// wire and the stage ends. The public operations are bound in the scene to the taps of the
// objects they serve and to the inputs' events; nothing in here calls them.
class Manager05 : public GameManager {
public:
    // Objects on the screens.
    struct St05Obj {
        St05PassInput* ui_input_button = nullptr;  // the kana panel
        platform::SceneObject* scr04_denchi = nullptr;
        static void Describe(platform::TypeBuilder<St05Obj>& t);
    };
    // Objects inside the zoom views, and the small copies the music room shows of them.
    struct St05UpObj {
        platform::SceneObject* scr04_Shelf_top = nullptr;    // the top drawer, shown while open
        platform::SceneObject* scr04_Shelf_under = nullptr;  // the lower drawer, shown while open
        platform::SceneObject* scr04_zenmai_book = nullptr;  // key and book in the lower drawer
        platform::SceneObject* zenmai_book_bace = nullptr;   // the locked book, shut
        platform::SceneObject* zenmai_book_open = nullptr;   // and open
        platform::SceneObject* zenmai_in_penchi = nullptr;   // the pliers inside it
        platform::SceneObject* scr03_light = nullptr;        // the lamp lit
        platform::SceneObject* scr03_light_metro = nullptr;  // the lamp's flash in a run
        platform::SceneObject* scr03_hari_true = nullptr;    // the pendulum with its weight
        platform::SceneObject* scr03_hari_false = nullptr;   // and without
        platform::SceneObject* scr03_denchi_set = nullptr;
        platform::SceneObject* scr03_denchi_set_sub = nullptr;
        platform::SceneObject* scr03_metro_zenmai = nullptr;       // the key fitted
        platform::SceneObject* scr03_metro_zenmai_true = nullptr;  // the key on a whole metronome
        platform::SceneObject* scr03_zenmai_sub = nullptr;
        platform::SceneObject* scr03_omori_sub = nullptr;
        platform::SceneObject* scr02_harigane = nullptr;  // the wire on the rooftop door
        platform::SceneObject* omori_obj = nullptr;       // the weight where it lies
        std::vector<platform::SceneObject*> nihonshi;       // the history book's three pages
        std::vector<platform::SceneObject*> nihonnogengou;  // the era-name book's three pages
        static void Describe(platform::TypeBuilder<St05UpObj>& t);
    };
    // Touch areas whose enabled flag decides what can be tapped.
    struct St05ColObj {
        platform::Component* scr04_ui_input_01 = nullptr;  // the three spots of the kana panel
        platform::Component* scr04_ui_input_02 = nullptr;
        platform::Component* scr04_ui_input_03 = nullptr;
        platform::Component* scr04_denchi_col = nullptr;
        platform::Component* scr04_zenmai_book_col = nullptr;
        platform::Component* stage_last_col = nullptr;  // the wire
        static void Describe(platform::TypeBuilder<St05ColObj>& t);
    };
    // The key turning in a wrong run and in the correct one.
    struct St05TweenObj {
        platform::TweenRotation* scr03_zenmaimawashi = nullptr;
        platform::TweenRotation* scr03_zenmaimawashi_true = nullptr;
        static void Describe(platform::TypeBuilder<St05TweenObj>& t);
    };

    static constexpr float kClearWait = 1.5f;
    // How long the correct run keeps every tap off: the swing, its fading out, the key's rest.
    static constexpr float kRunSwing = 13.0f;
    static constexpr float kRunSeconds = kRunSwing + 0.5f + 1.0f;
    static constexpr float kBadSwing = 4.0f;
    static constexpr float kBadSeconds = kBadSwing + 1.0f;

    platform::Animator* anim01 = nullptr;  // the correct run, bool "true"
    platform::Animator* anim02 = nullptr;  // the wrong run, bool "bad"

    static void Describe(platform::TypeBuilder<Manager05>& t);

    platform::Routine StartAsync() override;
    void Gimmic(platform::SceneObject* obj3d, platform::SceneObject* obj2d) override;
    void LocationEvent(int screen_num) override;
    void BackBtnAction() override;

    // Items.
    void GetDenchi();
    void GetOmori();
    void GetZenmaiBook();
    void GetPenchi();
    void GetNihonnoGengo();
    // The shelf and its locked book.
    void OpenShelfTop();
    void OpenShelfUnder();
    void ShelfClear();
    void ZenmaiBookAction();
    void ZenmaiBookClear();
    // The metronome.
    void ZenmaiSet();
    void OmoriSet();
    void DenchiSet();
    void LightDenkyu();
    void EndAnim();
    // The kana panel.
    void UiButtonInput();
    void UiButtonInputOk();
    void UiButtonInputNg();
    // The two books.
    void Nihonshi();
    void NihonGengou();
    // The wire.
    void PenchiOpenAction();

private:
    platform::Routine FlashTheLamp();
    platform::Routine LampFlash();
    platform::Routine WrongRun();
    platform::Routine CorrectRun();
    platform::Routine Leaf(int& page, bool& leafed, std::vector<platform::SceneObject*>& pages);
    void TurnToFirstPage(int& page, bool& leafed, std::vector<platform::SceneObject*>& pages);
    void ShowKanaPanel(bool shown);

    St05Obj st05;
    St05UpObj st05up;
    St05ColObj st05col;
    St05TweenObj st05tween;
    int nihonshinteger = 0;  // page shown in the history book
    int gengouinteger = 0;   // page shown in the era-name book
    int endcnt = 0;          // 1 the wire is cut, 2 the clear has started
    int gengoucnt = 0;       // 1 the word is accepted, 2 the era-name book is handed over
    bool nihonshifaster = false;  // the history book has been leafed since its last reset
    bool gengoufaster = false;    // the era-name book likewise
    bool shelfclear = false;
    bool bookclear = false;
    bool theend = false;
    bool setdenchi = false;
    bool setomori = false;
    bool setzenmai = false;
    bool uistarter = false;  // the kana panel comes up when the remark now shown is closed
};

}  // namespace hoshi
