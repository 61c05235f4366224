/*
 * Routes clicks and named calls through Set, which does nothing when the value stays the same, so
 * on_change fires on real changes only.
 */
#include "platform/ui/Toggle.h"

#include "platform/frame/Engine.h"
#include "platform/scene/SceneObject.h"

namespace hoshi::platform {

void Toggle::Describe(TypeBuilder<Toggle>& t) {
    t.field("value", &Toggle::value);
    t.field("group", &Toggle::group);
    t.field("checkmark", &Toggle::checkmark);
    t.field("on_change", &Toggle::on_change);
    t.op("Set", &Toggle::Set);
}

void Toggle::Start() {
    // Matches the checkmark to the initial value without firing on_change.
    if (checkmark) checkmark->SetActive(value);
}

void Toggle::Set(bool on) {
    if (on == value) return;
    if (on && group != 0)
        for (Toggle* other : Engine::Current().Scenes().FindComponents<Toggle>())
            if (other != this && other->group == group) other->Set(false);
    value = on;
    if (checkmark) checkmark->SetActive(on);
    on_change.Invoke();
}

Toggle* Toggle::ActiveOf(int group) {
    for (Toggle* t : Engine::Current().Scenes().FindComponents<Toggle>())
        if (t->group == group && t->value) return t;
    return nullptr;
}

void Toggle::OnClick() { Set(group == 0 ? !value : true); }

}  // namespace hoshi::platform
