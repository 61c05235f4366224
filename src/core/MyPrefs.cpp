/*
 * Holds typed preferences in a sorted map and exchanges them with the text-only preference store.
 * Each access goes through Loaded, which fills the map once from the key index and the stored
 * texts. Writes change only the map and set a flag, and Flush turns the entries back into text and
 * rebuilds the index. DeleteKey and DeleteAll change the store directly as well. All state sits in
 * one static State without a lock, so access from several threads needs outside ordering.
 */
#include "core/MyPrefs.h"

#include <charconv>
#include <vector>

#include "core/PrefKeys.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PrefStore.h"

namespace hoshi {
namespace {

using platform::Debug;
using platform::PrefStore;

struct State {
    bool loaded = false;
    // Set when the map holds writes that the store may not have yet; Flush clears it.
    bool hashTableChanged = false;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, MyPrefs::Value, std::less<>> cache;
};

State& Shared() {
    static State state;
    return state;
}

// The case numbers are positions in the Value variant. Reordering its types means changing this
// switch, TypeName and Text together, or entries are stored under the wrong suffix.
const char* Suffix(const MyPrefs::Value& value) {
    switch (value.index()) {
        case 0: return MyPrefs::Integer;
        case 1: return MyPrefs::Float;
        case 2: return MyPrefs::Boolean;
        default: return MyPrefs::String;
    }
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "12" reads as 12, while "12x" and an empty text give
    // nothing.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// One index item read back, or nothing (with the reason logged).
std::optional<MyPrefs::Value> ReadItem(std::string_view item, std::string& key) {
    if (item.size() < 2) {
        Debug::LogWarning("MyPrefs: KeysInfo item \"" + std::string(item) + "\" has no type suffix; skipped");
        return std::nullopt;
    }
    // "score_i" splits into the key "score" and the suffix "_i". Only the last two characters
    // count, so a key may itself contain underscores.
    key = std::string(item.substr(0, item.size() - 2));
    const std::string_view suffix = item.substr(item.size() - 2);
    auto& prefs = PrefStore::Default();
    if (suffix == MyPrefs::Integer || suffix == MyPrefs::Float) {
        // An indexed key with no stored text reads as zero and is not reported as a bad value.
        const std::string text = prefs.GetString(key, suffix == MyPrefs::Integer ? "0" : "0.0");
        std::optional<MyPrefs::Value> value;
        if (suffix == MyPrefs::Integer) {
            if (auto v = Parse<int>(text)) value = *v;
        } else if (auto v = Parse<float>(text)) {
            value = *v;
        }
        if (!value)
            Debug::LogWarning("MyPrefs: the value of \"" + key + "\" is not a " +
                              (suffix == MyPrefs::Integer ? "whole number" : "number") + "; skipped");
        return value;
    }
    // Text other than exactly "True" reads as false, without a log line.
    if (suffix == MyPrefs::Boolean) return MyPrefs::Value(prefs.GetString(key, "False") == "True");
    if (suffix == MyPrefs::String) return MyPrefs::Value(prefs.GetString(key, ""));
    Debug::LogWarning("MyPrefs: KeysInfo item \"" + std::string(item) + "\" has an unknown type suffix; skipped");
    return std::nullopt;
}

void Load(State& state) {
    // Set before the index is read, so an empty index also counts as loaded and is not asked for
    // again at each access.
    state.loaded = true;
    state.hashTableChanged = false;
    state.cache.clear();
    const std::string index = PrefStore::Default().GetString(PrefKeys::KeysInfo, "");
    if (index.empty()) return;
    std::size_t start = 0;
    // For "a_i,b_s", of length 7, the commas are taken at 3 and then at 7, the end. That makes
    // start 8 and ends the loop. The "<=" means a trailing comma yields one last empty item, which
    // ReadItem logs and skips.
    while (start <= index.size()) {
        const std::size_t comma = std::min(index.find(',', start), index.size());
        std::string key;
        if (auto value = ReadItem(std::string_view(index).substr(start, comma - start), key)) {
            if (!state.cache.emplace(key, std::move(*value)).second)
                Debug::LogWarning("MyPrefs: \"" + key + "\" is listed twice in KeysInfo; the first is kept");
        }
        start = comma + 1;
    }
}

State& Loaded() {
    State& state = Shared();
    if (!state.loaded) Load(state);
    return state;
}

const char* TypeName(std::size_t index) {
    static const char* names[] = {"an integer", "a float", "a boolean", "a string"};
    return names[index];
}

}  // namespace

std::map<std::string, MyPrefs::Value, std::less<>>& MyPrefs::Cache() { return Loaded().cache; }

bool MyPrefs::HasKey(std::string_view key) { return Cache().contains(key); }

void MyPrefs::Set(std::string_view key, Value value) {
    if (key.find(',') != std::string_view::npos) {
        Debug::LogError("MyPrefs: the key \"" + std::string(key) + "\" holds \",\", the index's separator; not stored");
        return;
    }
    State& state = Loaded();
    // Replaces the type along with the value: SetInt on an entry that held a string turns it into
    // an integer.
    state.cache.insert_or_assign(std::string(key), std::move(value));
    state.hashTableChanged = true;
}

template <class T>
T MyPrefs::GetOr(std::string_view key, T fallback, bool insert) {
    auto& cache = Cache();
    const auto it = cache.find(key);
    if (it == cache.end()) {
        // Set may refuse the key because of a comma; the caller still gets the fallback.
        if (insert) Set(key, fallback);
        return fallback;
    }
    // No conversion takes place between types: reading an integer entry as a float throws, even
    // though the value would fit.
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    throw TypeError("MyPrefs: \"" + std::string(key) + "\" holds " + TypeName(it->second.index()) + ", not " +
                    TypeName(Value(T{}).index()));
}

// The template's body is in this file while the header's inline getters call it, so each type they
// use needs its own instantiation here.
template int MyPrefs::GetOr<int>(std::string_view, int, bool);
template float MyPrefs::GetOr<float>(std::string_view, float, bool);
template bool MyPrefs::GetOr<bool>(std::string_view, bool, bool);
template std::string MyPrefs::GetOr<std::string>(std::string_view, std::string, bool);

std::optional<std::string> MyPrefs::GetString(std::string_view key) {
    auto& cache = Cache();
    const auto it = cache.find(key);
    if (it == cache.end()) return std::nullopt;
    if (const auto* value = std::get_if<std::string>(&it->second)) return *value;
    throw TypeError("MyPrefs: \"" + std::string(key) + "\" holds " + TypeName(it->second.index()) + ", not a string");
}

void MyPrefs::DeleteKey(std::string_view key) {
    // Erased before Index is called below, because the index is built from the cache.
    Cache().erase(std::string(key));
    auto& prefs = PrefStore::Default();
    prefs.DeleteKey(key);
    prefs.SetString(PrefKeys::KeysInfo, Index());
}

void MyPrefs::DeleteAll() {
    Debug::LogWarning("MyPrefs: DeleteAll erases every preference");
    Cache().clear();
    PrefStore::Default().DeleteAll();
}

std::string MyPrefs::Text(const Value& value) {
    switch (value.index()) {
        case 0: return std::to_string(std::get<int>(value));
        case 1: {
            char buffer[32];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value));
            // to_chars writes no terminator, so the length comes from the end pointer it returns.
            return std::string(buffer, result.ptr);
        }
        case 2: return std::get<bool>(value) ? "True" : "False";
        default: return std::get<std::string>(value);
    }
}

std::string MyPrefs::Index() {
    // Entries "hp" = 3 and "name" = "x" give "hp_i,name_s", in key order.
    std::string index;
    for (const auto& [key, value] : Cache()) {
        if (!index.empty()) index += ',';
        index += key + Suffix(value);
    }
    return index;
}

void MyPrefs::Flush() {
    State& state = Loaded();
    auto& prefs = PrefStore::Default();
    if (state.hashTableChanged) {
        // Writes every entry, not just the changed ones, since the flag covers the map as a whole.
        for (const auto& [key, value] : state.cache) prefs.SetString(key, Text(value));
        prefs.SetString(PrefKeys::KeysInfo, Index());
        state.hashTableChanged = false;
    }
    // Outside the check because DeleteKey and DeleteAll change the store without setting the flag.
    prefs.Save();
}

void MyPrefs::ShowTable() {
    for (const auto& [key, value] : Cache()) Debug::Log(key + " -> " + Text(value));
}

// Writes not yet flushed are lost, so call Flush first to keep them.
void MyPrefs::Unload() { Shared() = State{}; }

}  // namespace hoshi
