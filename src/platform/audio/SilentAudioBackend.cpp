/*
 * Answers each backend call by appending one line of text to `calls_`, so the calls can be read
 * back in order. Open returns an empty string, the same answer the SDL backend gives for success.
 */
#include "platform/audio/SilentAudioBackend.h"

#include <cstdio>

namespace hoshi::platform {
namespace {

// Two fixed decimals keep the lines comparable as text: 0.8 gives "0.80". A longer number is cut
// to fit the buffer.
std::string Level(float volume) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", volume);
    return text;
}

}  // namespace

std::string SilentAudioBackend::Open(int channel_count) {
    calls_.push_back("open " + std::to_string(channel_count));
    return "";
}

void SilentAudioBackend::Play(int channel, const Cue& clip, bool loop, float volume) {
    calls_.push_back("play " + std::to_string(channel) + " " + clip.name + " loop=" + (loop ? "1" : "0") +
                     " volume=" + Level(volume));
}

void SilentAudioBackend::SetVolume(int channel, float volume) {
    calls_.push_back("volume " + std::to_string(channel) + " " + Level(volume));
}

void SilentAudioBackend::Stop(int channel) { calls_.push_back("stop " + std::to_string(channel)); }
void SilentAudioBackend::Pause(int channel) { calls_.push_back("pause " + std::to_string(channel)); }
void SilentAudioBackend::Resume(int channel) { calls_.push_back("resume " + std::to_string(channel)); }

}  // namespace hoshi::platform
