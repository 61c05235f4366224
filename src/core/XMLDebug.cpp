/*
 * Forwards messages to the platform log while isenable is true; the flag is read on each call, so
 * a change applies from the next message.
 */
#include "core/XMLDebug.h"

#include "platform/log/Debug.h"

namespace hoshi::XML {

void XMLDebug::Log(const std::string& message) {
    if (isenable) platform::Debug::Log(message);
}

void XMLDebug::LogWarning(const std::string& message) {
    if (isenable) platform::Debug::LogWarning(message);
}

void XMLDebug::LogError(const std::string& message) {
    if (isenable) platform::Debug::LogError(message);
}

}  // namespace hoshi::XML
