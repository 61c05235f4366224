/*
 * Carries one press from start to release to the components of the object it landed on. Press
 * remembers the object, and Move and Release deliver to it wherever the pointer is by then. A
 * handler may destroy the object, so the reference is read again between deliveries.
 */
#include "platform/input/TouchDispatcher.h"

#include <exception>
#include <vector>

#include "platform/input/PointerHandler.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"

namespace hoshi::platform {
namespace {

// Handlers are collected first: a handler may add or remove components.
template <class Fn>
void Deliver(SceneObject* object, const char* what, Fn&& fn) {
    if (!object) return;
    std::vector<Ref<Component>> targets;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i)
        if (ComponentCast<PointerHandler>(object->ComponentAt(i))) targets.emplace_back(object->ComponentAt(i));
    for (const Ref<Component>& ref : targets) {
        Component* c = ref.Get();
        // Asked just before the call, since an earlier handler may have removed or disabled this
        // one.
        if (!c || !c->IsActiveAndEnabled()) continue;
        try {
            fn(*dynamic_cast<PointerHandler*>(c));
        } catch (const std::exception& e) {
            Debug::LogError(std::string(what) + " of " + c->TypeName() + " on " + c->Object()->Path() +
                            " failed: " + e.what());
        }
    }
}

}  // namespace

void TouchDispatcher::Press(const TapHit& at) {
    pressed_ = at.object;
    exited_ = false;
    Deliver(pressed_.Get(), "OnPress", [](PointerHandler& h) { h.OnPress(true); });
}

void TouchDispatcher::Move(Vec2 delta, const TapHit& at) {
    SceneObject* target = pressed_.Get();
    if (!target) return;
    if (delta.x != 0 || delta.y != 0) Deliver(target, "OnDrag", [delta](PointerHandler& h) { h.OnDrag(delta); });
    // The drag above may have destroyed the object. Setting exited_ keeps OnExit to once a press,
    // even if the pointer comes back and leaves again.
    if (!exited_ && pressed_.Get() && at.object != pressed_.Get()) {
        exited_ = true;
        Deliver(pressed_.Get(), "OnExit", [](PointerHandler& h) { h.OnExit(); });
    }
}

void TouchDispatcher::Release(const TapHit& at) {
    SceneObject* target = pressed_.Get();
    // Cleared before delivery, so Pressed() is already null inside the release handlers.
    pressed_ = nullptr;
    if (!target) return;
    Ref<SceneObject> keep(target);
    // Compared before OnPress(false), which may destroy the object; keep is then empty and the
    // click is dropped.
    const bool over = at.object == target;
    Deliver(target, "OnPress", [](PointerHandler& h) { h.OnPress(false); });
    if (over && keep) Deliver(keep.Get(), "OnClick", [](PointerHandler& h) { h.OnClick(); });
}

}  // namespace hoshi::platform
