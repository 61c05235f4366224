#pragma once
#include <string>

namespace hoshi::XML {

// The XML loader's own log, silent unless switched on.
class XMLDebug {
public:
    static inline bool isenable = false;
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    static bool IsEnable() { return true; }
};

}  // namespace hoshi::XML
