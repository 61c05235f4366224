/*
 * Null-tolerant setters for labels and widgets; SetAlpha changes the alpha channel alone, while
 * SetColor replaces the whole colour, alpha included.
 */
#include "core/UIExtension.h"

#include "core/NumberFormat.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace hoshi::UIExtension {

void SetText(platform::Label* label, double number, std::string_view format) {
    if (label) label->text = FormatNumber(number, format);
}

void SetColor(platform::Widget* widget, platform::Color color) {
    if (widget) widget->color = color;
}

void SetAlpha(platform::Widget* widget, float alpha) {
    if (widget) widget->color.a = alpha;
}

// Acts on the object that owns the widget, not on the widget alone.
void SetActive(platform::Widget* widget, bool flag) {
    if (widget) widget->Object()->SetActive(flag);
}

}  // namespace hoshi::UIExtension
