#pragma once
#include <cstddef>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "platform/scene/Component.h"

namespace hoshi::platform {

// `dynamic_cast<T*>(component)`, with the answer for each component type remembered: the
// frame asks every component of a scene whether it is a widget, a touch area or a drawn area
// many times a frame, and a cast that fails or crosses to an interface such as DrawnArea walks
// the type's bases comparing type names. A component type seen once is then a table look-up.
template <class T>
T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
        return component;
    } else {
        // Per component type: none when it is not a T, else where the T lies from the component
        // (fixed for a given complete type, so a cast once made is a pointer offset).
        thread_local std::unordered_map<const std::type_info*, std::optional<std::ptrdiff_t>> offsets;
        const std::type_info* type = &typeid(*component);
        auto found = offsets.find(type);
        if (found == offsets.end()) {
            T* cast = dynamic_cast<T*>(component);
            std::optional<std::ptrdiff_t> offset;
            if (cast) offset = reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component);
            found = offsets.emplace(type, offset).first;
        }
        if (!found->second) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + *found->second);
    }
}

template <class T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<const T>(const_cast<Component*>(component));
}

}  // namespace hoshi::platform
