/*
 * Registers the scene's panels by field name, so that they can be bound from outside the class,
 * and sets going those that need start-up work.
 */
#include "engine/panels/UIManager.h"

#include "engine/panels/UI_BackLog.h"
#include "engine/dialogue/UI_Character.h"
#include "engine/panels/UI_Clear.h"
#include "engine/panels/UI_Fade.h"
#include "engine/panels/UI_Hint.h"
#include "engine/panels/UI_Joint.h"
#include "engine/panels/UI_Menu.h"
#include "engine/dialogue/UI_Text.h"
#include "engine/panels/UI_Toolbar.h"
#include "engine/ports/HintTextPort.h"

namespace hoshi {

void UIManager::Describe(platform::TypeBuilder<UIManager>& t) {
    t.field("tool", &UIManager::tool);
    t.field("menu", &UIManager::menu);
    t.field("joint", &UIManager::joint);
    t.field("hint", &UIManager::hint);
    t.field("clear", &UIManager::clear);
    t.field("text", &UIManager::text);
    t.field("chara", &UIManager::chara);
    t.field("log", &UIManager::log);
    t.field("fade", &UIManager::fade);
    t.field("text_dl", &UIManager::text_dl);
}

// Returns before the panels are ready: the menu, between-stages and hint routines each wait 1 s
// before they touch a label or a background, so code that follows this call still sees the old
// layout.
void UIManager::InitUI(int stage) {
    if (tool) tool->Init();
    if (menu) StartRoutine(menu->StartUp(stage));
    if (joint) StartRoutine(joint->StartUp());
    if (hint) StartRoutine(hint->StartUp(stage));
    if (fade) fade->Init();
}

}  // namespace hoshi
