/*
 * Checks a scene name against the caller's list and the loader before a move begins, and logs the
 * reason for a refusal.
 */
#include "scenes/SceneTarget.h"

#include <algorithm>

#include "platform/frame/Engine.h"
#include "platform/log/Debug.h"

namespace hoshi {

bool LeadsToScene(std::string_view who, const std::string& name, std::initializer_list<std::string_view> by_name) {
    auto& scenes = platform::Engine::Current().Scenes();
    // "Stage" may stand anywhere in the name, so "Stage01" passes without being in by_name, while
    // "Title" has to be listed. The result also picks the log text.
    const bool listed = name.find("Stage") != std::string::npos ||
                        std::find(by_name.begin(), by_name.end(), name) != by_name.end();
    if (listed && scenes.Loader().SceneExists(name)) return true;
    platform::Debug::LogWarning(std::string(who) + ": \"" + name + "\" " +
                                (listed ? "is a scene the game does not have" : "is no scene to go to from here") +
                                "; the player stays in " + scenes.ActiveSceneName());
    return false;
}

}  // namespace hoshi
