/*
 * Runs each popup as its own coroutine: it takes glyphs from the object pool, shows the text,
 * lifts and fades it, then hands the glyphs back. `count` is shared by the running popups and
 * limits how many there are: Popup raises it before the coroutine starts and Run lowers it at the
 * end.
 */
#include "effects/PopupDamageGen.h"

#include <algorithm>
#include <vector>

#include "core/ObjectPool.h"
#include "core/Utf8Chars.h"
#include "effects/FadeProgress.h"
#include "effects/NumberTextScript.h"
#include "platform/core/Time.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"

namespace hoshi {

using platform::Ref;
using platform::Time;
using platform::Vec3;

void PopupDamageGen::Describe(platform::TypeBuilder<PopupDamageGen>& t) {
    t.base<BaseObject>();
    t.field("textobj", &PopupDamageGen::textobj);
    t.field("loop", &PopupDamageGen::loop);
    t.op("Init", &PopupDamageGen::Init);
    t.op("Popup", &PopupDamageGen::PopupText);
}

void PopupDamageGen::Popup(platform::Vec2 screenpos, const std::string& text, bool onestr, float scale) {
    if (count >= kMaxPopups) return;
    ++count;
    // Run takes its own copy of the text, since the coroutine goes on after the caller's string
    // may be gone.
    StartRoutine(Run(screenpos, text, onestr, scale));
}

// Returns null when the pool gives no object or the prefab lacks the component; in the second case
// the object goes back first, so it is not left out of the pool.
NumberTextScript* PopupDamageGen::Glyph() {
    platform::SceneObject* o = ObjectPool::GetObject(textobj);
    NumberTextScript* glyph = o ? o->GetComponent<NumberTextScript>() : nullptr;
    if (o && !glyph) {
        platform::Debug::LogError("PopupDamageGen " + Object()->Path() + ": the prefab \"" + textobj +
                                  "\" has no NumberTextScript");
        ObjectPool::ReleaseGameObject(o, true);
    }
    return glyph;
}

// Glyphs are held weakly: a scene change may take them while the popup runs.
platform::Routine PopupDamageGen::Run(platform::Vec2 screenpos, std::string text, bool onestr, float scale) {
    std::vector<Ref<NumberTextScript>> glyphs;
    if (!onestr) {
        if (NumberTextScript* g = Glyph()) {
            g->Object()->SetParent(Object());
            g->Object()->position = {0, 0, 0};
            g->Object()->scale = {scale, scale, 1};
            g->SetText(text);
            glyphs.emplace_back(g);
        }
        co_await platform::WaitSeconds{0.1f};
    } else {
        const auto chars = Utf8Chars(text);
        for (std::size_t i = 0; i < chars.size(); ++i) {
            NumberTextScript* g = Glyph();
            if (!g) break;
            // The first glyph stands at the requested point and carries the others as children, so
            // moving it alone later lifts the whole row.
            if (glyphs.empty() || !glyphs.front()) {
                g->Object()->SetParent(Object());
                g->Object()->position = {screenpos.x, screenpos.y, 0};
            } else {
                g->Object()->SetParent(glyphs.front()->Object());
                // The offset is relative to the first glyph: with a width of 20, the third
                // character (i = 2) stands at x = 40.
                g->Object()->position = {static_cast<float>(i) * g->Width(), 0, 0};
            }
            g->SetText(chars[i]);
            glyphs.emplace_back(g);
            co_await platform::WaitSeconds{0.03f};
        }
        // A glyph destroyed meanwhile counts as finished, otherwise the wait would never end. An
        // empty list passes at once.
        co_await platform::WaitUntil([&glyphs] {
            return std::all_of(glyphs.begin(), glyphs.end(), [](const auto& g) { return !g || g->IsFinish; });
        });
        co_await platform::WaitSeconds{0.1f};
    }

    if (!glyphs.empty() && glyphs.front()) {
        platform::SceneObject* first = glyphs.front()->Object();
        const float start = Time::timeSinceLevelLoad;
        constexpr float kInterval = 0.5f;
        const Vec3 target = first->position + Vec3{0, 256, 0};
        const float dist = 256;
        // The front glyph is tested again after every frame because `first` is a raw pointer,
        // valid only while that glyph lives. At 256 units a second the text climbs about 128 units
        // in the half second.
        for (float elapsed = 0; elapsed <= kInterval && glyphs.front();) {
            first->position.y += dist * Time::deltaTime;
            if ((target.y - first->position.y) / dist >= 0.35f) {
                elapsed = Time::timeSinceLevelLoad - start;
                // Each label has its own colour, so fading the first glyph would not fade its
                // children.
                for (auto& g : glyphs)
                    if (g) g->SetAlpha(1 - FadeProgress(elapsed, kInterval));
            }
            co_await platform::NextFrame{};
        }
    }
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (!glyphs[i]) continue;
        ObjectPool::ReleaseGameObject(glyphs[i]->Object(), false);
        // Row glyphs were hung under the first one; they go back directly under the generator.
        if (i > 0) glyphs[i]->Object()->SetParent(Object());
    }
    // Init may have set the count to 0 while this popup ran, so it must not drop below that.
    if (count > 0) --count;
}

}  // namespace hoshi
