#pragma once
#include "platform/physics/ContactHandler.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi {

// Forwards its object's contacts as named messages to another object: a message calls the
// operation of that name, with the other object as its argument (or none, for an operation
// that takes none), on every component of 衝突送信先オブジェクト that has one; it is dropped
// where none has. Only contacts of the chosen physics, kind and moments are sent.
class CollisionBase : public platform::Component, public platform::ContactHandler {
public:
    enum class Dimension { Physics3D = 0, Physics2D = 1 };
    enum class Type { None = 0, コリジョン = 1, トリガー = 2 };
    // Flags.
    enum class CollideType { Enter = 1, Stay = 2, Exit = 4 };

    Dimension 衝突検出次元 = Dimension::Physics3D;
    Type 衝突種類 = Type::コリジョン;
    CollideType 衝突検出 = CollideType::Enter;
    platform::SceneObject* 衝突送信先オブジェクト = nullptr;

    static void Describe(platform::TypeBuilder<CollisionBase>& t);
    // Registers the three enums.
    static void RegisterEnums();

    void OnContact(const platform::Contact& contact) override;
    // Writes the three settings by name.
    void DebugLog();
};

}  // namespace hoshi
