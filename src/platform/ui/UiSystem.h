#pragma once
#include "platform/frame/FrameSystem.h"

namespace hoshi::platform {

// The toolkit's turn in step 7 of the frame, after the components' LateUpdate: every enabled
// tween advances, then every enabled animator, each in the order it was enabled; then the
// anchored widgets take their places (so a tweened parent carries its anchored children in
// the same frame). Add it to the engine once.
class UiSystem : public FrameSystem {
public:
    void AdvanceLate(float dt) override;
};

}  // namespace hoshi::platform
