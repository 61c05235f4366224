/*
 * Overwrites the whole colour, alpha included, of each widget component on the object whenever the
 * tween applies a value.
 */
#include "platform/ui/TweenColor.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Widget.h"

namespace hoshi::platform {

void TweenColor::Set(const Color& color) {
    for (std::size_t i = 0; i < Object()->ComponentCount(); ++i)
        if (auto* w = ComponentCast<Widget>(Object()->ComponentAt(i))) w->color = color;
}

}  // namespace hoshi::platform
