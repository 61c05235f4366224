#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/reflect/ContentValue.h"
#include "platform/reflect/LoadContext.h"
#include "platform/reflect/OpArg.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {

class Component;

// Reads one field value from content into `instance` (a Component* for component types, the
// record itself for records).
struct FieldInfo {
    std::string name;
    std::function<void(void* instance, const ContentValue& value, LoadContext& ctx)> read;
};

// An operation callable by name from content (event slots) and from the play driver.
struct OpInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component& target, const OpArg& arg)> call;
};

// What the registry knows about one component type or plain record.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::type_index base = typeid(void);
    bool is_component = false;
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract types and records
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;
};

// Enum values by name, for enum fields.
struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> values;
};

// The one table that maps content names to C++ types, fields and operations. Every type is
// described once by its own static Describe(TypeBuilder<T>&) and registered, in one explicit
// list, by src/app.
class TypeRegistry {
public:
    static TypeRegistry& Global();

    // Registers T under `name`. Registering the same type under the same name again is
    // harmless (fixtures register everything once each); a type under a second name, or a
    // name already taken by another type, throws std::logic_error naming both.
    template <class T>
    void Add(const std::string& name);
    template <class E>
    void AddEnum(const std::string& name, std::vector<std::pair<std::string, E>> values);

    const TypeInfo* Find(const std::string& name) const;
    const TypeInfo* Find(std::type_index type) const;
    const EnumInfo* FindEnum(std::type_index type) const;
    const TypeInfo* Base(const TypeInfo& info) const { return Find(info.base); }
    // Searches the type and its bases.
    const FieldInfo* FindField(const TypeInfo& info, const std::string& field) const;
    const OpInfo* FindOp(const TypeInfo& info, const std::string& op) const;
    const OpInfo* FindOp(const Component& target, const std::string& op) const;
    std::vector<const TypeInfo*> All() const;

    // Calls `op` on `target`; false (and a log line) when the type has no such operation or
    // the argument is of the wrong kind.
    bool Invoke(Component& target, const std::string& op, const OpArg& arg) const;

private:
    // False when this exact pair is registered already; throws on a clash.
    bool IsNew(const std::string& name, std::type_index type) const;

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> by_name_;
    std::unordered_map<std::type_index, TypeInfo*> by_type_;
    std::unordered_map<std::type_index, EnumInfo> enums_;
};

}  // namespace hoshi::platform

#include "platform/reflect/TypeBuilder.h"

namespace hoshi::platform {

template <class T>
void TypeRegistry::Add(const std::string& name) {
    if (!IsNew(name, typeid(T))) return;
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = typeid(T);
    info->is_component = std::is_base_of_v<Component, T>;
    if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T> &&
                  std::is_default_constructible_v<T>) {
        info->create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    }
    TypeBuilder<T> builder(*info);
    T::Describe(builder);
    by_name_[name] = info.get();
    by_type_[typeid(T)] = info.get();
    types_.push_back(std::move(info));
    if constexpr (std::is_base_of_v<Component, T>) Component::RecordTypeName(typeid(T), name);
}

template <class E>
void TypeRegistry::AddEnum(const std::string& name, std::vector<std::pair<std::string, E>> values) {
    EnumInfo info{name, {}};
    for (auto& [n, v] : values) info.values.emplace_back(n, static_cast<int>(v));
    enums_[typeid(E)] = std::move(info);
}

}  // namespace hoshi::platform
