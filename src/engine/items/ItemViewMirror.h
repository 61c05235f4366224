#pragma once
#include <vector>

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"
#include "platform/ui/SpriteWidget.h"

namespace hoshi {

// An item's own view showing what the player did to the item elsewhere: each picture in
// `targets` shows what the picture at the same index in `sources` shows (the paper's item
// view shows the marks written on the spread paper). Extra entries of either list are left
// alone.
class ItemViewMirror : public platform::Component {
public:
    std::vector<platform::SpriteWidget*> sources;
    std::vector<platform::SpriteWidget*> targets;

    static void Describe(platform::TypeBuilder<ItemViewMirror>& t);

    void Update() override;
};

}  // namespace hoshi
