#pragma once
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi {

// A point counter kept in the plain preference store ("Point", "Init_Point").
class PointManager : public platform::Component {
public:
    static void Describe(platform::TypeBuilder<PointManager>& t);

    // Adds "Init_Point" (10 when unset) to "Point" (0 when unset).
    void InitPoint();
    // Adds `point` to "Point".
    void Change(int point);
};

}  // namespace hoshi
