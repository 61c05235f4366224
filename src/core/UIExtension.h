#pragma once
#include <string_view>

#include "platform/core/Math.h"

namespace hoshi::platform {
class Label;
class Widget;
}  // namespace hoshi::platform

// Conveniences on the toolkit's labels and pictures; each does nothing for a missing widget.
namespace hoshi::UIExtension {

// The number on the label, in a picture format when one is given ("#,##0", "0.0"; see
// FormatNumber).
void SetText(platform::Label* label, double number, std::string_view format = {});
void SetColor(platform::Widget* widget, platform::Color color);
void SetAlpha(platform::Widget* widget, float alpha);
// Shows or hides the widget's object.
void SetActive(platform::Widget* widget, bool flag);

}  // namespace hoshi::UIExtension
