#pragma once
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class BoxCollider2D;
}

namespace hoshi {

class ImageFade;

// The full-screen fade of a scene: an image fade on obj, with a touch blocker that holds
// taps off while a fade runs.
class UI_Fade : public platform::Component {
public:
    platform::SceneObject* obj = nullptr;
    ImageFade* i_fade = nullptr;
    platform::BoxCollider2D* col2d = nullptr;

    static void Describe(platform::TypeBuilder<UI_Fade>& t);

    // Shows obj and takes its image fade and touch blocker.
    void Init();
    // Init(), then the fade colour's alpha (r, g, b kept).
    void Init(float alpha);
    // Blocker on, start colour to end colour over `time`, blocker off.
    platform::Routine FadeIn(float time);
    // Blocker on, end colour to start colour over `time`; the blocker stays on until the
    // next FadeIn.
    platform::Routine FadeOut(float time);
    // Opaque white at once.
    void FadeReset();

private:
    void SetBlocking(bool blocking);
};

}  // namespace hoshi
