/*
 * Resolves a JSON array of cue names against the cue table, gathering faults in the package's
 * `error` instead of throwing.
 */
#include "platform/audio/SoundPackage.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace hoshi::platform {

SoundPackage ReadSoundPackage(const std::string& path, const std::string& name, const CueTable& cues) {
    SoundPackage package;
    package.name = name;
    std::ifstream in(path);
    if (!in) {
        package.error = path + ": cannot open the sound package";
        return package;
    }
    // With exceptions off, malformed text yields a discarded value, which is not an array and so
    // fails the next test.
    const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
    if (!list.is_array()) {
        package.error = path + ": must be a JSON array of cue names";
        return package;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Cue* cue = list[i].is_string() ? cues.Find(list[i].get<std::string>()) : nullptr;
        // The package stores pointers into the table, so the table must outlive it.
        if (cue) {
            package.clips.push_back(cue);
            continue;
        }
        if (!package.error.empty()) package.error += "; ";
        package.error += path + " /" + std::to_string(i) + ": " + list[i].dump() + " is not a cue of the table";
    }
    return package;
}

}  // namespace hoshi::platform
