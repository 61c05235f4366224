#pragma once
#include <string>
#include <string_view>

#include "platform/input/PointerHandler.h"
#include "platform/input/TapOperations.h"
#include "platform/reflect/EventSlot.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {

class SceneObject;

// An on/off switch flipped by a click. Toggles sharing a non-zero `group` are radio buttons:
// turning one on turns the others of the group off, and clicking the one that is on leaves
// it on. `checkmark`, when set, is shown exactly while the toggle is on. `on_change` is
// invoked after every change of `value`, on each toggle that changed.
class Toggle : public Component, public PointerHandler, public TapOperations {
public:
    bool value = false;
    int group = 0;
    SceneObject* checkmark = nullptr;
    EventSlot on_change;

    static void Describe(TypeBuilder<Toggle>& t);

    void Set(bool on);
    // The toggle of `group` that is on, among the loaded scenes; null when none is.
    static Toggle* ActiveOf(int group);

    void OnClick() override;
    bool InvokesOnTap(std::string_view op, const std::string* arg) const override {
        return on_change.Calls(op, arg);
    }
    void Start() override;
};

}  // namespace hoshi::platform
