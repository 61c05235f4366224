#pragma once

namespace hoshi {

// A master volume (0–1) and a mute switch, one for the effects and one for the music.
struct SoundVolume {
    float vol = 1.0f;
    bool mute = false;

    void Reset() {
        vol = 1.0f;
        mute = false;
    }
};

}  // namespace hoshi
