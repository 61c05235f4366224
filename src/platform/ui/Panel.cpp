/*
 * Multiplies panel alphas from the object up to its root: panels of 0.5 and 0.4 give 0.2, and no
 * panel gives 1.
 */
#include "platform/ui/Panel.h"

#include "platform/scene/SceneObject.h"

namespace hoshi::platform {

void Panel::Describe(TypeBuilder<Panel>& t) { t.field("alpha", &Panel::alpha); }

float Panel::AlphaFor(const SceneObject& object) {
    float alpha = 1;
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (std::size_t i = 0; i < o->ComponentCount(); ++i)
            if (auto* p = ComponentCast<Panel>(o->ComponentAt(i)); p && p->Enabled()) alpha *= p->alpha;
    return alpha;
}

}  // namespace hoshi::platform
