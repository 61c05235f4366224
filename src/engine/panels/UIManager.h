#pragma once
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi {

class HintTextPort;
class UI_BackLog;
class UI_Character;
class UI_Clear;
class UI_Fade;
class UI_Hint;
class UI_Joint;
class UI_Menu;
class UI_Text;
class UI_Toolbar;

// The scene's UI panels. Story scenes carry fewer: toolbar, menu, between-stages, hint and
// fade may be absent, and InitUI skips them.
class UIManager : public platform::Component {
public:
    UI_Toolbar* tool = nullptr;
    UI_Menu* menu = nullptr;
    UI_Joint* joint = nullptr;
    UI_Hint* hint = nullptr;
    UI_Clear* clear = nullptr;
    UI_Text* text = nullptr;
    UI_Character* chara = nullptr;
    UI_BackLog* log = nullptr;
    UI_Fade* fade = nullptr;
    HintTextPort* text_dl = nullptr;

    static void Describe(platform::TypeBuilder<UIManager>& t);

    // The toolbar's Init; the start-up routines of the menu, the between-stages panel and the
    // hint panel (started here, not awaited; the menu shows `stage`, the hints are read for
    // it); the fade's Init.
    void InitUI(int stage);
};

}  // namespace hoshi
