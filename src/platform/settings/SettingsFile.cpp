#include "platform/settings/SettingsFile.h"

#include "platform/settings/SettingsError.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace hoshi::platform {
namespace {

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest already says
// "parse error at line L, column C: what went wrong".
std::string WithoutExceptionTag(const char* what) {
    std::string message = what;
    if (!message.empty() && message.front() == '[') {
        size_t end = message.find("] ");
        if (end != std::string::npos) message.erase(0, end + 2);
    }
    return message;
}

}  // namespace

nlohmann::json SettingsFile::Read(const std::filesystem::path& file, Presence presence) {
    std::error_code error;
    if (presence == Presence::Optional && !std::filesystem::exists(file, error)) {
        return nlohmann::json::object();
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw SettingsError("settings file " + file.string() + " cannot be read: " + std::strerror(errno));
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw SettingsError("settings file " + file.string() + " is malformed: " + WithoutExceptionTag(e.what()) +
                            " (byte " + std::to_string(e.byte) + ")");
    }
    if (!root.is_object()) {
        throw SettingsError("settings file " + file.string() + " must hold a JSON object at the top level, not " +
                            std::string(root.type_name()));
    }
    return root;
}

}  // namespace hoshi::platform
