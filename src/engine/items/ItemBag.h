#pragma once
#include <vector>

#include "platform/space/BoxCollider2D.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Sprite2D.h"
#include "platform/ui/TweenPosition.h"

namespace hoshi {

// The collapsible item bar behind the bag button: opening shows the bar and slides every
// slot out on its tween; closing slides them back and then hides the bar.
class ItemBag : public platform::Component {
public:
    platform::SceneObject* bagbase = nullptr;
    platform::Sprite2D* bagicon = nullptr;
    platform::BoxCollider2D* bagiconcol = nullptr;
    std::vector<platform::TweenPosition*> items;

    static void Describe(platform::TypeBuilder<ItemBag>& t);

    void OnBag();
    bool IsOpen() const { return bagopen; }

private:
    platform::Routine Settle(bool opened);

    bool bagopen = false;
};

}  // namespace hoshi
