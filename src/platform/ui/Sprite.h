#pragma once
#include "platform/ui/SpriteWidget.h"

namespace hoshi::platform {

// A picture drawn by the engine's own sprite renderer (world pictures, usually on the main camera).
class Sprite : public SpriteWidget {
public:
    static void Describe(TypeBuilder<Sprite>& t) { t.base<SpriteWidget>(); }
};

}  // namespace hoshi::platform
