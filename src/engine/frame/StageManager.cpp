#include "engine/frame/StageManager.h"

namespace hoshi {

void StageManager::Describe(platform::TypeBuilder<StageManager>& t) { t.field("stageno", &StageManager::stageno); }

void StageManager::Awake() { CheckInstance(); }

// A copy found on creation is already on its way out by now.
void StageManager::Start() {
    if (Existing() == this) platform::Engine::Current().Scenes().DontDestroyOnLoad(Object());
}

}  // namespace hoshi
