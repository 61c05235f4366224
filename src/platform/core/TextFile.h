#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace hoshi::platform {

// Reads a whole file into memory. Nullopt, with `why` set ("not found", "is a folder, not a
// file", the system's reason), when it cannot be had.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string& why);

}  // namespace hoshi::platform
