#pragma once
#include <string>

#include "platform/ui/Material.h"
#include "platform/ui/Widget.h"

namespace hoshi::platform {

// What the three sprite kinds share: a picture from `content/sprites/<sprite_name>.png`
// drawn over the widget's rectangle in its colour, through an optional material. A missing
// picture draws as a placeholder captioned with the object's name. The kinds stay distinct
// types because the game tells them apart (which one a fade finds first, for example).
class SpriteWidget : public Widget {
public:
    std::string sprite_name;
    Material* material = nullptr;

    static void Describe(TypeBuilder<SpriteWidget>& t);

    // The picture drawn: the material's texture when it has one, else the sprite's own.
    const std::string& PictureName() const;
    void Draw(WidgetDraw& draw) override;
};

}  // namespace hoshi::platform
