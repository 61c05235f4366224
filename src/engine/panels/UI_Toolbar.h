#pragma once
#include <string>

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class Label;
class TweenAlpha;
}  // namespace hoshi::platform

namespace hoshi {

// The stage frame's toolbar: a top bar (location name, menu and hint buttons), a bottom bar
// with the dialogue text frame, and two button groups that take turns in the bottom bar —
// move (left, right, centre) while the player looks at a screen, action (tap, back, close)
// while a zoom view or a dialogue is open.
class UI_Toolbar : public platform::Component {
public:
    struct Top {
        platform::SceneObject* obj = nullptr;
        platform::SceneObject* menu = nullptr;  // not used by the frame
        platform::Label* location_label = nullptr;
        static void Describe(platform::TypeBuilder<Top>& t);
    };
    struct Bottom {
        platform::SceneObject* obj = nullptr;
        platform::SceneObject* text_frame = nullptr;
        platform::TweenAlpha* popup_frame = nullptr;   // not used by the frame
        platform::SceneObject* chara_frame = nullptr;  // not used by the frame
        static void Describe(platform::TypeBuilder<Bottom>& t);
    };
    struct Move {
        platform::SceneObject* obj = nullptr;
        platform::SceneObject* btn_left = nullptr;
        // Shown by stage controllers in place of btn_left / btn_center during scripted
        // starts; what a tap on them does is scene data.
        platform::SceneObject* btn_damy_left = nullptr;
        platform::SceneObject* btn_right = nullptr;
        platform::SceneObject* btn_center = nullptr;
        platform::SceneObject* btn_damy_center = nullptr;
        static void Describe(platform::TypeBuilder<Move>& t);
    };
    struct Action {
        platform::SceneObject* obj = nullptr;
        platform::SceneObject* btn_tap = nullptr;
        platform::SceneObject* btn_back = nullptr;
        platform::SceneObject* btn_close = nullptr;
        static void Describe(platform::TypeBuilder<Action>& t);
    };

    platform::SceneObject* obj = nullptr;
    Top top;
    Bottom bottom;
    Move move;
    Action action;

    static void Describe(platform::TypeBuilder<UI_Toolbar>& t);

    // Lays the bars out (the top bar below the safe-area offset) and hides both bars, both
    // groups and the text frame.
    void Init();
    // "action": the action group instead of the move group; "move": the reverse; anything
    // else changes nothing.
    void ChangeBtnMode(const std::string& mode);
    // Hides tap, back and close, then shows the one named "tap", "back" or "close" (callers
    // pass "all" for none).
    void ChangeBtnAction(const std::string& btn_name);
    // The navigation buttons a screen of a stage has.
    void ChangeBtnMove(int screen_num, int stage_num);
    void ChangeLocationLabel(const std::string& name);
    // Kept for the stage controllers that call it; it does nothing.
    void ChangeLocationName(int locnum);

    static constexpr float kTopBarHeight = 92;
    static constexpr float kBottomBarTop = 220;
    static constexpr float kBottomBarBottom = 140;

private:
    bool use_safeArea = true;
};

}  // namespace hoshi
