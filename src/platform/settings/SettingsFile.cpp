/*
 * Turns a file into a JSON object, or into a SettingsError that says which step failed: reading,
 * parsing or the check of the top-level type.
 */
#include "platform/settings/SettingsFile.h"

#include "platform/core/JsonText.h"
#include "platform/core/TextFile.h"
#include "platform/settings/SettingsError.h"

#include <string>

namespace hoshi::platform {

nlohmann::json SettingsFile::Read(const std::filesystem::path& file, Presence presence) {
    std::error_code error;
    if (presence == Presence::Optional && !std::filesystem::exists(file, error)) {
        return nlohmann::json::object();
    }
    std::string why;
    const std::optional<std::string> text = ReadTextFile(file, why);
    // A required file that is missing also fails here, with the reason ReadTextFile put in `why`.
    if (!text) throw SettingsError("settings file " + file.string() + " cannot be read: " + why);

    nlohmann::json root;
    try {
        root = ParseJsonText(*text);
    } catch (const JsonTextError& e) {
        throw SettingsError("settings file " + file.string() + " is malformed: parse error at line " +
                            std::to_string(e.line) + ", column " + std::to_string(e.column) + ": " + e.problem +
                            " (byte " + std::to_string(e.byte) + ")");
    }
    // A text such as [1] parses but is refused, because MergeInto would replace the whole settings
    // tree with a value that is not an object.
    if (!root.is_object()) {
        throw SettingsError("settings file " + file.string() + " must hold a JSON object at the top level, not " +
                            std::string(root.type_name()));
    }
    return root;
}

}  // namespace hoshi::platform
