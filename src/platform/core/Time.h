#pragma once

namespace hoshi::platform {

// The frame clock, advanced once at the start of every frame by the engine. Scene time
// (`time`) is what routines wait on.
struct Time {
    static inline float deltaTime = 0;
    static inline float time = 0;
    static inline float timeSinceLevelLoad = 0;
    static inline float realtimeSinceStartup = 0;
    static inline int frameCount = 0;

    static void Reset() {
        deltaTime = time = timeSinceLevelLoad = realtimeSinceStartup = 0;
        frameCount = 0;
    }
};

}  // namespace hoshi::platform
