#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace hoshi::platform {

enum class CueKind { Music, Effect };

// One named sound: the file it plays, whether it is music or an effect, whether it loops,
// its mixing level (0–1) and the length of its clip in seconds.
struct Cue {
    std::string name;
    std::string file;  // full path of the sound file
    CueKind kind = CueKind::Effect;
    bool loop = false;
    float volume = 1;
    float length = 0;
};

// The game's sounds by name, read from a JSON object of cue name → {"file", "kind" ("music"
// or "effect"), "loop", "volume", "length"}. Files are named relative to the table's folder
// and must stay inside it.
class CueTable {
public:
    // Throws ContentError for a table that is missing, a folder, malformed, or not an object.
    // A cue that cannot be used (its file missing, a field wrong) is left out, with a logged
    // error naming the table, the cue ("/<cue name>") and the fault.
    static CueTable Load(const std::string& path);

    // Null for a name the table does not hold.
    const Cue* Find(std::string_view name) const;
    // Every cue, in name order.
    const std::vector<Cue>& Cues() const { return cues_; }
    // The folder the table was read from; sound packages sit beside it.
    const std::string& Folder() const { return folder_; }

private:
    std::vector<Cue> cues_;
    std::string folder_;
};

}  // namespace hoshi::platform
