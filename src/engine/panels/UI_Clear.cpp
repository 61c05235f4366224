/*
 * Plays the clear panel as two timed routines: ClearShow reveals the panel, then its button, and
 * enables the touch area last so that the button is visible before it reacts, while IClearHide
 * just gives its caller a timed pause.
 */
#include "engine/panels/UI_Clear.h"

#include "sound/SoundManager.h"
#include "engine/frame/Shown.h"
#include "platform/space/BoxCollider2D.h"
#include "platform/log/Debug.h"

namespace hoshi {

void UI_Clear::Describe(platform::TypeBuilder<UI_Clear>& t) {
    t.field("obj", &UI_Clear::obj);
    t.field("btn_clear", &UI_Clear::btn_clear);
}

platform::Routine UI_Clear::ClearShow(int /*stage_num*/) {
    SetShown(obj, true);
    co_await platform::WaitSeconds{1};
    SetShown(btn_clear, true);
    SoundManager::Instance().playSE("clear");
    if (btn_clear) {
        if (auto* area = btn_clear->GetComponent<platform::BoxCollider2D>()) area->SetEnabled(true);
    }
}

platform::Routine UI_Clear::IClearHide(int stage_num) {
    platform::Debug::Log("IClearHide  " + std::to_string(stage_num));
    co_await platform::WaitSeconds{1.5f};
}

}  // namespace hoshi
