/*
 * Darkens the screen by raising the overlay's alpha to 1, requests a scene load at full cover,
 * then lowers the alpha again. LoadLevel chains the two halves, Darkly and Brightly, which share
 * the one overlay sprite and so must run one after the other. The loading display is a separate
 * endless routine held in `loading_`; it starts on request and is ended by LoadingStop, which
 * Brightly calls before it uncovers. Without an overlay the timing, the action and the scene load
 * still run.
 */
#include "effects/FadeManager.h"

#include "effects/FadeProgress.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UISprite.h"

namespace hoshi {

using platform::NextFrame;
using platform::Routine;
using platform::Time;

void FadeManager::RegisterEnums() {
    platform::TypeRegistry::Global().AddEnum<Type>("FadeManager.Type",
                                                   {{"Sprite", Type::Sprite}, {"Texture_未実装", Type::Texture_未実装}});
}

void FadeManager::Describe(platform::TypeBuilder<FadeManager>& t) {
    t.field("type", &FadeManager::type);
    t.field("overlay", &FadeManager::overlay);
    t.field("nowloading", &FadeManager::nowloading);
    t.field("nowloading_label", &FadeManager::nowloading_label);
    t.field("nowloading_dot", &FadeManager::nowloading_dot);
    t.op("LoadLevel", &FadeManager::OpLoadLevel);
}

// The overlay's own depth puts it in front; the panel gives the subtree one alpha.
void FadeManager::Awake() {
    CheckInstance();
    if (!Object()->GetComponent<platform::Panel>()) Object()->AddComponent<platform::Panel>();
}

void FadeManager::Start() {
    if (Existing() == this) platform::Engine::Current().Scenes().DontDestroyOnLoad(Object());
}

void FadeManager::Show(float alpha) {
    if (!overlay) return;
    overlay->Object()->SetActive(true);
    overlay->color.a = alpha;
}

void FadeManager::Hide() {
    if (overlay) overlay->Object()->SetActive(false);
}

void FadeManager::SetActive(bool /*active*/, float alpha) { Instance().Show(alpha); }

void FadeManager::LoadingStart() {
    FadeManager& self = Instance();
    // The earlier routine is stopped first; two running together would both add dots and the text
    // would grow at double speed.
    self.StopRoutine(self.loading_);
    self.loading_ = self.StartRoutine(self.Loading());
}

void FadeManager::LoadingStop() {
    FadeManager& self = Instance();
    self.StopRoutine(self.loading_);
    if (self.nowloading) self.nowloading->Object()->SetActive(false);
    if (self.nowloading_label) self.nowloading_label->Object()->SetActive(false);
    if (self.nowloading_dot) self.nowloading_dot->text.clear();
}

Routine FadeManager::Loading() {
    Show(1);
    if (nowloading) nowloading->Object()->SetActive(true);
    if (nowloading_label) nowloading_label->Object()->SetActive(true);
    for (int frame = 1;; ++frame) {
        // Counted in frames, not seconds. From an empty text, frames 5, 10, 15 and 20 give one to
        // four dots, and frame 25 makes a fifth, which clears the text and restarts the cycle.
        if (frame % 5 == 0 && (nowloading || nowloading_label) && nowloading_dot) {
            nowloading_dot->text += ".";
            if (nowloading_dot->text.size() > 4) nowloading_dot->text.clear();
        }
        co_await NextFrame{};
    }
}

Routine FadeManager::Darkly(std::string scene, float interval, std::function<void()> action) {
    Show(0);
    co_await NextFrame{};
    // Time is added before the alpha is set, so the last pass can run beyond the interval and
    // relies on FadeProgress to clamp. With interval 1 and steps of 0.25, t goes 0.25, 0.5, 0.75,
    // 1, 1.25 and the alpha ends at 1. An interval of zero or less skips the loop.
    for (float t = 0; interval > 0 && t <= interval;) {
        t += Time::deltaTime;
        if (overlay) overlay->color.a = FadeProgress(t, interval);
        co_await NextFrame{};
    }
    // The engine keeps no assets that need releasing between scenes, so nothing is waited on.
    Show(1);
    // Runs at full cover and before the load is requested, so its changes to the old scene are not
    // seen.
    if (action) action();
    platform::Engine::Current().Scenes().LoadScene(scene);
}

Routine FadeManager::Brightly(float interval) {
    Show(1);
    co_await NextFrame{};
    // The loading parts go while the overlay is still opaque, before the first lighter frame.
    LoadingStop();
    for (float t = 0; interval > 0 && t <= interval;) {
        t += Time::deltaTime;
        if (overlay) overlay->color.a = 1 - FadeProgress(t, interval);
        co_await NextFrame{};
    }
    Show(0);
    Hide();
    co_await NextFrame{};
}

Routine FadeManager::LoadLevel(std::string scene, float intime, float outtime) {
    co_await Darkly(std::move(scene), intime, {});
    co_await Brightly(outtime);
}

void FadeManager::OpLoadLevel(const std::string& scene) { StartRoutine(LoadLevel(scene, 1, 1)); }

}  // namespace hoshi
