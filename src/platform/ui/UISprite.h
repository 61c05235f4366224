#pragma once
#include "platform/ui/SpriteWidget.h"

namespace hoshi::platform {

// A picture drawn by the toolkit's sprite (frames, buttons and panels of the interface).
class UISprite : public SpriteWidget {
public:
    static void Describe(TypeBuilder<UISprite>& t) { t.base<SpriteWidget>(); }
};

}  // namespace hoshi::platform
