/*
 * Turns a JSON cue table into a name-sorted vector of cues and looks names up in it. Load reads
 * and parses the text, then passes each entry to ReadCue, which takes its values through Field and
 * its sound path through CueFile. The helpers report a fault by throwing ContentError: one about
 * the whole table leaves Load, while one about a single entry is caught in the loop there. Find
 * relies on the order in which Load fills the vector.
 */
#include "platform/audio/CueTable.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/core/JsonText.h"
#include "platform/core/TextFile.h"
#include "platform/log/Debug.h"
#include "platform/reflect/ContentError.h"

namespace hoshi::platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// An error in the entry of one cue.
ContentError Problem(const std::string& path, const std::string& name, std::string what) {
    return ContentError(path, "/" + name, "", std::move(what));
}

// ReadCue refuses a key that is not listed here, so a new field must be added to this list as well
// as read.
constexpr const char* kFields[] = {"file", "kind", "loop", "volume", "length"};

// number_float stands for a number of any sort: `"volume": 1` parses as an integer, which a plain
// type comparison would refuse. The result refers into `entry` and lives no longer than it.
const json& Field(const json& entry, const char* key, json::value_t type, const std::string& path,
                  const std::string& name) {
    auto it = entry.find(key);
    if (it == entry.end()) throw Problem(path, name, std::string("missing field \"") + key + "\"");
    bool ok = type == json::value_t::number_float ? it->is_number() : it->type() == type;
    if (!ok) {
        const char* wanted = type == json::value_t::string    ? "a string"
                             : type == json::value_t::boolean ? "true or false"
                                                              : "a number";
        throw Problem(path, name, std::string("field \"") + key + "\" must be " + wanted);
    }
    return *it;
}

// The file named by a cue, checked to lie inside the table's folder and to exist.
std::string CueFile(const json& entry, const fs::path& folder, const std::string& path, const std::string& name) {
    std::string file = Field(entry, "file", json::value_t::string, path, name).get<std::string>();
    // Normalising first exposes a path that climbs out: "a/../../b.ogg" becomes "../b.ogg" and is
    // refused by its first part, while "a/../b.ogg" becomes "b.ogg" and passes. The empty name is
    // tested before `begin()` is dereferenced, as an empty path has no first part.
    fs::path relative = fs::path(file).lexically_normal();
    if (file.empty() || relative.is_absolute() || *relative.begin() == "..")
        throw Problem(path, name, "file \"" + file + "\" must be a path inside " + folder.string());
    fs::path full = folder / relative;
    // With an error code the check answers false when the lookup itself fails. The throwing
    // overload would raise a filesystem_error, which Load's per-cue catch does not take, so one
    // bad file would end the whole load.
    std::error_code ec;
    if (!fs::is_regular_file(full, ec))
        throw Problem(path, name, "file \"" + file + "\" not found (looked for " + full.string() + ")");
    return full.string();
}

Cue ReadCue(const std::string& name, const json& entry, const fs::path& folder, const std::string& path) {
    if (!entry.is_object()) throw Problem(path, name, "entry must be an object");
    for (const auto& [key, value] : entry.items()) {
        if (std::find(std::begin(kFields), std::end(kFields), key) == std::end(kFields))
            throw Problem(path, name, "unknown field \"" + key + "\"");
    }
    Cue cue;
    cue.name = name;
    cue.file = CueFile(entry, folder, path, name);
    std::string kind = Field(entry, "kind", json::value_t::string, path, name).get<std::string>();
    if (kind != "music" && kind != "effect")
        throw Problem(path, name, "kind \"" + kind + "\" must be \"music\" or \"effect\"");
    cue.kind = kind == "music" ? CueKind::Music : CueKind::Effect;
    cue.loop = Field(entry, "loop", json::value_t::boolean, path, name).get<bool>();
    cue.volume = Field(entry, "volume", json::value_t::number_float, path, name).get<float>();
    if (!(cue.volume >= 0 && cue.volume <= 1)) throw Problem(path, name, "volume must be between 0 and 1");
    cue.length = Field(entry, "length", json::value_t::number_float, path, name).get<float>();
    // The test comes after the narrowing to float, so a length such as 1e-50, which becomes 0, is
    // refused too.
    if (!(cue.length > 0)) throw Problem(path, name, "length must be a positive number of seconds");
    return cue;
}

}  // namespace

CueTable CueTable::Load(const std::string& path) {
    std::string why;
    const std::optional<std::string> text = ReadTextFile(path, why);
    if (!text) throw ContentError(path, "", "", "cannot open the cue table: " + why);
    json root;
    try {
        root = ParseJsonText(*text);
    } catch (const JsonTextError& e) {
        throw ContentError(path, "", "", std::string("not valid JSON (") + e.what() + ")");
    }
    if (!root.is_object()) throw ContentError(path, "", "", "must be an object of cue name to cue");

    // For a bare file name the parent is empty, and cue files are then looked up relative to the
    // working directory.
    fs::path folder = fs::path(path).parent_path();
    CueTable table;
    table.folder_ = folder.string();
    // One broken cue costs that sound only; the others still play.
    for (const auto& [name, entry] : root.items()) {
        try {
            table.cues_.push_back(ReadCue(name, entry, folder, path));
        } catch (const ContentError& e) {
            Debug::LogError(std::string(e.what()) + "; the cue \"" + name + "\" is skipped");
        }
    }
    // nlohmann's object keeps its keys sorted, so the list is in name order already.
    return table;
}

// lower_bound gives the first cue whose name is not below the one sought, so equality still has to
// be checked: in a table of "get" and "jump", "hit" lands on "jump" and yields null. The pointer
// leads into the table's own vector and must not outlive it.
const Cue* CueTable::Find(std::string_view name) const {
    auto it = std::lower_bound(cues_.begin(), cues_.end(), name,
                               [](const Cue& cue, std::string_view n) { return cue.name < n; });
    return it != cues_.end() && it->name == name ? &*it : nullptr;
}

}  // namespace hoshi::platform
