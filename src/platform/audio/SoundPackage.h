#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/CueTable.h"

namespace hoshi::platform {

// A sound package: a named set of clips the game's sound manager registers together. On disk
// it is `<name>.json` beside the cue table, a JSON array of cue names, e.g.
// `["bgm_main", "bgm_title"]`.
struct SoundPackage {
    std::string name;
    std::vector<const Cue*> clips;  // in package order
    std::string error;              // "" when the package was read
    // True once every clip is ready to play (Audio::LoadPackage sets it); frame thread only.
    std::function<bool()> ready = [] { return true; };
};

// Reads the package file. A missing or malformed file, or a name the table lacks, is reported
// in `error` (with the file and the name); the clips that could be found are kept.
SoundPackage ReadSoundPackage(const std::string& path, const std::string& name, const CueTable& cues);

}  // namespace hoshi::platform
