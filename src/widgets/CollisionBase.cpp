/*
 * Turns a physics contact into a named operation call on the components of another object.
 * OnContact first filters by dimension, kind and moment, then builds the message name and looks
 * that name up in the type registry for each component of the receiver. The moment helpers serve
 * both this path and DebugLog, so names and flag bits stay in step. DebugLog relies on
 * RegisterEnums for readable names and falls back to numbers without it.
 */
#include "widgets/CollisionBase.h"

#include <string>
#include <typeindex>
#include <vector>

#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"

namespace hoshi {
namespace {

using platform::ContactKind;
using platform::ContactMoment;

const char* MomentName(ContactMoment moment) {
    switch (moment) {
        case ContactMoment::Enter: return "Enter";
        case ContactMoment::Stay: return "Stay";
        case ContactMoment::Exit: break;
    }
    return "Exit";
}

// These bits must equal the values of CollideType, because OnContact tests the setting against
// them.
int MomentFlag(ContactMoment moment) {
    switch (moment) {
        case ContactMoment::Enter: return 1;
        case ContactMoment::Stay: return 2;
        case ContactMoment::Exit: break;
    }
    return 4;
}

// "CollisonEnterReceiver", "TriggerStayReceiver2D", …
std::string MessageName(const platform::Contact& c) {
    // The spelling "Collison" is part of the message name that operations are looked up by;
    // changing it here alone would stop receivers registered under it from being found.
    std::string name = c.kind == ContactKind::Solid ? "Collison" : "Trigger";
    name += MomentName(c.moment);
    name += "Receiver";
    if (c.dimension == platform::ContactDimension::TwoD) name += "2D";
    return name;
}

// Lists the set flags in a fixed order: 5 has bits 1 and 4 and gives "Enter, Exit". A value with
// no known bit, such as 0, is written as its number.
std::string FlagsName(int flags) {
    std::string out;
    for (ContactMoment m : {ContactMoment::Enter, ContactMoment::Stay, ContactMoment::Exit}) {
        if (!(flags & MomentFlag(m))) continue;
        if (!out.empty()) out += ", ";
        out += MomentName(m);
    }
    return out.empty() ? std::to_string(flags) : out;
}

// A setting's registered name; its number when it has none.
std::string EnumName(std::type_index type, int value) {
    if (const platform::EnumInfo* info = platform::TypeRegistry::Global().FindEnum(type))
        for (const auto& [name, v] : info->values)
            if (v == value) return name;
    return std::to_string(value);
}

}  // namespace

void CollisionBase::RegisterEnums() {
    auto& r = platform::TypeRegistry::Global();
    r.AddEnum<Dimension>("CollisionBase.Dimension",
                         {{"Physics3D", Dimension::Physics3D}, {"Physics2D", Dimension::Physics2D}});
    r.AddEnum<Type>("CollisionBase.Type", {{"None", Type::None}, {"コリジョン", Type::コリジョン}, {"トリガー", Type::トリガー}});
    // Just the single flags get names here; a combination has no entry of its own, which is why
    // DebugLog uses FlagsName for this setting.
    r.AddEnum<CollideType>("CollisionBase.CollideType", {{"Enter", CollideType::Enter},
                                                         {"Stay", CollideType::Stay},
                                                         {"Exit", CollideType::Exit}});
}

void CollisionBase::Describe(platform::TypeBuilder<CollisionBase>& t) {
    t.field("衝突検出次元", &CollisionBase::衝突検出次元);
    t.field("衝突種類", &CollisionBase::衝突種類);
    t.field("衝突検出", &CollisionBase::衝突検出);
    t.field("衝突送信先オブジェクト", &CollisionBase::衝突送信先オブジェクト);
    t.op("DebugLog", &CollisionBase::DebugLog);
}

void CollisionBase::OnContact(const platform::Contact& contact) {
    // Compares two yes-or-no answers: a 3D contact with the setting Physics3D gives false ==
    // false, which is a match.
    const bool dimension_matches = (contact.dimension == platform::ContactDimension::TwoD) ==
                                   (衝突検出次元 == Dimension::Physics2D);
    // Type::None fits neither half, so a component set to it sends nothing.
    const bool kind_matches = (衝突種類 == Type::コリジョン && contact.kind == ContactKind::Solid) ||
                              (衝突種類 == Type::トリガー && contact.kind == ContactKind::Overlap);
    // The setting may combine flags: with 5 (Enter and Exit), a Stay contact gives 5 & 2 = 0 and
    // is dropped.
    const bool moment_matches = static_cast<int>(衝突検出) & MomentFlag(contact.moment);
    if (!dimension_matches || !kind_matches || !moment_matches || !衝突送信先オブジェクト) return;

    const std::string message = MessageName(contact);
    const platform::TypeRegistry& registry = platform::TypeRegistry::Global();
    // A receiver may add, remove or destroy components: walk weak handles.
    std::vector<platform::Ref<platform::Component>> receivers;
    // The list is complete before the first call, so a component added by a receiver does not get
    // this message.
    for (std::size_t i = 0; i < 衝突送信先オブジェクト->ComponentCount(); ++i)
        receivers.emplace_back(衝突送信先オブジェクト->ComponentAt(i));
    // Held weakly too, since one receiver may destroy the other object before the next is called;
    // it is read again for each call.
    const platform::Ref<platform::SceneObject> other(contact.other);
    for (const auto& ref : receivers) {
        platform::Component* c = ref.Get();
        // A component destroyed by an earlier receiver yields null here and is passed over.
        const platform::OpInfo* op = c ? registry.FindOp(*c, message) : nullptr;
        if (!op) continue;
        // An operation of this name that takes some other kind of argument is not called.
        if (op->arg == platform::ArgKind::Object)
            registry.Invoke(*c, message, platform::OpArg::Object(other.Get()));
        else if (op->arg == platform::ArgKind::None)
            registry.Invoke(*c, message, platform::OpArg::None());
    }
}

void CollisionBase::DebugLog() {
    platform::Debug::Log("衝突検出次元 = " + EnumName(typeid(Dimension), static_cast<int>(衝突検出次元)));
    platform::Debug::Log("衝突種類 = " + EnumName(typeid(Type), static_cast<int>(衝突種類)));
    platform::Debug::Log("衝突検出 = " + FlagsName(static_cast<int>(衝突検出)));
}

}  // namespace hoshi
