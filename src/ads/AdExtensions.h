#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <source_location>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Math.h"

namespace hoshi::AdExtension {

enum class TextEncoding { Ascii, Utf16, Jis, EucJp, ShiftJis, Utf8 };

// Small tools of the ad layer.
class AdExtensions {
public:
    // The texts of all objects joined in order; a null pointer or an empty optional adds nothing.
    template <class... T>
    static std::string StringBuild(const T&... objects) {
        std::ostringstream out;
        (Append(out, objects), ...);
        return out.str();
    }

    // Through AdDebug::Log: "<file>:<value>(<line>)" of the caller.
    static void MethodCall(std::string_view value = {}, std::source_location where = std::source_location::current());

    static bool HasFlag(std::int64_t value, std::int64_t flag) { return (value & flag) != 0; }
    template <class E>
        requires std::is_enum_v<E>
    static bool HasFlag(E value, E flag) {
        return HasFlag(static_cast<std::int64_t>(value), static_cast<std::int64_t>(flag));
    }

    // "#RRGGBB", each component floor(c × 255); alpha is ignored.
    static std::string ColorToUInt(platform::Color color);
    // Red from bits 16–23, green 8–15, blue 0–7; alpha 1.
    static platform::Color ColorCodeToColor(std::uint32_t code);

    static bool MultipleContains(std::string_view text, const std::vector<std::string>& strs);

    // Runs `action`; a failure inside it comes out as AdException "Ad Exception" carrying it.
    // `finallyaction` runs afterwards in every case.
    static void ExceptionCheck(const std::function<void()>& action, const std::function<void()>& finallyaction = {});

    // Each word's first letter upper case, the rest lower case (ASCII letters; others stay).
    static std::string ToTitleCase(std::string_view text);

    // The encoding of Japanese text, or none for binary data or an undecided score. Every
    // look-ahead stays inside the bytes.
    static std::optional<TextEncoding> GetCode(std::span<const std::uint8_t> bytes);

private:
    static void Append(std::ostringstream& out, const char* text) {
        if (text) out << text;
    }
    template <class T>
    static void Append(std::ostringstream& out, const T* object) {
        if (object) out << *object;
    }
    template <class T>
    static void Append(std::ostringstream& out, const std::optional<T>& object) {
        if (object) out << *object;
    }
    template <class T>
    static void Append(std::ostringstream& out, const T& object) {
        out << object;
    }
};

}  // namespace hoshi::AdExtension
