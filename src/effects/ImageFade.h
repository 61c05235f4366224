#pragma once
#include "platform/core/Math.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class Sprite;
class Sprite2D;
class TweenColor;
class UISprite;
}  // namespace hoshi::platform

namespace hoshi {

// Fades the sprite of its object between two colours through a colour tween: the scene's
// fade panel, the toolbars and the story scenes use it. When created it takes the object's
// colour tween (adding a stopped one when there is none) and the first sprite kind the object
// carries: engine sprite, else toolkit sprite, else toolkit 2D sprite. References set in the
// scene stay as they are unless that step replaces them.
class ImageFade : public platform::Component {
public:
    platform::Sprite* engine_sprite = nullptr;
    platform::UISprite* kit_sprite = nullptr;
    platform::Sprite2D* kit_2dsprite = nullptr;
    platform::TweenColor* tween = nullptr;
    platform::Color start_color{1, 1, 1, 1};
    platform::Color end_color{1, 1, 1, 1};

    static void Describe(platform::TypeBuilder<ImageFade>& t);

    void Awake() override;

    // The colour of the first sprite found in the order engine sprite, 2D sprite, toolkit
    // sprite; opaque white, and writes ignored, when there is none.
    platform::Color GetColor() const;
    void SetColor(platform::Color color);

    // From start_color to end_color over `time` seconds; the routine ends after `time`.
    platform::Routine FadeStart(float time);
    // From end_color to start_color over `time` seconds.
    platform::Routine FadeReverse(float time);
    // Opaque white at once.
    void FadeReset();

private:
    platform::Routine Fade(platform::Color from, platform::Color to, float time);
};

}  // namespace hoshi
