#pragma once
#include <string>
#include <string_view>

#include "core/KelDataUtility.h"

namespace hoshi::Act {

// Typed reads of the switch data. Without a default a missing key reads as the type's empty
// value; with one, the default stands in for a key no entry has.
class KelData {
public:
    static bool HasKey(std::string_view key) { return Data().HasKey(key); }
    template <class T>
    static T Get(std::string_view key) {
        return Data().Convert<T>(key);
    }
    template <class T>
    static T Get(std::string_view key, T defaultvalue) {
        return HasKey(key) ? Get<T>(key) : defaultvalue;
    }
    static bool GetBool(std::string_view key) { return Get<bool>(key); }
    static bool GetBool(std::string_view key, bool defaultvalue) { return Get<bool>(key, defaultvalue); }
    static int GetInt(std::string_view key) { return Get<int>(key); }
    static int GetInt(std::string_view key, int defaultvalue) { return Get<int>(key, defaultvalue); }
    static float GetFloat(std::string_view key) { return Get<float>(key); }
    static float GetFloat(std::string_view key, float defaultvalue) { return Get<float>(key, defaultvalue); }
    static std::string GetString(std::string_view key) { return Get<std::string>(key); }
    static std::string GetString(std::string_view key, std::string defaultvalue) {
        return Get<std::string>(key, std::move(defaultvalue));
    }

private:
    static KelDataAsset& Data() { return Kel::KelDataUtility::LoadAsset(); }
};

}  // namespace hoshi::Act
