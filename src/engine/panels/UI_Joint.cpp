/*
 * Prepares the between-stages panel: StartUp places its background after a delay, and
 * StageNumChanger sets the stage number separately, whenever a caller has one to show.
 */
#include "engine/panels/UI_Joint.h"

#include "effects/SpriteController.h"
#include "engine/panels/PanelLayout.h"
#include "engine/frame/Shown.h"
#include "engine/panels/UI_Menu.h"

namespace hoshi {

void UI_Joint::Describe(platform::TypeBuilder<UI_Joint>& t) {
    t.field("obj", &UI_Joint::obj);
    t.field("rectongle_back", &UI_Joint::rectongle_back);
    t.field("stnum", &UI_Joint::stnum);
    t.field("num", &UI_Joint::num);
    t.field("use_safeArea", &UI_Joint::use_safeArea);
}

void UI_Joint::Init() { StartRoutine(StartUp()); }

void UI_Joint::StageNumChanger(int stage) {
    // Stage 3 selects index 2. For stage 0 or below the strip keeps its previous picture, though
    // num is still shown.
    if (stage > 0 && stnum) stnum->ChangeNum(stage - 1);
    SetShown(num, true);
}

platform::Routine UI_Joint::StartUp() {
    co_await platform::WaitSeconds{1};
    AnchorVertically(rectongle_back, {platform::AnchorTarget::Screen, SafeAreaOffset(use_safeArea)}, {},
                     UI_Menu::kBackgroundHeight);
}

}  // namespace hoshi
