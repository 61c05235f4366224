#pragma once

namespace hoshi::platform {

// A part of the engine layer that takes its turn at fixed points of the frame (the HTTP
// poll, input, tweens, audio, rendering). Every hook is optional.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void PollNetwork() {}              // step 3
    virtual void ProcessInput() {}             // step 4
    virtual void AdvanceLate(float /*dt*/) {}  // step 7, after the components' LateUpdate
    virtual void Render() {}                   // step 8
};

}  // namespace hoshi::platform
