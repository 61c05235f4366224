#pragma once
#include <string_view>

namespace hoshi {

// Sound for the stage gimmicks; without a sound toolkit (a test without one) they do nothing.
// Plays a cue from its start.
void PlayStageCue(std::string_view cue);
// Starts a stage's music at once.
void StartStageMusic(std::string_view music);

}  // namespace hoshi
