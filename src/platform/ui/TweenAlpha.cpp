/*
 * Puts the tweened alpha on the panel or, failing that, on each widget component, leaving their
 * red, green and blue as they were.
 */
#include "platform/ui/TweenAlpha.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace hoshi::platform {

void TweenAlpha::Set(const float& alpha) {
    if (auto* panel = Object()->GetComponent<Panel>()) {
        panel->alpha = alpha;
        return;
    }
    for (std::size_t i = 0; i < Object()->ComponentCount(); ++i)
        if (auto* w = ComponentCast<Widget>(Object()->ComponentAt(i))) w->color.a = alpha;
}

}  // namespace hoshi::platform
