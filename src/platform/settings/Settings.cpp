/*
 * Keeps one JSON tree of settings for the process and answers typed reads by dotted key. Load
 * builds a new tree from the files, lays the environment over it and swaps it in, which discards
 * whatever Set stored before; Set changes single values in the current tree. The typed getters go
 * through Lookup, which copies a value out and checks its type. The tree and both sets of secret
 * keys share one mutex that is not recursive, and the helpers that take the tree or the state by
 * reference do no locking themselves.
 */
#include "platform/settings/Settings.h"

#include "platform/log/Debug.h"
#include "platform/settings/SettingsFile.h"

#include <unistd.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

extern char** environ;

namespace hoshi::platform {
namespace {

using json = nlohmann::json;
using KeySet = std::set<std::string, std::less<>>;

struct SettingsState {
    std::mutex mutex;
    json root = json::object();
    KeySet fileSecrets;    // the keys of secrets.json, replaced at each Load
    KeySet markedSecrets;  // from MarkSecret, kept for the process
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

// Gives at least one part, even for an empty key, and keeps empty parts: "a..b" splits into "a",
// "" and "b".
std::vector<std::string> SplitKey(std::string_view key) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t dot = key.find('.', start);
        parts.emplace_back(key.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

// Null when a part is missing or when a value on the way is not an object. The result points into
// the tree, so for the shared tree the lock must be held for as long as it is used.
const json* Find(const json& root, std::string_view key) {
    const json* node = &root;
    for (const std::string& part : SplitKey(key)) {
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
    }
    return node;
}

// The value at `key`, creating the objects on the way.
json& Slot(json& root, std::string_view key) {
    json* node = &root;
    std::string path;
    for (const std::string& part : SplitKey(key)) {
        if (node->is_null()) *node = json::object();
        if (!node->is_object()) {
            throw SettingsError("cannot set " + std::string(key) + ": " + path + " holds a " +
                                std::string(node->type_name()) + ", not an object");
        }
        path += path.empty() ? part : "." + part;
        // operator[] adds a null member for a missing part, and the next round turns that null
        // into an object. Only a value that was already there can therefore stop the walk, and it
        // does so before any member has been added.
        node = &(*node)[part];
    }
    return *node;
}

// Visits every value that is not an object, with its dotted key.
void ForEachLeaf(const json& node, const std::string& key,
                 const std::function<void(const std::string&, const json&)>& visit) {
    // An array counts as one leaf. An empty object has none, so it is not visited.
    if (!node.is_object()) {
        visit(key, node);
        return;
    }
    for (const auto& [name, child] : node.items()) ForEachLeaf(child, key.empty() ? name : key + "." + name, visit);
}

bool IsUnder(std::string_view key, std::string_view ancestor) {
    // With the ancestor "server", the keys "server" and "server.root" match but "servers" does
    // not, because its character at index 6 is not a dot.
    return key.starts_with(ancestor) && (key.size() == ancestor.size() || key[ancestor.size()] == '.');
}

bool IsSecretIn(const SettingsState& s, std::string_view key) {
    for (const KeySet* secrets : {&s.fileSecrets, &s.markedSecrets}) {
        for (const std::string& secret : *secrets) {
            if (IsUnder(key, secret)) return true;
        }
    }
    return false;
}

// The reverse of EnvironmentName for a key no file has: lower-cased, "__" read as ".".
std::string KeyFromEnvironment(std::string_view name) {
    std::string key;
    for (size_t i = 0; i < name.size(); ++i) {
        // Pairs are taken from the left: "SERVER__ROOT" gives "server.root", and "A___B" gives
        // "a._b".
        if (name[i] == '_' && i + 1 < name.size() && name[i + 1] == '_') {
            key += '.';
            ++i;
        } else {
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
        }
    }
    return key;
}

// Accepts a text only if from_chars consumes all of it, so "12x", " 12" and "+12" give nullopt, as
// does a number out of range.
template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The variable's text as a value of the type the files gave `key`.
json FromEnvironment(const std::string& name, const std::string& text, const json& current,
                     const std::string& key) {
    // The message names the variable, the key and the expected kind but leaves out the text, which
    // may be a secret.
    auto fail = [&](const char* expected) -> json {
        throw SettingsError("environment variable " + name + " must hold " + expected + ", as the setting " + key +
                            " does");
    };
    switch (current.type()) {
        case json::value_t::string: return text;
        case json::value_t::boolean:
            if (text == "true" || text == "1") return true;
            if (text == "false" || text == "0") return false;
            return fail("true, false, 1 or 0");
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
            if (auto value = ParseWhole<std::int64_t>(text)) return *value;
            return fail("an integer");
        case json::value_t::number_float:
            // from_chars also reads "inf" and "nan", which JSON cannot express, hence the test for
            // a finite value.
            if (auto value = ParseWhole<double>(text); value && std::isfinite(*value)) return *value;
            return fail("a number");
        default: {
            // Arrays and nulls end up here, as objects are not leaves. With exceptions turned off,
            // malformed text gives a discarded value, which is then reported as a SettingsError
            // like the other cases.
            json parsed = json::parse(text, nullptr, false);
            if (parsed.is_discarded() || parsed.type() != current.type()) return fail("JSON of the same kind");
            return parsed;
        }
    }
}

void ApplyEnvironment(json& root) {
    std::map<std::string, std::string, std::less<>> keyByVariable;
    // Variables are matched by encoding the known keys, since a name cannot be decoded reliably:
    // EnvironmentName drops case and punctuation. The key "ads.unitId" is found through
    // HOSHI_SETTING_ADS__UNITID, which would decode to "ads.unitid".
    ForEachLeaf(root, "", [&](const std::string& key, const json&) { keyByVariable[Settings::EnvironmentName(key)] = key; });

    const std::string_view prefix = Settings::kEnvironmentPrefix;
    for (char** entry = environ; entry && *entry; ++entry) {
        std::string_view variable = *entry;
        size_t equals = variable.find('=');
        // A name that is nothing but the prefix, as in "HOSHI_SETTING_=x", holds no key and is
        // skipped. The value starts after the first "=", so later ones stay part of it.
        if (!variable.starts_with(prefix) || equals == std::string_view::npos || equals == prefix.size()) continue;
        std::string name(variable.substr(0, equals));
        std::string text(variable.substr(equals + 1));
        if (auto known = keyByVariable.find(name); known != keyByVariable.end()) {
            json& slot = Slot(root, known->second);
            slot = FromEnvironment(name, text, slot, known->second);
            continue;
        }
        std::string key = KeyFromEnvironment(std::string_view(name).substr(prefix.size()));
        // Slot knows only the key, so its error is rethrown with the variable's name. If
        // server.root is a string, HOSHI_SETTING_SERVER__ROOT__X fails this way.
        try {
            Slot(root, key) = text;
        } catch (const SettingsError& e) {
            throw SettingsError("environment variable " + name + ": " + e.what());
        }
        Debug::LogWarning("Settings: environment variable " + name + " sets " + key +
                          ", which no settings file has; it reads as a string");
    }
}

// The value at `key` checked against the type a reader wants; nullopt with a warning when it
// has another type, nullopt without one when it is missing.
std::optional<json> Lookup(std::string_view key, bool (json::*wanted)() const, const char* wantedName) {
    std::optional<json> value;
    {
        // The value is copied under the lock because a Load or Set on another thread could replace
        // the node once it is released. The type check and the warning then work on the copy.
        std::lock_guard lock(State().mutex);
        if (const json* found = Find(State().root, key)) value = *found;
    }
    if (!value) return std::nullopt;
    if (((*value).*wanted)()) return value;
    Debug::LogWarning("Setting " + std::string(key) + " is " + std::string(value->type_name()) + ", not " +
                      wantedName + "; using the default");
    return std::nullopt;
}

// `overlay` laid over `base`: objects merge member by member, anything else replaces what was
// there, including an object over a value of another type (json::update throws on that one).
void MergeInto(json& base, const json& overlay) {
    if (!base.is_object() || !overlay.is_object()) {
        base = overlay;
        return;
    }
    // base[name] adds a null for a new member, and as null is not an object the overlay's value is
    // taken whole. {"a":{"y":3}} over {"a":{"x":1,"y":2}} gives {"a":{"x":1,"y":3}}.
    for (const auto& [name, value] : overlay.items()) MergeInto(base[name], value);
}

}  // namespace

std::string Settings::EnvironmentName(std::string_view key) {
    std::string name = kEnvironmentPrefix;
    for (char c : key) {
        if (c == '.') {
            // "ads.unit-id" becomes HOSHI_SETTING_ADS__UNIT_ID. The casts to unsigned char below
            // are needed because isalnum and toupper are undefined for negative character values.
            name += "__";
        } else if (std::isalnum(static_cast<unsigned char>(c))) {
            name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        } else {
            name += '_';
        }
    }
    return name;
}

void Settings::Load(const std::filesystem::path& assets, const std::filesystem::path& extra) {
    // The new state is built in locals, so a throw from any of these steps leaves the shared state
    // as it was.
    json root = SettingsFile::Read(assets / "settings.json", SettingsFile::Presence::Required);
    json secrets = SettingsFile::Read(assets / "secrets.json", SettingsFile::Presence::Optional);
    KeySet fileSecrets;
    // Secrecy belongs to the key, not the value: a key listed here stays secret even when the
    // extra file or a variable replaces its value.
    ForEachLeaf(secrets, "", [&](const std::string& key, const json&) { fileSecrets.insert(key); });
    MergeInto(root, secrets);
    if (!extra.empty()) MergeInto(root, SettingsFile::Read(extra, SettingsFile::Presence::Required));
    ApplyEnvironment(root);

    // The tree and its secret keys change under one lock, so Dump cannot pair a new tree with the
    // old keys.
    std::lock_guard lock(State().mutex);
    State().root = std::move(root);
    State().fileSecrets = std::move(fileSecrets);
}

bool Settings::Has(std::string_view key) {
    std::lock_guard lock(State().mutex);
    return Find(State().root, key) != nullptr;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    auto value = Lookup(key, &json::is_string, "a string");
    return value ? value->get<std::string>() : std::string(fallback);
}

int Settings::GetInt(std::string_view key, int fallback) {
    auto value = Lookup(key, &json::is_number_integer, "an integer");
    if (!value) return fallback;
    // The JSON parser stores non-negative integers as unsigned and negative ones as signed, so
    // both forms are range-checked. 3000000000 is above 2147483647, the largest 32-bit int, and
    // reads as the fallback.
    if (value->is_number_unsigned()) {
        auto number = value->get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(number);
    } else {
        auto number = value->get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
    }
    Debug::LogWarning("Setting " + std::string(key) + " does not fit an int; using the default");
    return fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) {
    // is_number accepts integers too, so a setting of 3 reads as 3.0. The reverse does not hold:
    // GetInt gives its fallback for 3.0.
    auto value = Lookup(key, &json::is_number, "a number");
    return value ? value->get<float>() : fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) {
    auto value = Lookup(key, &json::is_boolean, "a boolean");
    return value ? value->get<bool>() : fallback;
}

void Settings::Set(std::string_view key, nlohmann::json value) {
    std::lock_guard lock(State().mutex);
    Slot(State().root, key) = std::move(value);
}

void Settings::MarkSecret(std::string_view key) {
    std::lock_guard lock(State().mutex);
    State().markedSecrets.emplace(key);
}

bool Settings::IsSecret(std::string_view key) {
    std::lock_guard lock(State().mutex);
    return IsSecretIn(State(), key);
}

std::string Settings::Dump() {
    std::lock_guard lock(State().mutex);
    std::string text;
    ForEachLeaf(State().root, "", [&](const std::string& key, const json& value) {
        // IsSecretIn is called rather than IsSecret, which would lock the mutex already held here.
        text += key + " = " + (IsSecretIn(State(), key) ? "(secret)" : value.dump()) + "\n";
    });
    return text;
}

}  // namespace hoshi::platform
