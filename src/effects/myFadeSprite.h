#pragma once
#include "effects/AlphaStepFade.h"

namespace hoshi {

// The self-running alpha fade on the engine sprite of its object.
class myFadeSprite : public AlphaStepFade {
public:
    static void Describe(platform::TypeBuilder<myFadeSprite>& t) { t.base<AlphaStepFade>(); }

protected:
    platform::SpriteWidget* Picture() const override;
};

}  // namespace hoshi
