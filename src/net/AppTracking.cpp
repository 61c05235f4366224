/*
 * Settles the tracking answer, from the store or from a panel. Awake passes at once when the key
 * exists; otherwise it opens the panel and gives it a callback to Answered, which stores the
 * choice, removes the panel and sets idfaComplete.
 */
#include "net/AppTracking.h"

#include "core/PrefKeys.h"
#include "net/OptinWindow.h"
#include "platform/frame/Engine.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PrefStore.h"

namespace hoshi {

using platform::Debug;
using platform::PrefStore;

void AppTracking::Describe(platform::TypeBuilder<AppTracking>&) {}

// No stored answer reads as denied, so this is false while the panel is still open.
bool AppTracking::Allowed() {
    return PrefStore::Default().GetInt(PrefKeys::OptIn, PrefKeys::OptInDenied) == PrefKeys::OptInAllowed;
}

void AppTracking::Awake() {
    if (PrefStore::Default().HasKey(PrefKeys::OptIn)) {
        Debug::Log(std::string("トラッキング許可は確認済み: ") + (Allowed() ? "許可" : "不許可"));
        idfaComplete = true;
        return;
    }
    auto& scenes = platform::Engine::Current().Scenes();
    platform::SceneObject* parent = scenes.FindPath("UI Root/UI");
    platform::SceneObject* panel = parent ? scenes.Instantiate("OptinWindow", parent) : nullptr;
    OptinWindow* window = panel ? panel->GetComponent<OptinWindow>() : nullptr;
    if (!window) {
        Debug::LogWarning("AppTracking: no consent panel (prefab \"OptinWindow\" with an OptinWindow under \"UI Root/UI\"); nothing asked");
        if (panel) scenes.Destroy(panel);
        // The key stays unset here, so a later Awake tries to ask again.
        idfaComplete = true;
        return;
    }
    Debug::Log("トラッキング許可を確認します");
    window_ = window;
    // Holds a Ref and not a bare this: if the component is gone when the answer comes, Get gives
    // null and the answer is dropped.
    window->answered = [self = platform::Ref<AppTracking>(this)](bool allowed) {
        if (AppTracking* tracking = self.Get()) tracking->Answered(allowed);
    };
}

void AppTracking::Answered(bool allowed) {
    PrefStore::Default().SetInt(PrefKeys::OptIn, allowed ? PrefKeys::OptInAllowed : PrefKeys::OptInDenied);
    Debug::Log(std::string("トラッキング許可: ") + (allowed ? "許可" : "不許可"));
    if (OptinWindow* window = window_.Get()) platform::Engine::Current().Scenes().Destroy(window->Object());
    idfaComplete = true;
}

}  // namespace hoshi
