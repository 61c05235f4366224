#include "stages/StageConventions.h"

#include <cstdio>

#include "engine/GameEngine.h"
#include "engine/ItemManager.h"
#include "platform/audio/Audio.h"
#include "platform/scene/SceneObject.h"

namespace hoshi {

namespace {

std::string TwoDigits(int stage) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", stage);
    return digits;
}

}  // namespace

std::string StageOpeningEvent(int stage) { return "ステージ" + TwoDigits(stage) + "開始"; }
std::string StageRemarksEvent(int stage) { return "ステージ" + TwoDigits(stage) + "セリフ"; }
std::string ItemRemarksEvent(int stage) { return "アイテムゲット時St" + TwoDigits(stage); }

bool ItemInHand(const GameEngine& game, std::string_view item) {
    if (!game.item) return false;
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
    if (auto* audio = platform::Audio::Current()) audio->PlayMusic(kStageMusic, 0);
}

platform::Routine ClearAfter(GameEngine& game, float seconds) {
    co_await platform::WaitSeconds(seconds);
    co_await game.StageClear();
}

}  // namespace hoshi
