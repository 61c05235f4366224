#pragma once
#include <string_view>

namespace hoshi {

// The frame's sound calls on the audio toolkit; they do nothing in a run without sound.
struct Cue {
    // The length of the clip it started in seconds (0 without sound or for an unknown cue).
    static float Play(std::string_view name);
    static void Stop(std::string_view name, float fade_seconds);
    static void StopMusic(float fade_seconds);
};

}  // namespace hoshi
