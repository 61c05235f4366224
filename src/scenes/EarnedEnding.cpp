/*
 * Chooses the earned ending from saved progress alone.
 */
#include "scenes/EarnedEnding.h"

#include "core/PrefKeys.h"
#include "platform/prefs/PrefStore.h"
#include "scenes/SelectManager.h"
#include "scenes/TitleManager.h"

namespace hoshi {

std::string EarnedEnding::Scene() {
    if (!TitleManager::GameCleared()) return {};
    auto& prefs = platform::PrefStore::Default();
    // One opened answer settles it; a stage with no saved value reads as locked, so it does not
    // rule out the true ending.
    for (int stage = 1; stage <= SelectManager::kStages; ++stage)
        if (prefs.GetString(PrefKeys::Hint(stage, kAnswerTab), PrefKeys::HintLocked) == PrefKeys::HintUnlocked)
            return Normal;
    return True;
}

}  // namespace hoshi
