/*
 * Changes the title picture by running a material's "_Alpha" up frame by frame. BeginTransition
 * and EndTransition each await Animate with their own material and then fire their event. The
 * event also fires when Animate had nothing to draw, so listeners are not left waiting.
 */
#include "scenes/TitleTransition.h"

#include "platform/core/Time.h"
#include "platform/frame/Engine.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Material.h"
#include "platform/ui/SpriteWidget.h"

namespace hoshi {

using platform::Debug;
using platform::Routine;

void TitleTransition::Describe(platform::TypeBuilder<TitleTransition>& t) {
    t.field("_transitionIn", &TitleTransition::_transitionIn);
    t.field("_transitionOut", &TitleTransition::_transitionOut);
    t.field("OnTransition", &TitleTransition::OnTransition);
    t.field("OnComplete", &TitleTransition::OnComplete);
    t.op("BeginTransition", &TitleTransition::BeginTransition);
    t.op("EndTransition", &TitleTransition::EndTransition);
}

Routine TitleTransition::BeginTransition(float t) {
    co_await Animate(_transitionIn, t);
    OnTransition.Invoke();
}

Routine TitleTransition::EndTransition(float t) {
    co_await Animate(_transitionOut, t);
    OnComplete.Invoke();
}

Routine TitleTransition::Animate(platform::Material* material, float time) {
    platform::SceneObject* picture = platform::Engine::Current().Scenes().Find("TansitionIn_img");
    auto* sprite = picture ? picture->GetComponent<platform::SpriteWidget>() : nullptr;
    // A missing sprite is logged but does not end the run: the material still takes its full time,
    // which keeps the event's timing. Only a missing material returns early.
    if (!sprite) Debug::Log("TitleTransition: no sprite \"TansitionIn_img\" in the scene; the picture change skipped");
    if (!material) {
        Debug::Log("TitleTransition: no material for the picture change; skipped");
        co_return;
    }
    if (sprite) sprite->material = material;
    float elapsed = 0;
    // With time 1 and frames of 0.25 s, "_Alpha" takes 0, 0.25, 0.5 and 0.75, and the line after
    // the loop sets 1. A time of 0 never enters the loop, so nothing is divided by it.
    while (elapsed < time) {
        material->SetFloat("_Alpha", elapsed / time);
        co_await platform::EndOfFrame{};
        elapsed += platform::Time::deltaTime;
    }
    material->SetFloat("_Alpha", 1);
}

}  // namespace hoshi
