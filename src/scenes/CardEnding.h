#pragma once
#include <string>
#include <vector>

#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class Tween;
class TweenAlpha;
}  // namespace hoshi::platform

namespace hoshi {

// What the picture-card endings share: an advance button that each tap hides until the next
// card is up (so a tap cannot come twice), the scene's fade (forward reveals it, reverse
// fades it out) and the scene they leave for. Cards and fades the scene lacks are skipped
// with a log line naming the field.
class CardEnding : public platform::Component {
public:
    platform::SceneObject* btn = nullptr;
    platform::TweenAlpha* fade = nullptr;

    static void Describe(platform::TypeBuilder<CardEnding>& t);

    virtual void OnTapBtn() = 0;

protected:
    void Play(platform::Tween* tween, bool forward, const char* field);
    void Play(const std::vector<platform::TweenAlpha*>& cards, int index, bool forward, const char* field);
    // Plays the fade in reverse over `seconds`, whatever its authored duration.
    void FadeOut(float seconds);
    static void Load(const std::string& scene);
};

}  // namespace hoshi
