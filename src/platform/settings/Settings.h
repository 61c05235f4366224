#pragma once
#include "platform/settings/SettingsError.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace hoshi::platform {

// The build's settings (server roots, app ids, ad unit ids, cipher key, font, ...), read by
// dotted key: "server.root" is the "root" member of the top-level "server" object.
//
// Load merges, later sources winning, objects merged member by member:
//   1. <assets>/settings.json   (required)
//   2. <assets>/secrets.json    (optional; every value in it is a secret)
//   3. the --settings file      (optional; an empty path means none)
//   4. environment variables HOSHI_SETTING_<KEY>: the key upper-cased, "." written as "__"
//      and any other character that is not a letter or digit as "_" (server.root is
//      HOSHI_SETTING_SERVER__ROOT). A variable for a key the files have takes that key's type
//      (an integer setting needs an integer text, a bool "true"/"false"/"1"/"0"); a variable for
//      a key no file has becomes a string setting, lower-cased key, with a warning in the log.
// Set() afterwards (the command line) wins over all of them.
//
// A secret's value is never printed: Dump() masks it, and no warning or error quotes a value.
// Safe to call from any thread.
class Settings {
public:
    static constexpr const char* kEnvironmentPrefix = "HOSHI_SETTING_";

    // Replaces the current settings. Throws SettingsError (and keeps the current ones) when a
    // file or variable cannot be used.
    static void Load(const std::filesystem::path& assets, const std::filesystem::path& extra = {});

    static bool Has(std::string_view key);
    // A missing key reads as the fallback; so does a value of another type, with a warning.
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static bool GetBool(std::string_view key, bool fallback = false);

    // Sets one value, creating the objects on its path. Throws SettingsError when a part of
    // the path already holds a non-object value.
    static void Set(std::string_view key, nlohmann::json value);

    // Marks a key (and everything under it) secret, for the rest of the process.
    static void MarkSecret(std::string_view key);
    static bool IsSecret(std::string_view key);

    // "key = value" lines, one per setting, sorted by key; secrets read "(secret)".
    static std::string Dump();

    // The environment variable that overrides `key`.
    static std::string EnvironmentName(std::string_view key);
};

}  // namespace hoshi::platform
