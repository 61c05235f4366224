#pragma once
#include <vector>

#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class Sprite;
}

namespace hoshi {

// One alpha for a picture made of parts: every engine sprite in `sprites` (when the scene
// gives none, those of the object and everything below it, ordered by name, found when first
// enabled) takes the group alpha, keeping its own colour.
class SpriteParts : public platform::Component {
public:
    std::vector<platform::Sprite*> sprites;
    float alpha = 1;

    static void Describe(platform::TypeBuilder<SpriteParts>& t);

    void OnEnable() override;

    void SetAlpha(float value);
    // From clear to opaque (fadein) or back over `interval` seconds of scene time.
    platform::Routine LerpAlpha(bool fadein, float interval);
    platform::Routine FadeIn(float interval) { return LerpAlpha(true, interval); }
    platform::Routine FadeOut(float interval) { return LerpAlpha(false, interval); }

private:
    std::vector<platform::Ref<platform::Sprite>> parts_;
};

}  // namespace hoshi
