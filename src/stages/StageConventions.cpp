/*
 * Collects the steps the stage controllers have in common: testing and picking up items, counting
 * zoom levels, and opening and closing a stage. The routines here finish with calls on the
 * GameEngine passed in, so it must outlive their waits.
 */
#include "stages/StageConventions.h"

#include "engine/frame/GameEngine.h"
#include "engine/frame/Shown.h"
#include "engine/frame/UpscreenManager.h"
#include "engine/items/ItemManager.h"
#include "engine/panels/UIManager.h"
#include "engine/panels/UI_Toolbar.h"
#include "sound/SoundManager.h"
#include "platform/scene/SceneObject.h"

namespace hoshi {

bool ItemInHand(const GameEngine& game, std::string_view item) {
    if (!game.item) return false;
    // The "_u" keeps a name from matching a longer one that starts with it: "item_pen_paper" is
    // not found in "item_pen_paper_zoom_use".
    return game.item->item_state.find(std::string(item) + "_u") != std::string::npos;
}

void PickUpItem(GameEngine& game, platform::SceneObject* from, const std::string& item, int line) {
    if (from) from->SetActive(false);
    game.UpscreenShow(item, "upscreen", false);
    game.ItemGet(item, false, true);
    game.TextShow(ItemRemarksEvent(GameEngine::StageNum()), line, true);
}

bool BackOutOfZoomLevel(int& counter) {
    if (counter == 2) {
        counter = 1;
        return false;
    }
    if (counter == 1) {
        counter = 0;
        return true;
    }
    return false;
}

void StartStageMusic() {
    SoundManager::Instance().playBGM(std::string(kStageMusic));
}

// `view` is held by reference across the wait, so the caller's string has to live until then;
// awaiting the call in the same expression does that.
platform::Routine OpenStage(GameEngine& game, int stage, const std::string& view) {
    co_await platform::WaitSeconds(0.01f);
    StartStageMusic();
    game.UpscreenShow(view, "upscreen", false);
    game.TextShow(StageOpeningEvent(stage), 0, true);
}

platform::Routine OpenStageWithToolbar(GameEngine& game, int stage, const std::string& view) {
    if (UI_Toolbar* tool = game.ui ? game.ui->tool : nullptr) {
        SetShown(tool->action.obj, true);
        SetShown(tool->move.obj, true);
        SetShown(tool->top.obj, true);
    }
    // This function is no coroutine itself: the groups show at the call, not at the first await.
    return OpenStage(game, stage, view);
}

platform::Routine ClearAfter(GameEngine& game, float seconds) {
    co_await platform::WaitSeconds(seconds);
    co_await game.StageClear();
}

void WaitForCloseTap(GameEngine& game) {
    if (UI_Toolbar* tool = game.ui ? game.ui->tool : nullptr) {
        SetShown(tool->action.obj, true);
        SetShown(tool->top.obj, false);
    }
    if (game.up_screen) SetShown(game.up_screen->allblocker, false);
}

}  // namespace hoshi
