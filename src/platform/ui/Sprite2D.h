#pragma once
#include "platform/ui/SpriteWidget.h"

namespace hoshi::platform {

// A picture drawn by the toolkit's 2D sprite (a picture laid out as a widget).
class Sprite2D : public SpriteWidget {
public:
    static void Describe(TypeBuilder<Sprite2D>& t) { t.base<SpriteWidget>(); }
};

}  // namespace hoshi::platform
