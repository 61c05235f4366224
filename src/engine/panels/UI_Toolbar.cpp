/*
 * Lays out the stage's top and bottom bars and switches their parts on and off. Init runs first
 * and leaves everything it handles hidden; nothing here shows the two bars or the text frame
 * again, so that is up to the caller. ChangeBtnMode picks which button group is on, while
 * ChangeBtnAction and ChangeBtnMove pick the buttons inside a group without touching the group
 * itself. A button choice and a mode choice are therefore separate calls.
 */
#include "engine/panels/UI_Toolbar.h"

#include <sstream>

#include "engine/panels/PanelLayout.h"
#include "engine/frame/Shown.h"
#include "platform/device/DeviceInfo.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/TweenAlpha.h"

namespace hoshi {

using platform::AnchorTarget;

void UI_Toolbar::Top::Describe(platform::TypeBuilder<Top>& t) {
    t.field("obj", &Top::obj);
    t.field("menu", &Top::menu);
    t.field("location_label", &Top::location_label);
}

void UI_Toolbar::Bottom::Describe(platform::TypeBuilder<Bottom>& t) {
    t.field("obj", &Bottom::obj);
    t.field("text_frame", &Bottom::text_frame);
    t.field("popup_frame", &Bottom::popup_frame);
    t.field("chara_frame", &Bottom::chara_frame);
}

void UI_Toolbar::Move::Describe(platform::TypeBuilder<Move>& t) {
    t.field("obj", &Move::obj);
    t.field("btn_left", &Move::btn_left);
    t.field("btn_damy_left", &Move::btn_damy_left);
    t.field("btn_right", &Move::btn_right);
    t.field("btn_center", &Move::btn_center);
    t.field("btn_damy_center", &Move::btn_damy_center);
}

void UI_Toolbar::Action::Describe(platform::TypeBuilder<Action>& t) {
    t.field("obj", &Action::obj);
    t.field("btn_tap", &Action::btn_tap);
    t.field("btn_back", &Action::btn_back);
    t.field("btn_close", &Action::btn_close);
}

// The registered names are strings of their own, so renaming a member in C++ leaves the registered
// name as it was. ChangeBtnMove is not among the ops.
void UI_Toolbar::Describe(platform::TypeBuilder<UI_Toolbar>& t) {
    t.field("obj", &UI_Toolbar::obj);
    t.field("top", &UI_Toolbar::top);
    t.field("bottom", &UI_Toolbar::bottom);
    t.field("move", &UI_Toolbar::move);
    t.field("action", &UI_Toolbar::action);
    t.field("use_safeArea", &UI_Toolbar::use_safeArea);
    t.op("ChangeBtnMode", &UI_Toolbar::ChangeBtnMode);
    t.op("ChangeBtnAction", &UI_Toolbar::ChangeBtnAction);
    t.op("ChangeLocationLabel", &UI_Toolbar::ChangeLocationLabel);
}

void UI_Toolbar::Init() {
    const float a = SafeAreaOffset(use_safeArea);
    // The log carries the raw safe-area y, which is not necessarily the offset a used for the
    // layout.
    std::ostringstream lower;
    lower << platform::DeviceInfo::SafeArea().y;
    platform::Debug::Log("_SafeArea:" + lower.str());
    AnchorVertically(top.obj, {AnchorTarget::Screen, a}, {}, kTopBarHeight);
    // Measured from the toolbar's base: the stage frame stands it on the bottom banner (a parent
    // without a widget leaves the bar measured from the screen's bottom edge).
    AnchorVertically(bottom.obj, {}, {AnchorTarget::Parent, kBottomBarBottom}, kBottomBarTop - kBottomBarBottom);
    SetShown(top.obj, false);
    SetShown(bottom.obj, false);
    SetShown(move.obj, false);
    SetShown(action.obj, false);
    SetShown(bottom.text_frame, false);
}

void UI_Toolbar::ChangeBtnMode(const std::string& mode) {
    if (mode == "action") {
        SetShown(move.obj, false);
        SetShown(action.obj, true);
    } else if (mode == "move") {
        SetShown(move.obj, true);
        SetShown(action.obj, false);
    }
}

// Hiding all three first keeps at most one button on, whatever was shown before.
void UI_Toolbar::ChangeBtnAction(const std::string& btn_name) {
    SetShown(action.btn_tap, false);
    SetShown(action.btn_back, false);
    SetShown(action.btn_close, false);
    if (btn_name == "tap")
        SetShown(action.btn_tap, true);
    else if (btn_name == "back")
        SetShown(action.btn_back, true);
    else if (btn_name == "close")
        SetShown(action.btn_close, true);
}

// Starts from no buttons, so a stage below 1 or a screen outside 0 to 8 ends with none. The two
// damy buttons are not touched and keep their state.
void UI_Toolbar::ChangeBtnMove(int screen_num, int stage_num) {
    SetShown(move.btn_left, false);
    SetShown(move.btn_right, false);
    SetShown(move.btn_center, false);
    if (stage_num < 1 || screen_num < 0 || screen_num > 8) return;
    switch (screen_num) {
        case 0:
            // The first screen leads on only from stage 2: stage 1 shows no button here.
            SetShown(move.btn_center, stage_num >= 2);
            break;
        case 1:
            SetShown(move.btn_center, true);
            // Screen 1 gains the left button from stage 7: stage 6 gives centre only, stage 7
            // centre and left.
            SetShown(move.btn_left, stage_num >= 7);
            break;
        case 2:
            SetShown(move.btn_left, true);
            SetShown(move.btn_center, true);
            break;
        case 5:
            SetShown(move.btn_right, true);
            break;
        // Screens 3, 4, 6, 7 and 8 end here, as the range check has already turned other numbers
        // away.
        default:
            SetShown(move.btn_center, true);
            break;
    }
}

void UI_Toolbar::ChangeLocationLabel(const std::string& name) {
    if (top.location_label) top.location_label->text = name;
}

void UI_Toolbar::ChangeLocationName(int /*locnum*/) {}

}  // namespace hoshi
