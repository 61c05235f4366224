#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>

namespace hoshi::platform {

// Reads one settings file: a JSON object at the top level.
class SettingsFile {
public:
    enum class Presence { Required, Optional };

    // A missing optional file reads as an empty object. Throws SettingsError naming the file
    // when it is missing (and required), unreadable, malformed (with line, column and byte
    // offset), or holds something other than an object.
    static nlohmann::json Read(const std::filesystem::path& file, Presence presence);
};

}  // namespace hoshi::platform
