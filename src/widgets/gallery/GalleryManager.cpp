/*
 * Brings the gallery to a usable state, with the managers first and the bars later.
 */
#include "widgets/gallery/GalleryManager.h"

#include "engine/frame/ScreenManager.h"
#include "engine/frame/UpscreenManager.h"
#include "engine/items/ItemManager.h"
#include "engine/panels/UIManager.h"

namespace hoshi {

void GalleryManager::Describe(platform::TypeBuilder<GalleryManager>& t) {
    t.base<GameManager>();
    t.op("Talk", &GalleryManager::Talk);
}

void GalleryManager::Awake() {
    GameManager::Awake();
    // Each manager is optional; a null one is skipped.
    if (ui) ui->InitUI(StageNum());
    if (screen) screen->InitScreen();
    if (up_screen) up_screen->InitUpscreen();
    if (item) item->InitItem();
}

platform::Routine GalleryManager::StartAsync() {
    co_await GameManager::StartAsync();
    // Must follow the base start, which leaves the blocker up and would undo an earlier lift.
    ShowScreenBlocker(false);
    co_await ToolbarFadeIn(0.5f);
}

void GalleryManager::Talk(const std::string& event_name) { TextShow(event_name, 0, true); }

}  // namespace hoshi
