/*
 * Fades a group of sprites together by writing one alpha into each. OnEnable settles the list and
 * keeps weak references to it; SetAlpha and the LerpAlpha coroutine work through those, so before
 * the first enable they reach no sprite.
 */
#include "effects/SpriteParts.h"

#include <algorithm>

#include "effects/FadeProgress.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Sprite.h"

namespace hoshi {

using platform::Time;

void SpriteParts::Describe(platform::TypeBuilder<SpriteParts>& t) {
    t.field("sprites", &SpriteParts::sprites);
    t.field("alpha", &SpriteParts::alpha);
    t.op("FadeIn", &SpriteParts::FadeIn);
    t.op("FadeOut", &SpriteParts::FadeOut);
}

void SpriteParts::OnEnable() {
    if (sprites.empty()) {
        Object()->CollectComponents(sprites, true);
        // Sprites with equal names keep the order in which they were collected.
        std::stable_sort(sprites.begin(), sprites.end(), [](platform::Sprite* a, platform::Sprite* b) {
            return a->Object()->Name() < b->Object()->Name();
        });
    }
    parts_.assign(sprites.begin(), sprites.end());
}

// Held weakly: a part may be destroyed while the group goes on.
void SpriteParts::SetAlpha(float value) {
    for (auto& part : parts_)
        if (part) part->color.a = value;
}

platform::Routine SpriteParts::LerpAlpha(bool fadein, float interval) {
    const float from = fadein ? 0.0f : 1.0f;
    const float to = fadein ? 1.0f : 0.0f;
    SetAlpha(from);
    const float start = Time::timeSinceLevelLoad;
    // An interval of 0 or less skips the loop and goes straight to the final alpha.
    for (float elapsed = 0; interval > 0 && elapsed <= interval; elapsed = Time::timeSinceLevelLoad - start) {
        // When fading out, a progress of 0.25 gives 1 + (0 - 1) * 0.25 = 0.75.
        alpha = from + (to - from) * FadeProgress(elapsed, interval);
        SetAlpha(alpha);
        co_await platform::NextFrame{};
    }
    // The last pass of the loop may fall short of the end value, so it is set exactly here.
    alpha = to;
    SetAlpha(to);
    co_await platform::NextFrame{};
}

}  // namespace hoshi
