/*
 * Frames each message with asterisk lines: the logging methods hand DebugLog a callback that
 * writes the inner line at its own level.
 */
#include "ads/AdDebug.h"

#include "platform/log/Debug.h"

namespace hoshi::AdExtension {
namespace {

constexpr const char* kTop = "***********************Ad***********************";
constexpr const char* kBottom = "************************************************";

}  // namespace

void AdDebug::DebugLog(const std::function<void()>& callback) {
    platform::Debug::Log(kTop);
    // An empty std::function would throw when called; without a callback just the frame is
    // printed.
    if (callback) callback();
    platform::Debug::Log(kBottom);
}

void AdDebug::Log(const std::string& message) {
    if (isad) DebugLog([&] { platform::Debug::Log(message); });
}

void AdDebug::LogWarning(const std::string& message) {
    // Capturing by reference works because DebugLog runs the callback before it returns.
    DebugLog([&] { platform::Debug::LogWarning(message); });
}

void AdDebug::LogError(const std::string& message) {
    DebugLog([&] { platform::Debug::LogError(message); });
}

void AdDebug::LogException(const std::exception& e) { LogError(e.what()); }

// Decided by NDEBUG at build time, independently of isad.
bool AdDebug::IsEnable() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

}  // namespace hoshi::AdExtension
