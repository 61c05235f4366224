/*
 * Looks up registered types, fields, operations and enums, and uses them to read content values
 * into C++ objects. Readers check a value's shape and fail through the LoadContext, so an error
 * carries the place being read. Plain values are stored at once, while object references,
 * component references and event entries clear their target first and finish in a closure given to
 * Defer. Those closures keep their own copy of the base and place, because the context has moved
 * on by the time they may run. Invoke is the separate path for calling an operation by name; it
 * logs a mismatch instead of throwing.
 */
#include "platform/reflect/TypeRegistry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>

#include "platform/log/Debug.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace hoshi::platform {

namespace {

// The C++ name of a type, for messages about registration mistakes.
std::string CppName(std::type_index type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. When
    // demangling fails, the raw type name is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

}  // namespace

bool TypeRegistry::IsNew(const std::string& name, std::type_index type) const {
    const TypeInfo* same_type = Find(type);
    const TypeInfo* same_name = Find(name);
    // Equal non-null pointers mean this type already holds this name. Past this line, a hit on
    // either side is a clash; when both hit different entries, the type's earlier name is the one
    // reported.
    if (same_type && same_type == same_name) return false;
    if (same_type)
        throw std::logic_error("type " + CppName(type) + " registered twice: as \"" + same_type->name +
                               "\" and as \"" + name + "\"");
    if (same_name)
        throw std::logic_error("type name \"" + name + "\" given to two types: " + CppName(same_name->type) +
                               " and " + CppName(type));
    return true;
}

TypeRegistry& TypeRegistry::Global() {
    // Built on the first call, so it is ready even for code that runs during static
    // initialisation.
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = by_name_.find(name);
    // The pointer stays valid as more types are added, because types_ owns each TypeInfo through a
    // unique_ptr and growing the vector does not move it.
    return it == by_name_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = by_type_.find(type);
    return it == by_type_.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
    auto it = enums_.find(type);
    return it == enums_.end() ? nullptr : &it->second;
}

const FieldInfo* TypeRegistry::FindField(const TypeInfo& info, const std::string& field) const {
    // Goes from the type towards its bases, so a derived field hides a base field of the same
    // name. The walk ends where a base was not declared or is not registered.
    for (const TypeInfo* t = &info; t; t = Base(*t))
        for (auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const OpInfo* TypeRegistry::FindOp(const TypeInfo& info, const std::string& op) const {
    for (const TypeInfo* t = &info; t; t = Base(*t))
        for (auto& o : t->ops)
            if (o.name == op) return &o;
    return nullptr;
}

const OpInfo* TypeRegistry::FindOp(const Component& target, const std::string& op) const {
    // Uses the target's own class, not a base: if that class is not registered the result is null,
    // even when a base has the operation.
    const TypeInfo* info = Find(std::type_index(typeid(target)));
    return info ? FindOp(*info, op) : nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    // Keeps the order of registration. The registry still owns the entries, and enums are not
    // among them.
    for (auto& t : types_) out.push_back(t.get());
    return out;
}

bool TypeRegistry::Invoke(Component& target, const std::string& op, const OpArg& arg) const {
    const OpInfo* info = FindOp(target, op);
    std::string where = target.TypeName() + " on " + (target.Object() ? target.Object()->Path() : "?");
    if (!info) {
        Debug::LogWarning("no operation " + op + " on " + where);
        return false;
    }
    // Kinds must match exactly, with no conversion: an Int argument for a Float operation is
    // refused.
    if (info->arg != arg.kind) {
        Debug::LogWarning("operation " + op + " on " + where + " takes " + ArgKindName(info->arg) + ", not " +
                          ArgKindName(arg.kind));
        return false;
    }
    // A true result means the operation was called. One that returns a Routine has only been
    // started by then.
    info->call(target, arg);
    return true;
}

namespace detail {

void StartOpRoutine(Component& target, Routine routine) { target.StartRoutine(std::move(routine)); }

float ReadNumber(const ContentValue& v, LoadContext& ctx) {
    if (!v.is_number()) ctx.Fail("expected a number");
    const double d = v.AsDouble();
    // Written as a negated <= so that NaN, for which each comparison is false, fails too. The
    // check precedes the cast because a double beyond float's range, such as 1e39, has no defined
    // conversion.
    if (!(std::fabs(d) <= std::numeric_limits<float>::max()))
        ctx.Fail("the number " + std::to_string(d) + " is out of range");
    return static_cast<float>(d);
}

int ReadInt(const ContentValue& v, LoadContext& ctx) {
    constexpr auto kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    const std::string range = " (" + std::to_string(kMin) + " to " + std::to_string(kMax) + ")";
    if (v.kind() == ContentValue::Kind::Int) {
        if (v.AsInt() < kMin || v.AsInt() > kMax)
            ctx.Fail("the whole number " + std::to_string(v.AsInt()) + " is out of range" + range);
        return static_cast<int>(v.AsInt());
    }
    // Refused whatever its size, so a whole number has to arrive as Int or as a float to be
    // accepted.
    if (v.kind() == ContentValue::Kind::Uint)
        ctx.Fail("the whole number " + std::to_string(v.AsUint()) + " is out of range" + range);
    // A float with no fraction counts as whole: 3.0 reads as 3, while 3.5 fails. NaN fails here as
    // well, since it never equals itself.
    if (!v.is_number_float() || v.AsDouble() != std::floor(v.AsDouble())) ctx.Fail("expected a whole number");
    // Infinity equals its own floor and gets this far, as does 3e9. Both must be stopped before
    // the cast, which is undefined outside int's range.
    if (!(v.AsDouble() >= kMin && v.AsDouble() <= kMax)) ctx.Fail("the whole number is out of range" + range);
    return static_cast<int>(v.AsDouble());
}

void ReadRecord(std::type_index type, void* record, const ContentValue& v, LoadContext& ctx) {
    const TypeInfo* info = TypeRegistry::Global().Find(type);
    if (!info) ctx.Fail(std::string("record type ") + type.name() + " is not registered");
    if (!v.is_object()) ctx.Fail("expected an object for " + info->name);
    // Visits only the keys present, so a field the content leaves out keeps the value it had. This
    // is what lets overrides be applied on top of earlier values.
    for (const auto& [key, value] : v) {
        if (key == "//") continue;
        const FieldInfo* f = TypeRegistry::Global().FindField(*info, std::string(key));
        // The unknown-field check sits inside WithPlace so that the error's pointer includes the
        // offending key. The explicit captures are there because key and value are structured
        // bindings, which lambdas could not capture directly before C++20.
        WithPlace(ctx, key, [&, &key = key, &value = value] {
            if (!f) ctx.Fail("unknown field \"" + std::string(key) + "\" of " + info->name);
            f->read(record, value, ctx);
        });
    }
}

int ReadEnum(std::type_index type, const ContentValue& v, LoadContext& ctx) {
    const EnumInfo* info = TypeRegistry::Global().FindEnum(type);
    if (!info) ctx.Fail(std::string("enum type ") + type.name() + " is not registered");
    if (v.is_number()) {
        // Only the numbers the enum has: 999 or -1 would be a value no code handles. An enum
        // whose values are all single bits is a set of flags, and any union of them is fine.
        const double number = v.AsDouble();
        // Compares as doubles, so 2.5 matches nothing instead of being cut to 2.
        for (auto& [name, value] : info->values)
            if (value == number) return value;
        unsigned bits = 0;
        bool flags = true;
        for (auto& [name, value] : info->values) {
            // A positive value is a single bit when value & (value - 1) is 0: 4 & 3 is 0, but 6 &
            // 5 is 4. One zero, negative or multi-bit value makes the whole enum a non-flag one.
            // Testing value > 0 first also keeps value - 1 from overflowing.
            flags = flags && value > 0 && (value & (value - 1)) == 0;
            bits |= static_cast<unsigned>(value);
        }
        // For values 1 and 4, bits is 5: number 5 passes, while 2 is below 5 but fails the mask
        // test. The range tests come first so the cast to unsigned is defined.
        if (flags && number > 0 && number <= bits && number == std::floor(number) &&
            (static_cast<unsigned>(number) & ~bits) == 0)
            return static_cast<int>(number);
        std::string names;
        for (auto& [name, value] : info->values)
            names += (names.empty() ? "" : ", ") + name + " = " + std::to_string(value);
        // A stream shows 999 as "999", where std::to_string on a double would add six decimals.
        std::ostringstream shown;
        shown << number;
        ctx.Fail(shown.str() + " is not a value of " + info->name + " (" + names + ")");
    }
    if (!v.is_string()) ctx.Fail("expected a name of " + info->name + " or a number");
    for (auto& [name, value] : info->values)
        if (name == v.AsString()) return value;
    ctx.Fail("\"" + v.Str() + "\" is not a value of " + info->name);
}

void ReadObjectRef(SceneObject*& out, const ContentValue& v, LoadContext& ctx) {
    out = nullptr;
    if (v.is_null()) return;
    if (!v.is_string()) ctx.Fail("expected a reference \"@Path/To/Object\" or null");
    // The closure writes through this address, so the field must neither move nor be destroyed
    // before the fixup has run. The context is held by reference and must outlive it too.
    SceneObject** slot = &out;
    ctx.Defer([slot, ref = v.Str(), base = ctx.base, where = ctx.place, &ctx] {
        *slot = ctx.ResolveObject(ref, base, where);
    });
}

void ReadComponentRef(const ContentValue& v, LoadContext& ctx, std::function<void(Component*)> assign,
                      std::function<bool(Component*)> fits) {
    // Clears the reference at once, so null content is complete here and a failed lookup does not
    // leave an old target behind.
    assign(nullptr);
    if (v.is_null()) return;
    if (!v.is_string()) ctx.Fail("expected a reference \"@Path/To/Object#Type\" or null");
    // "matching" only fills the error message when the reference names no type. Whatever `assign`
    // writes to must still exist when the closure runs.
    ctx.Defer([assign = std::move(assign), fits = std::move(fits), ref = v.Str(), base = ctx.base,
               where = ctx.place, &ctx] { assign(ctx.ResolveComponent(ref, base, where, fits, "matching")); });
}

namespace {

OpArg ReadArg(ArgKind kind, const ContentValue* v, LoadContext& ctx, SceneObject* base, const ContentPlace& where) {
    // A missing "arg" and an explicit null are treated alike. Testing this first in the cases
    // below also keeps a null v from being dereferenced.
    const bool absent = !v || v->is_null();
    switch (kind) {
        case ArgKind::None:
            if (!absent) where.Fail("the operation takes no argument");
            return OpArg::None();
        case ArgKind::Bool:
            if (absent || !v->is_boolean()) where.Fail("the operation takes true or false as \"arg\"");
            return OpArg::Bool(v->AsBool());
        case ArgKind::Int:
            if (absent || !v->is_number()) where.Fail("the operation takes a whole number as \"arg\"");
            return OpArg::Int(ReadInt(*v, ctx));
        case ArgKind::Float:
            if (absent || !v->is_number()) where.Fail("the operation takes a number as \"arg\"");
            return OpArg::Float(ReadNumber(*v, ctx));
        case ArgKind::String:
            if (absent || !v->is_string()) where.Fail("the operation takes a string as \"arg\"");
            return OpArg::String(v->Str());
        case ArgKind::Object:
            // Object is the one kind that takes an argument yet accepts its absence: the operation
            // then receives a null object.
            if (absent) return OpArg::Object(nullptr);
            if (!v->is_string()) where.Fail("the operation takes an object reference as \"arg\"");
            return OpArg::Object(ctx.ResolveObject(v->Str(), base, where));
    }
    return {};
}

}  // namespace

void ReadEventSlot(EventSlot& out, const ContentValue& v, LoadContext& ctx) {
    if (!v.is_array()) ctx.Fail("expected a list of {\"target\", \"op\", \"arg\"} entries");
    out.entries.clear();
    // Sized once, before any closure takes an entry's address; growing the list step by step could
    // reallocate it and leave those pointers dangling. Clearing first makes a new list replace the
    // old one instead of merging with it.
    out.entries.resize(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        WithPlace(ctx, std::to_string(i), [&] {
            const ContentValue& e = v[i];
            if (!e.is_object() || !e.contains("target") || !e.contains("op") || !e["target"].is_string() ||
                !e["op"].is_string())
                ctx.Fail("an entry needs \"target\" (a reference) and \"op\" (a name)");
            // Rejects misspelt keys, so "args" is an error and not a silently missing argument.
            for (const auto& [key, _] : e)
                if (key != "target" && key != "op" && key != "arg" && key != "//")
                    ctx.Fail("unknown key \"" + std::string(key) + "\" in an event entry");
            EventEntry* entry = &out.entries[i];
            entry->op = e["op"].Str();
            std::string ref = e["target"].Str();
            // The closure holds its own ContentValue, not a pointer into the entry being read.
            // Left empty, it tells ReadArg that no "arg" was given.
            std::optional<ContentValue> arg;
            if (const ContentValue* a = e.Find("arg")) arg = *a;
            ctx.Defer([entry, ref, arg, base = ctx.base, where = ctx.place, &ctx] {
                const ContentValue* a = arg ? &*arg : nullptr;
                SceneObject* obj = ctx.ResolveObject(ref, base, where);
                const auto hash = ref.find('#');
                const std::string type = hash == std::string::npos ? "" : ref.substr(hash + 1);
                for (std::size_t c = 0; c < obj->ComponentCount(); ++c) {
                    Component* comp = obj->ComponentAt(c);
                    if (!type.empty() && comp->TypeName() != type) continue;
                    // The first component that has the operation, itself or through a base, is
                    // taken. Its kind then decides how the argument is read, and a bad argument is
                    // an error: later components are not tried.
                    if (const OpInfo* op = TypeRegistry::Global().FindOp(*comp, entry->op)) {
                        entry->target = Ref<Component>(comp);
                        entry->arg = ReadArg(op->arg, a, ctx, base, where);
                        return;
                    }
                }
                // Tried only after the components, so a component with its own SetActive operation
                // takes precedence. "@Door" with "SetActive" and true ends up here if none has
                // one; "@Door#Type" never does.
                if (type.empty() && entry->op == "SetActive") {
                    entry->target_object = Ref<SceneObject>(obj);
                    entry->arg = ReadArg(ArgKind::Bool, a, ctx, base, where);
                    return;
                }
                where.Fail("no component " + (type.empty() ? std::string() : type + " ") + "on " + obj->Path() +
                           " has the operation \"" + entry->op + "\"");
            });
        });
    }
}

}  // namespace detail

void FieldIO<Color>::Read(Color& out, const ContentValue& v, LoadContext& ctx) {
    if (v.is_string()) {
        const std::string s = v.Str();
        // Assumes two hex digits at `at`. It is called only after the check below, since std::stoi
        // would otherwise throw its own exception, without the content place.
        auto hex = [&](std::size_t at) {
            return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
        };
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#' ||
            s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
            ctx.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + s + "\"");
        // "#ff8000" becomes 1, 128/255 (about 0.502) and 0, with alpha 1 because there is no
        // fourth pair.
        out = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
        return;
    }
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) ctx.Fail("expected [r, g, b], [r, g, b, a] or \"#rrggbb\"");
    // Array components are stored as given, neither divided by 255 nor clamped. All are read
    // before `out` is assigned, so a bad one leaves the colour unchanged.
    out = {detail::ReadNumber(v[0], ctx), detail::ReadNumber(v[1], ctx), detail::ReadNumber(v[2], ctx),
           v.size() == 4 ? detail::ReadNumber(v[3], ctx) : 1.0f};
}

}  // namespace hoshi::platform
