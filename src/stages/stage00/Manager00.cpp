/*
 * Waits for the common start-up to finish before it shows the move group, and gives the scene one
 * tap operation, which puts the item in the bar before opening its view.
 */
#include "stages/stage00/Manager00.h"

#include "engine/panels/UIManager.h"
#include "engine/panels/UI_Toolbar.h"
#include "platform/scene/SceneObject.h"

namespace hoshi {

using platform::Routine;
using platform::TypeBuilder;

void Manager00::Describe(TypeBuilder<Manager00>& t) {
    t.base<GameManager>();
    t.op("GetDummy", &Manager00::GetDummy);
}

Routine Manager00::StartAsync() {
    co_await GameManager::StartAsync();
    if (UI_Toolbar* tool = ui->tool; tool && tool->move.obj) tool->move.obj->SetActive(true);
}

void Manager00::GetDummy() {
    ItemGet("duck", false, true);
    UpscreenShow("duck", "upscreen", true);
}

}  // namespace hoshi
