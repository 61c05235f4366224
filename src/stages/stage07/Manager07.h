#pragma once
#include <string>

#include "engine/frame/GameManager.h"

namespace hoshi::platform {
class TweenAlpha;
}

namespace hoshi {

class St07PassInput;

// Stage 7, the shrine, played on screen 4 (the shrine office's book corner, where a title
// typed on the kana panel borrows a book), screen 6 (the stone lantern with its four dials and
// door) and screen 7 (the wooden box of letter pieces, the notice board with the library card,
// and the shrine door). The chain: the lantern's dials, its door, the petal piece; the piece
// fitted into the shrine door's lock; the lock's five buttons in the right order; the lock falls
// and the door opens. The public operations are bound in the scene; nothing in here calls them.
class Manager07 : public GameManager {
public:
    // Objects on the screens.
    struct St07Obj {
        St07PassInput* ui_input07_button = nullptr;  // the kana panel
        platform::SceneObject* hanabiraobj = nullptr;  // the empty piece slot on screen 7
        platform::SceneObject* jyomaeobj = nullptr;    // the lock on the shrine door, screen 7
        static void Describe(platform::TypeBuilder<St07Obj>& t);
    };
    // Objects inside the zoom views; the six letter pieces are numbered 1 to 6 in this order.
    struct St07UpObj {
        platform::SceneObject* scr07_tosyocard = nullptr;
        platform::SceneObject* scr07_kibako_futa = nullptr;
        platform::SceneObject* scr07_kibako_body = nullptr;
        platform::SceneObject* scr07_bg8_up_wood_bi = nullptr;
        platform::SceneObject* scr07_bg8_up_wood_ha = nullptr;
        platform::SceneObject* scr07_bg8_up_wood_na = nullptr;
        platform::SceneObject* scr07_bg8_up_wood_ra = nullptr;
        platform::SceneObject* scr07_bg8_up_wood_yu = nullptr;
        platform::SceneObject* scr07_bg8_up_wood_zo = nullptr;
        platform::SceneObject* scr06_tourou_zoom_open = nullptr;
        platform::SceneObject* scr06_tourou_zoom_close = nullptr;
        platform::SceneObject* scr06_hanabira_kata = nullptr;
        platform::SceneObject* scr07_hanabira_mae = nullptr;
        platform::SceneObject* scr07_hanabira = nullptr;
        platform::SceneObject* scr07_hanabira_zoom = nullptr;
        platform::SceneObject* scr07_jyomae_lock_zoom = nullptr;
        platform::SceneObject* scr07_jyomae_lock = nullptr;
        static void Describe(platform::TypeBuilder<St07UpObj>& t);
        // Letter piece `num` (1 to 6), null outside that range.
        platform::SceneObject* Piece(int num) const;
    };
    // Touch areas whose enabled flag decides what can be tapped.
    struct St07ColObj {
        platform::Component* scr04_ui_input_01 = nullptr;
        platform::Component* scr04_ui_input_02 = nullptr;
        platform::Component* scr04_ui_input_03 = nullptr;
        platform::Component* scr07_jyomae_01_col = nullptr;
        platform::Component* scr07_jyomae_02_col = nullptr;
        platform::Component* scr07_jyomae_03_col = nullptr;
        platform::Component* scr07_jyomae_04_col = nullptr;
        platform::Component* scr07_jyomae_05_col = nullptr;
        platform::Component* scr07_jyomae_action_col = nullptr;
        platform::SceneObject* kibako_parts_col = nullptr;  // holds the six pieces' tap areas
        static void Describe(platform::TypeBuilder<St07ColObj>& t);
    };
    // The shrine door and its fittings fading away as it opens.
    struct St07TweenObj {
        platform::TweenAlpha* lastdoorjin = nullptr;
        platform::TweenAlpha* lastkanagu = nullptr;
        static void Describe(platform::TypeBuilder<St07TweenObj>& t);
    };

    static constexpr float kClearWait = 0.8f;
    static constexpr float kMusicFade = 1.0f;

    static void Describe(platform::TypeBuilder<Manager07>& t);

    platform::Routine StartAsync() override;
    void StageUpdate() override;
    void Gimmic(platform::SceneObject* obj3d, platform::SceneObject* obj2d) override;
    void LocationEvent(int screen_num) override;
    void BackBtnAction() override;

    // The lantern.
    void ActionTourou();
    void TourouInputClezr();
    void OpenTourouDoor();
    void GetHanabira();
    // The shrine door.
    void HanabiraSet();
    void JoumaeInputClear();
    void JinjyaDoorAction();
    // The box, the sign and the card.
    void FastKanbanLook();
    void GetTosyoCard();
    void OpenKibako();
    void ActionUpKibako(int num);
    // The kana panel and the science book.
    void UiButtonInput();
    void UiButtonInputOk();
    void UiButtonInputNg();
    void GetTanoshiKgaku();
    void TanoshiKagakubook();

    // Counters the tests read.
    int EndCount() const { return endcnt; }
    int TourouCount() const { return touroucnt; }
    int BookCount() const { return tanoshikagakucnt; }

private:
    // endcnt past the door's opening: the clear has started and nothing starts it again.
    static constexpr int kClearing = 4;

    platform::Routine OpenTheShrine();
    platform::Routine ClearRoutine();
    void StartClear();
    // Hands the panel the screen (true) or gives the screen back (false).
    void ShowPanel(bool shown);
    void SetLockButtons(bool enabled);

    St07Obj st07;
    St07UpObj st07up;
    St07ColObj st07col;
    St07TweenObj st07tween;
    int kibakoup = 0;          // the letter piece being viewed, 1 to 6; 0 for none
    int touroucnt = 0;         // lantern door: 0 never opened, 1 opened, 2 the piece's view open
    int endcnt = 0;            // 0; 1 lock open; 2, 3 the door opening; 4 clearing
    int tanoshikagakucnt = 0;  // 1 title accepted, 2 book handed over
    bool fastmove = false;         // screen 6 has been reached
    bool tourouinputclear = false; // the lantern's dials are open
    bool stend = false;            // the shrine door's lock is open
    bool fasterkanban = false;     // the sign has been looked at once
    bool uistarter = false;        // the kana panel follows the current remark
    bool fastkibako = false;       // the box has been opened once
};

}  // namespace hoshi
