#include "core/Session.h"

#include "platform/log/Debug.h"

namespace hoshi {
namespace {

const char* HeldTypeName(std::size_t index) {
    static const char* names[] = {"an integer", "a float", "a boolean", "a string"};
    return names[index];
}

}  // namespace

std::map<std::string, Session::Value, std::less<>>& Session::Table() {
    static std::map<std::string, Value, std::less<>> d;
    return d;
}

void Session::Put(std::string_view key, Value value) { Table().insert_or_assign(std::string(key), std::move(value)); }

template <class T>
T Session::Read(std::string_view key) {
    const auto it = Table().find(key);
    if (it == Table().end()) return T{};
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    throw TypeError("Session: \"" + std::string(key) + "\" holds " + HeldTypeName(it->second.index()) + ", not " +
                    HeldTypeName(Value(T{}).index()));
}

void Session::SetInt(std::string_view key, int value) { Put(key, Masked{static_cast<unsigned>(value) + kOffset}); }

int Session::GetInt(std::string_view key) {
    const Masked masked = Read<Masked>(key);
    return Table().contains(key) ? static_cast<int>(masked.bits - kOffset) : 0;
}

int Session::GetInt(std::string_view key, int value) {
    if (!Table().contains(key)) SetInt(key, value);
    return GetInt(key);
}

float Session::GetFloat(std::string_view key, float value) {
    if (!Table().contains(key)) SetFloat(key, value);
    return GetFloat(key);
}

std::string Session::GetString(std::string_view key, std::string_view value) {
    if (!Table().contains(key)) SetString(key, value);
    return GetString(key);
}

bool Session::GetBoolean(std::string_view key, bool value) {
    if (!Table().contains(key)) SetBoolean(key, value);
    return GetBoolean(key);
}

void Session::Delete(std::string_view key) {
    if (const auto it = Table().find(key); it != Table().end()) Table().erase(it);
}

void Session::AllDelete() { Table().clear(); }

void Session::ShowTable() {
    std::string text = "ShowTable Session\n";
    for (const auto& [key, value] : Table()) {
        text += "\n" + key + " -> ";
        switch (value.index()) {
            case 0: text += std::to_string(static_cast<int>(std::get<Masked>(value).bits - kOffset)); break;
            case 1: text += std::to_string(std::get<float>(value)); break;
            case 2: text += std::get<bool>(value) ? "True" : "False"; break;
            default: text += std::get<std::string>(value);
        }
    }
    platform::Debug::Log(text);
}

}  // namespace hoshi
