/*
 * Start either makes the promotion panel and leaves LoadCheck to poll it, or sets is_Check_load at
 * once because there is nothing to wait for. Each way out of Start for the live instance leads to
 * that flag, since the start-up polls it.
 */
#include "ads/JishaAds.h"

#include "ads/JishaAdsView.h"
#include "platform/device/Reachability.h"
#include "platform/log/Debug.h"

namespace hoshi {

using platform::Debug;

void JishaAds::Describe(platform::TypeBuilder<JishaAds>&) {}

void JishaAds::Awake() { CheckInstance(); }

void JishaAds::Start() {
    if (Existing() != this) return;  // a copy, on its way out
    if (platform::Reachability::Current() == platform::NetworkReachability::NotReachable) {
        is_Check_load = true;
        return;
    }
    Debug::Log("自社広告を出す");
    auto& scenes = platform::Engine::Current().Scenes();
    platform::SceneObject* parent = scenes.FindPath("UI Root/UI");
    platform::SceneObject* panel = parent ? scenes.Instantiate("JishaAdsView", parent) : nullptr;
    JishaAdsView* view = panel ? panel->GetComponent<JishaAdsView>() : nullptr;
    if (!view) {
        Debug::LogWarning("JishaAds: no promotion panel (prefab \"JishaAdsView\" with a JishaAdsView under \"UI Root/UI\")");
        // A panel without its view component could never report a finished load, so it is removed,
        // not left on screen.
        if (panel) scenes.Destroy(panel);
        is_Check_load = true;
        return;
    }
    jishaadsview = view;
    StartRoutine(LoadCheck());
}

platform::Routine JishaAds::LoadCheck() {
    for (;;) {
        JishaAdsView* view = jishaadsview.Get();
        // A view destroyed in the meantime counts as finished, which keeps this loop from running
        // on for nothing.
        if (!view || view->is_load_Complete) break;
        Debug::Log("webload チェック load未完了 再度チェックします");
        co_await platform::WaitSeconds(0.1f);
    }
    Debug::Log("webload チェック load完了");
    is_Check_load = true;
}

}  // namespace hoshi
