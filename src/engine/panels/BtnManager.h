#pragma once
#include <string>
#include <vector>

#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi {

class GameEngine;

// Every button of the stage frame routes through here: it plays the button's sound, drops
// a press that comes too soon after another (the limiters) and forwards to the scene's
// controller. A press that finds its limiter set returns at once; some buttons have played
// their sound by then. Most limiters are set for 0.01 s after the action; the scene-changing
// buttons set the system limiter for good, so the frame takes no second scene change.
class BtnManager : public platform::Component {
public:
    GameEngine* game = nullptr;
    // Presses of the top-bar and item buttons.
    bool top_limiter = false;
    // Presses of the move and action buttons.
    bool bottom_limiter = false;
    // Presses of the panel buttons (menu close, hint close, back log, scene change, clear).
    bool system_limiter = false;
    // Item-slot presses while a dialogue is open.
    bool item_limiter = false;
    // Zoom views that exist to carry a dialogue (besides the items' own views): closing the
    // dialogue closes them too, through the back path. A remark in any other view closes
    // alone and leaves the player in that view.
    std::vector<std::string> dialogue_views;

    static void Describe(platform::TypeBuilder<BtnManager>& t);

    void BtnMoveLeft();
    void BtnMoveRight();
    void BtnMoveCenter();
    void BtnBack();
    void BtnClose();
    // The dialogue's tap button: advances the dialogue, then the controller's TapBtnAction.
    void BtnTap();
    // An item slot: the slot index is the number its object's name carries.
    void BtnItemSelect(platform::SceneObject* item_box);
    void BtnMenuShow();
    void BtnMenuClose();
    void BtnHintMenuShow();
    void BtnHintMenuClose();
    void BtnBackLogShow();
    void BtnBackLogClose();
    void BtnClear();
    void BtnTitle();
    void BtnSelect();
    void BtnNext();
    void BtnRetry();
    void BtnCharaBtn();
    void BtnMoreApp();
    // Sets the system limiter for good.
    void SystemLimiter();

    static constexpr float kLimit = 0.01f;

private:
    // Sets the flag, waits, clears it.
    platform::Routine Limiter(bool BtnManager::*flag, float seconds);
    void Limit(bool BtnManager::*flag);
    // The controller, or null with a log line naming the button.
    GameEngine* Game(const char* button) const;
    void Move(const char* button, const std::string& direction);
    void BackOrClose(const char* button, bool back);
    bool RemarkOverItsView(const GameEngine& g) const;
    void LeaveScene(const char* button, const char* target);
};

}  // namespace hoshi
