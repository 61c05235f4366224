#pragma once
#include "platform/core/Math.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"
#include "platform/ui/Pivot.h"

namespace hoshi::platform {

// Base of everything drawn by the UI toolkit and the sprite kinds: a rectangle of the
// object's size around a pivot, a depth (higher draws in front, within its camera) and a
// colour with alpha. Render order — and so which touch area is in front — is camera (main,
// then UI), then depth, then tree order.
class Widget : public Component {
public:
    int depth = 0;
    Color color{1, 1, 1, 1};
    Pivot pivot = Pivot::Center;

    static void Describe(TypeBuilder<Widget>& t);

    // Size: the object's authored size.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    // Centre of the rectangle in the object's local space.
    Vec2 LocalCenter() const { return PivotToCenter(pivot, Size()); }
};

}  // namespace hoshi::platform
