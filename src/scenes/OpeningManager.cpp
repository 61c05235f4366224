/*
 * Waits for the common start, sets up the toolbar and then opens the text and music. From there
 * opcnt counts back presses until the scene moves on.
 */
#include "scenes/OpeningManager.h"

#include "engine/frame/Shown.h"
#include "engine/panels/UIManager.h"
#include "engine/panels/UI_Toolbar.h"
#include "sound/SoundManager.h"

namespace hoshi {

using platform::Routine;

void OpeningManager::Describe(platform::TypeBuilder<OpeningManager>& t) { t.base<GameManager>(); }

Routine OpeningManager::StartAsync() {
    co_await GameManager::StartAsync();
    if (UI_Toolbar* tool = Tool("the opening's toolbar")) {
        SetShown(tool->top.obj, false);
        SetShown(tool->action.obj, true);
        SetShown(tool->move.obj, false);
    }
    co_await platform::WaitSeconds{0.01f};
    opcnt = 1;
    UpscreenShow("Up_Text", "upscreen", false);
    TextShow("オープニングセリフ", 0, true);
    SoundManager::Instance().playBGM("gameplay");
}

void OpeningManager::BackBtnAction() {
    GameManager::BackBtnAction();
    // A press before the text (opcnt 0) is not counted, and one after the move has begun (5)
    // cannot start SceneMove again.
    if (opcnt < 1 || opcnt > 4) return;
    ++opcnt;
    if (opcnt == 5) StartRoutine(SceneMove("Stage01"));
}

}  // namespace hoshi
