#include "engine/panels/UI_Menu.h"

#include "effects/SpriteController.h"
#include "engine/frame/GameEngine.h"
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

void UI_Menu::Init() { StartRoutine(StartUp()); }

void UI_Menu::MenuChange(bool enable) { SetShown(obj, enable); }

platform::Routine UI_Menu::StartUp() {
    co_await platform::WaitSeconds{1};
    if (GameEngine::StageNum() > 0 && nums) nums->ChangeNum(GameEngine::StageNum() - 1);
    AnchorVertically(rectongle_back, {platform::AnchorTarget::Screen, SafeAreaOffset(use_safeArea)}, {},
                     kBackgroundHeight);
}

}  // namespace hoshi
