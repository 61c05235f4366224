#pragma once
#include <functional>
#include <string>

namespace hoshi::AdExtension {

// The ad modules' log: every line inside a frame of asterisks. Plain lines only while `isad`
// is on; warnings and errors always.
class AdDebug {
public:
    static inline bool isad = false;

    static void DebugLog(const std::function<void()>& callback);
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    static void LogException(const std::exception& e);
    static bool IsEnable();
};

}  // namespace hoshi::AdExtension
