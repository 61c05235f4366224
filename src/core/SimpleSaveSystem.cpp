/*
 * Counts the saves made in each stage and turns that count into the set of objects to show.
 * SaveGame hands the running stage to SaveChapter, which raises the stored counter; LoadGame reads
 * the same key and uses the count directly as an index into save. Entry 0 therefore belongs to a
 * stage with no saves yet, and after two saves entry 2 is shown.
 */
#include "core/SimpleSaveSystem.h"

#include <string>

#include "core/PrefKeys.h"
#include "engine/frame/GameEngine.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/SceneObject.h"

namespace hoshi {

void SimpleSaveSystem::SaveData::Describe(platform::TypeBuilder<SaveData>& t) {
    t.field("stage_objects", &SaveData::stage_objects);
    t.field("init_objects", &SaveData::init_objects);
}

void SimpleSaveSystem::Describe(platform::TypeBuilder<SimpleSaveSystem>& t) {
    t.field("save", &SimpleSaveSystem::save);
    t.op("SaveGame", &SimpleSaveSystem::SaveGame);
    t.op("LoadGame", &SimpleSaveSystem::LoadGame);
}

void SimpleSaveSystem::SaveGame() { SaveChapter(GameEngine::StageNum()); }

void SimpleSaveSystem::SaveChapter(int stage) {
    if (stage < 1 || stage > 5) return;
    auto& prefs = platform::PrefStore::Default();
    const std::string key = PrefKeys::Chapter(stage);
    prefs.SetInt(key, prefs.GetInt(key, 0) + 1);
}

platform::Routine SimpleSaveSystem::LoadGame(int stage_num) {
    const int chapter = platform::PrefStore::Default().GetInt(PrefKeys::Chapter(stage_num), 0);
    // Hiding runs over all entries before anything is shown, so an object listed both here and in
    // the reached chapter's init_objects ends up active.
    for (const SaveData& data : save) {
        for (platform::SceneObject* obj : data.stage_objects) {
            if (obj) obj->SetActive(false);
        }
    }
    if (chapter >= 0 && chapter < static_cast<int>(save.size())) {
        for (platform::SceneObject* obj : save[chapter].init_objects) {
            if (obj) obj->SetActive(true);
        }
    } else {
        platform::Debug::LogWarning("SimpleSaveSystem on " + Object()->Path() + ": chapter " + std::to_string(chapter) +
                                    " of stage " + std::to_string(stage_num) + " has no entry in save");
    }
    co_await platform::NextFrame{};
}

}  // namespace hoshi
