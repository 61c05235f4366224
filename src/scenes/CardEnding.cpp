/*
 * Plays an ending's tweens by pointer or by list index and turns a missing one into a log line
 * instead of a null access.
 */
#include "scenes/CardEnding.h"

#include "platform/frame/Engine.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TweenAlpha.h"

namespace hoshi {

using platform::Debug;

void CardEnding::Describe(platform::TypeBuilder<CardEnding>& t) {
    t.field("btn", &CardEnding::btn);
    t.field("fade", &CardEnding::fade);
    t.op("OnTapBtn", &CardEnding::OnTapBtn);
}

void CardEnding::Play(platform::Tween* tween, bool forward, const char* field) {
    if (!tween) {
        Debug::Log(std::string("the card ending on ") + Object()->Path() + " has no " + field + ": skipped");
        return;
    }
    tween->Play(forward);
}

// An index outside the list becomes a null tween, so the overload above does the logging with the
// index in the name: index 4 of a four-entry "texts" is logged as "texts[4]".
void CardEnding::Play(const std::vector<platform::TweenAlpha*>& cards, int index, bool forward, const char* field) {
    const bool listed = index >= 0 && index < static_cast<int>(cards.size());
    Play(listed ? cards[static_cast<std::size_t>(index)] : nullptr, forward,
         (std::string(field) + "[" + std::to_string(index) + "]").c_str());
}

void CardEnding::FadeOut(float seconds) {
    // Set before playing so that this run uses it; the tween keeps the new duration afterwards.
    if (fade) fade->duration = seconds;
    Play(fade, false, "fade");
}

void CardEnding::Load(const std::string& scene) { platform::Engine::Current().Scenes().LoadScene(scene); }

}  // namespace hoshi
