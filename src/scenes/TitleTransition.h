#pragma once
#include "platform/reflect/EventSlot.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class Material;
}

namespace hoshi {

// A change between two title pictures through a material: the picture "TansitionIn_img"
// (spelled so in the scenes) is drawn through the material while its "_Alpha" runs from 0
// to 1.
class TitleTransition : public platform::Component {
public:
    platform::Material* _transitionIn = nullptr;
    platform::Material* _transitionOut = nullptr;
    platform::EventSlot OnTransition;  // after the "in" transition
    platform::EventSlot OnComplete;    // after the "out" transition

    static void Describe(platform::TypeBuilder<TitleTransition>& t);

    platform::Routine BeginTransition(float t);
    platform::Routine EndTransition(float t);
    // Puts `material` on "TansitionIn_img" and runs its "_Alpha" from 0 to 1 over `time`
    // seconds, a step a frame; 1 at the end (at once for a time of 0). A missing picture or
    // material is skipped with a log line.
    static platform::Routine Animate(platform::Material* material, float time);
};

}  // namespace hoshi
