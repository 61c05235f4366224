#pragma once
#include <string_view>

namespace hoshi {

// Plays a sound cue for a stage gimmick; without a sound toolkit (a test without one) it does
// nothing.
void PlayStageCue(std::string_view cue);

}  // namespace hoshi
