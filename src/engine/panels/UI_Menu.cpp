/*
 * Shows or hides the menu at once through MenuChange, and in StartUp, after a delay, sets its
 * stage number and places its background; Init is the way to launch that routine without awaiting
 * it.
 */
#include "engine/panels/UI_Menu.h"

#include "effects/SpriteController.h"
#include "engine/panels/PanelLayout.h"
#include "engine/frame/Shown.h"

namespace hoshi {

void UI_Menu::Describe(platform::TypeBuilder<UI_Menu>& t) {
    t.field("obj", &UI_Menu::obj);
    t.field("rectongle_back", &UI_Menu::rectongle_back);
    t.field("nums", &UI_Menu::nums);
    t.field("use_safeArea", &UI_Menu::use_safeArea);
    t.op("MenuChange", &UI_Menu::MenuChange);
}

void UI_Menu::Init(int stage) { StartRoutine(StartUp(stage)); }

void UI_Menu::MenuChange(bool enable) { SetShown(obj, enable); }

platform::Routine UI_Menu::StartUp(int stage) {
    co_await platform::WaitSeconds{1};
    // Stages count from 1 and pictures from 0, so stage 5 selects index 4; stage 0 leaves the
    // number unchanged.
    if (stage > 0 && nums) nums->ChangeNum(stage - 1);
    AnchorVertically(rectongle_back, {platform::AnchorTarget::Screen, SafeAreaOffset(use_safeArea)}, {},
                     kBackgroundHeight);
}

}  // namespace hoshi
