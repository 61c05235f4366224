/*
 * Copies sprite names from sources to targets on each Update, so no change has to be reported; the
 * shorter list bounds the loop and pairs with a null are skipped.
 */
#include "engine/items/ItemViewMirror.h"

#include <algorithm>

namespace hoshi {

void ItemViewMirror::Describe(platform::TypeBuilder<ItemViewMirror>& t) {
    t.field("sources", &ItemViewMirror::sources);
    t.field("targets", &ItemViewMirror::targets);
}

void ItemViewMirror::Update() {
    for (std::size_t i = 0; i < std::min(sources.size(), targets.size()); ++i)
        if (sources[i] && targets[i]) targets[i]->sprite_name = sources[i]->sprite_name;
}

}  // namespace hoshi
