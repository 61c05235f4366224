#pragma once
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Math.h"
#include "platform/reflect/ContentValue.h"
#include "platform/reflect/EventSlot.h"
#include "platform/reflect/LoadContext.h"

namespace hoshi::platform {

class Component;
class SceneObject;

namespace detail {

// Implemented in TypeRegistry.cpp; they need the registry.
void ReadRecord(std::type_index type, void* record, const ContentValue& v, LoadContext& ctx);
int ReadEnum(std::type_index type, const ContentValue& v, LoadContext& ctx);
void ReadObjectRef(SceneObject*& out, const ContentValue& v, LoadContext& ctx);
// `assign` receives the resolved component (null for a JSON null); `fits` says whether a
// component has the field's type.
void ReadComponentRef(const ContentValue& v, LoadContext& ctx, std::function<void(Component*)> assign,
                      std::function<bool(Component*)> fits);
void ReadEventSlot(EventSlot& out, const ContentValue& v, LoadContext& ctx);
float ReadNumber(const ContentValue& v, LoadContext& ctx);
int ReadInt(const ContentValue& v, LoadContext& ctx);

template <class T, class = void>
struct HasDescribe : std::false_type {};
template <class T>
struct HasDescribe<T, std::void_t<decltype(&T::Describe)>> : std::true_type {};

}  // namespace detail

// How a field of type T is read from content. Kinds: bool, int, float, string, Vec2, Vec3,
// Color, enums (by name or number), SceneObject*, component pointers, lists, records, event
// slots.
template <class T, class Enable = void>
struct FieldIO;

template <>
struct FieldIO<bool> {
    static void Read(bool& out, const ContentValue& v, LoadContext& ctx) {
        if (!v.is_boolean()) ctx.Fail("expected true or false");
        out = v.AsBool();
    }
};

template <>
struct FieldIO<int> {
    // A whole number that fits an int; 2.0 counts, 2.5 and 99999999999 do not.
    static void Read(int& out, const ContentValue& v, LoadContext& ctx) { out = detail::ReadInt(v, ctx); }
};

template <>
struct FieldIO<float> {
    static void Read(float& out, const ContentValue& v, LoadContext& ctx) { out = detail::ReadNumber(v, ctx); }
};

template <>
struct FieldIO<std::string> {
    static void Read(std::string& out, const ContentValue& v, LoadContext& ctx) {
        if (!v.is_string()) ctx.Fail("expected a string");
        out = v.Str();
    }
};

template <>
struct FieldIO<Vec2> {
    static void Read(Vec2& out, const ContentValue& v, LoadContext& ctx) {
        if (!v.is_array() || v.size() != 2) ctx.Fail("expected [x, y]");
        out = {detail::ReadNumber(v[0], ctx), detail::ReadNumber(v[1], ctx)};
    }
};

template <>
struct FieldIO<Vec3> {
    static void Read(Vec3& out, const ContentValue& v, LoadContext& ctx) {
        if (!v.is_array() || (v.size() != 2 && v.size() != 3)) ctx.Fail("expected [x, y] or [x, y, z]");
        out = {detail::ReadNumber(v[0], ctx), detail::ReadNumber(v[1], ctx),
               v.size() == 3 ? detail::ReadNumber(v[2], ctx) : 0.0f};
    }
};

template <>
struct FieldIO<Color> {
    // [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
    static void Read(Color& out, const ContentValue& v, LoadContext& ctx);
};

template <>
struct FieldIO<SceneObject*> {
    static void Read(SceneObject*& out, const ContentValue& v, LoadContext& ctx) { detail::ReadObjectRef(out, v, ctx); }
};

template <class C>
struct FieldIO<C*, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static void Read(C*& out, const ContentValue& v, LoadContext& ctx) {
        C** slot = &out;
        detail::ReadComponentRef(
            v, ctx, [slot](Component* c) { *slot = c ? dynamic_cast<C*>(c) : nullptr; },
            [](Component* c) { return dynamic_cast<C*>(c) != nullptr; });
    }
};

template <class E>
struct FieldIO<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(E& out, const ContentValue& v, LoadContext& ctx) {
        out = static_cast<E>(detail::ReadEnum(typeid(E), v, ctx));
    }
};

template <class T>
struct FieldIO<std::vector<T>> {
    static void Read(std::vector<T>& out, const ContentValue& v, LoadContext& ctx) {
        if (!v.is_array()) ctx.Fail("expected a list");
        // Sized first: reference fix-ups keep pointers into the elements.
        out.clear();
        out.resize(v.size());
        for (std::size_t i = 0; i < v.size(); ++i)
            WithPlace(ctx, std::to_string(i), [&] { FieldIO<T>::Read(out[i], v[i], ctx); });
    }
};

template <>
struct FieldIO<EventSlot> {
    static void Read(EventSlot& out, const ContentValue& v, LoadContext& ctx) { detail::ReadEventSlot(out, v, ctx); }
};

template <class R>
struct FieldIO<R, std::enable_if_t<std::is_class_v<R> && detail::HasDescribe<R>::value &&
                                   !std::is_base_of_v<Component, R>>> {
    static void Read(R& out, const ContentValue& v, LoadContext& ctx) { detail::ReadRecord(typeid(R), &out, v, ctx); }
};

}  // namespace hoshi::platform
