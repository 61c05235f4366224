#pragma once
#include <string>

#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class Label;
class SceneObject;
}  // namespace hoshi::platform

namespace hoshi {

class ShakeScreen;
class SpriteParts;

// The controller of "EffectsGallery", where each presentation effect and helper can be tried
// from a button of its own. Every button calls one operation here; when the effect has run
// (or, for timed ones, ended) its button's lamp lights, the status line shows what happened
// and "EffectsGallery: <what>" is logged, so a person and a playthrough both see it.
//
// The objects it drives are found by name under `stage` (the display area) and `buttons`.
class EffectsGallery : public platform::Component {
public:
    platform::SceneObject* stage = nullptr;
    platform::SceneObject* buttons = nullptr;
    platform::Label* status = nullptr;

    static void Describe(platform::TypeBuilder<EffectsGallery>& t);

    void Trans();
    void FadeLoading();
    void FadeOutImage();
    void MiniLoad();
    void StepFade();
    void StepFadeSprite();
    void Texture();
    void Parts();
    void Scroll();
    void Shake();
    void AfterImage();
    void Burst();
    void TapBurst();
    void AutoLayer();
    void Popup();
    void Helpers();
    void Merge();

private:
    platform::SceneObject* OnStage(const std::string& name) const;
    void Light(const std::string& button, const std::string& what);
    platform::Routine LightAfter(platform::RoutineHandle wait, std::string button, std::string what);
    platform::Routine Trail();
    platform::Routine ShakeAndSettle(ShakeScreen* shake);
    platform::Routine Blink(SpriteParts* parts);
    platform::Routine Loading();
};

}  // namespace hoshi
