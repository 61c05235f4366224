/*
 * Turns member pointers into type-erased readers and callers that can be looked up by name. A
 * type's Describe calls the builder, which appends a closure to the TypeInfo for each field or
 * operation. Field closures pass content to FieldIO, while operation closures unpack an OpArg
 * through ArgTraits and hand a non-void result to Finish. The argument kind stored beside each
 * operation tells callers which OpArg member must be filled before the call.
 */
#pragma once
#include <string>
#include <type_traits>

#include "platform/reflect/FieldIO.h"
#include "platform/routine/Routine.h"

namespace hoshi::platform {

struct TypeInfo;

namespace detail {

// Left undefined on purpose of the lookup: an operation whose parameter type has no specialisation
// below fails to compile instead of failing at load.
template <class A>
struct ArgTraits;
template <>
struct ArgTraits<bool> {
    static constexpr ArgKind kind = ArgKind::Bool;
    static bool Get(const OpArg& a) { return a.b; }
};
template <>
struct ArgTraits<int> {
    static constexpr ArgKind kind = ArgKind::Int;
    static int Get(const OpArg& a) { return a.i; }
};
template <>
struct ArgTraits<float> {
    static constexpr ArgKind kind = ArgKind::Float;
    static float Get(const OpArg& a) { return a.f; }
};
template <>
struct ArgTraits<std::string> {
    static constexpr ArgKind kind = ArgKind::String;
    // Refers into the OpArg itself, so the text is valid only as long as that argument lives.
    static const std::string& Get(const OpArg& a) { return a.s; }
};
template <>
struct ArgTraits<SceneObject*> {
    static constexpr ArgKind kind = ArgKind::Object;
    static SceneObject* Get(const OpArg& a) { return a.object.Get(); }
};

// Starts a routine returned by an operation on the component that owns the operation.
void StartOpRoutine(Component& target, Routine routine);

template <class R>
void Finish(Component& target, R&& result) {
    // A Routine is moved to the component to run; a result of another type is dropped.
    if constexpr (std::is_same_v<std::decay_t<R>, Routine>) StartOpRoutine(target, std::forward<R>(result));
}

}  // namespace detail

// Describes one type to the registry: its base, its fields and its operations.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class B>
    void base() {
        static_assert(std::is_base_of_v<B, T>);
        // Only the type id is kept and it is looked up on use, so the base may be registered after
        // T. A second call replaces the first.
        info_.base = typeid(B);
    }

    template <class F>
    void field(const std::string& name, F T::*member) {
        info_.fields.push_back(FieldInfo{name, [member](void* instance, const ContentValue& v, LoadContext& ctx) {
                                             FieldIO<F>::Read(Self(instance)->*member, v, ctx);
                                         }});
    }

    // Operations with no argument, or one of bool, int, float, string (by value or const
    // reference) or SceneObject*. An operation returning a Routine is started on the component.
    template <class R>
    void op(const std::string& name, R (T::*fn)()) {
        static_assert(std::is_base_of_v<Component, T>, "operations belong to components");
        info_.ops.push_back(OpInfo{name, ArgKind::None, [fn](Component& c, const OpArg&) {
                                       T& t = static_cast<T&>(c);
                                       // A void call cannot be passed on as an argument, so it
                                       // needs a branch of its own.
                                       if constexpr (std::is_void_v<R>)
                                           (t.*fn)();
                                       else
                                           detail::Finish(c, (t.*fn)());
                                   }});
    }
    template <class R, class A>
    void op(const std::string& name, R (T::*fn)(A)) {
        static_assert(std::is_base_of_v<Component, T>, "operations belong to components");
        using Plain = std::remove_cvref_t<A>;
        // Plain strips const and reference, so `const std::string&` and `std::string` share one
        // ArgTraits. Get does not check the kind, so the caller must match it first, as
        // TypeRegistry::Invoke does.
        info_.ops.push_back(OpInfo{name, detail::ArgTraits<Plain>::kind, [fn](Component& c, const OpArg& a) {
                                       T& t = static_cast<T&>(c);
                                       if constexpr (std::is_void_v<R>)
                                           (t.*fn)(detail::ArgTraits<Plain>::Get(a));
                                       else
                                           detail::Finish(c, (t.*fn)(detail::ArgTraits<Plain>::Get(a)));
                                   }});
    }

private:
    static T* Self(void* instance) {
        // For components the void* was made from a Component*, so it must go back through that
        // type: the Component part may sit at an offset within T, and only the second cast adjusts
        // for it.
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(static_cast<Component*>(instance));
        else
            return static_cast<T*>(instance);
    }

    TypeInfo& info_;
};

}  // namespace hoshi::platform
