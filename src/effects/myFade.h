#pragma once
#include "effects/AlphaStepFade.h"

namespace hoshi {

// The self-running alpha fade on the toolkit sprite of its object (the interface's image).
class myFade : public AlphaStepFade {
public:
    static void Describe(platform::TypeBuilder<myFade>& t) { t.base<AlphaStepFade>(); }

protected:
    platform::SpriteWidget* Picture() const override;
};

}  // namespace hoshi
