/*
 * Finds a readable name for a type: the registry's name first, otherwise the demangled C++ name
 * cut after its last "::".
 */
#include "core/SingleInstance.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/reflect/TypeRegistry.h"

namespace hoshi {

std::string SingleInstanceTypeName(std::type_index type) {
    if (const auto* info = platform::TypeRegistry::Global().Find(type)) return info->name;
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer must release it with free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // For "hoshi::SoundManager" rfind gives 5, and erasing 7 characters leaves "SoundManager".
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

}  // namespace hoshi
