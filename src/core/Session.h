#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace hoshi {

// Values that live until the app ends: a process-wide table by string key. Integers are held
// offset by a fixed constant (wrapping), so plain values do not sit in memory as they are.
// A typed read of an entry of another type throws TypeError; a missing key reads as the
// type's empty value (0, 0.0, false, "").
class Session {
public:
    class TypeError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value) { Put(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }
    static void SetBoolean(std::string_view key, bool value) { Put(key, value); }

    static int GetInt(std::string_view key);
    static float GetFloat(std::string_view key) { return Read<float>(key); }
    static std::string GetString(std::string_view key) { return Read<std::string>(key); }
    static bool GetBoolean(std::string_view key) { return Read<bool>(key); }
    // A missing key first gets `value`; then the entry is returned.
    static int GetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view value);
    static bool GetBoolean(std::string_view key, bool value);

    static void Delete(std::string_view key);
    static void AllDelete();
    // One log text: "ShowTable Session\n", then "\n" + key + " -> " + value for each entry.
    static void ShowTable();

private:
    // The integer box: stored = value + kOffset, modulo 2^32.
    struct Masked {
        unsigned bits;
    };
    using Value = std::variant<Masked, float, bool, std::string>;
    static constexpr unsigned kOffset = 0x5f3759dfu;

    static std::map<std::string, Value, std::less<>>& Table();
    static void Put(std::string_view key, Value value);
    template <class T>
    static T Read(std::string_view key);
};

}  // namespace hoshi
