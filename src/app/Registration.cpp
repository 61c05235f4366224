#include "app/Registration.h"

#include "app/demo/DemoTicker.h"
#include "platform/input/BoxCollider.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/Camera.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Widget.h"

namespace hoshi {

void RegisterAllTypes() {
    using namespace platform;
    auto& r = TypeRegistry::Global();
    r.AddEnum<Pivot>("Pivot", {{"TopLeft", Pivot::TopLeft}, {"Top", Pivot::Top}, {"TopRight", Pivot::TopRight},
                               {"Left", Pivot::Left}, {"Center", Pivot::Center}, {"Right", Pivot::Right},
                               {"BottomLeft", Pivot::BottomLeft}, {"Bottom", Pivot::Bottom},
                               {"BottomRight", Pivot::BottomRight}});
    r.Add<Widget>("Widget");
    r.Add<Camera>("Camera");
    r.Add<BoxCollider2D>("BoxCollider2D");
    r.Add<BoxCollider>("BoxCollider");

    r.Add<DemoTicker>("DemoTicker");
}

}  // namespace hoshi
