#pragma once
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace hoshi {

// A typed in-memory cache over the preference store, written back by Flush. It keeps an index
// of its keys with their types under "KeysInfo": "key_i" for an integer, "_f" float, "_b"
// boolean, "_s" string, separated by ","; each value is stored as text under its own key
// (booleans "True"/"False", floats in their shortest round-trip form).
//
// The cache is loaded from the default store at first use. Index items that cannot be read
// (an unknown suffix, a value that does not convert, a key listed twice) are skipped with a
// log line, so one bad item never makes the rest unusable. Keys may not contain "," (the
// index's separator): such a write is refused with a log line.
class MyPrefs {
public:
    using Value = std::variant<int, float, bool, std::string>;

    // A typed read of an entry of another type.
    class TypeError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr const char* Integer = "_i";
    static constexpr const char* Float = "_f";
    static constexpr const char* Boolean = "_b";
    static constexpr const char* String = "_s";

    static bool HasKey(std::string_view key);

    static void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    static void SetInt(std::string_view key, int value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, value); }
    static void SetBoolean(std::string_view key, bool value) { Set(key, value); }

    // Without a default: the entry, or nothing / 0 / 0.0 / false, inserting nothing.
    static std::optional<std::string> GetString(std::string_view key);
    static int GetInt(std::string_view key) { return GetOr<int>(key, 0, false); }
    static float GetFloat(std::string_view key) { return GetOr<float>(key, 0.0f, false); }
    static bool GetBoolean(std::string_view key) { return GetOr<bool>(key, false, false); }
    // With a default: a missing entry is inserted with it (and the cache marked changed).
    static std::string GetString(std::string_view key, std::string_view fallback) {
        return GetOr<std::string>(key, std::string(fallback), true);
    }
    static int GetInt(std::string_view key, int fallback) { return GetOr<int>(key, fallback, true); }
    static float GetFloat(std::string_view key, float fallback) { return GetOr<float>(key, fallback, true); }
    static bool GetBoolean(std::string_view key, bool fallback) { return GetOr<bool>(key, fallback, true); }

    // Removes the entry from the cache and the key from the store, and drops it from the
    // stored index at once, so the index never lists a key that is gone.
    static void DeleteKey(std::string_view key);
    // Logs a warning, empties the cache and erases the whole store.
    static void DeleteAll();
    // Writes the cache and its index back when it changed during this run; always asks the
    // store to save.
    static void Flush();
    // One log line per entry: key -> value.
    static void ShowTable();

    // Forgets the cache; the next use loads it again from the default store (for a new store).
    static void Unload();

private:
    static void Set(std::string_view key, Value value);
    template <class T>
    static T GetOr(std::string_view key, T fallback, bool insert);
    static std::map<std::string, Value, std::less<>>& Cache();
    static std::string Text(const Value& value);
    static std::string Index();
};

}  // namespace hoshi
