#include "platform/ui/Widget.h"

#include "platform/scene/SceneObject.h"

namespace hoshi::platform {

void Widget::Describe(TypeBuilder<Widget>& t) {
    t.field("depth", &Widget::depth);
    t.field("color", &Widget::color);
    t.field("pivot", &Widget::pivot);
}

Vec2 Widget::Size() const { return Object()->size; }

void Widget::SetSize(Vec2 size) { Object()->size = size; }

}  // namespace hoshi::platform
