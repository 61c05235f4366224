#pragma once
#include <functional>

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class SpriteWidget;
}

namespace hoshi {

// What myFade and myFadeSprite share: a fade that runs by itself, stepping one picture's
// alpha by `speed` every frame (per frame, not per second: at 0.01 a fade takes 100 frames).
// The colour is applied before each step, so the picture keeps the last value applied while
// `alfa` itself may already have snapped back. A fade-out is used when both flags are set.
//
// On its first frame it copies the picture's colour into red, green, blue and alfa. When a
// fade ends it sets ismyFadeEnd (which stops all stepping), puts alfa back to where it started
// unless `fadechain`, calls the matching callback and, for a fade-out with isFinishDestroy,
// removes its object. InitFade() prepares a new run from a clear picture.
class AlphaStepFade : public platform::Component {
public:
    bool isFadeOut = false;
    bool isFadeIn = false;
    bool isFinishDestroy = false;
    float red = 1, green = 1, blue = 1, alfa = 1;
    bool ismyFadeEnd = false;
    bool fadechain = false;
    float speed = 0.01f;
    std::function<void()> onCompleteFadeIn;
    std::function<void()> onCompleteFadeOut;

    static void Describe(platform::TypeBuilder<AlphaStepFade>& t);

    void Start() override;
    void Update() override;
    void InitFade();

protected:
    // The picture this fade acts on; null when its object has none of that kind.
    virtual platform::SpriteWidget* Picture() const = 0;

private:
    void Apply();
};

}  // namespace hoshi
