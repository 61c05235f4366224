#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi {

// The zoom views (close-ups) of a stage and their stack. The views are the direct children of
// this object, and the direct children of its child "Common" (views shared by several
// stages); the children "Blocker", "AllBlocker" and "Limiter" are not views. A view is open
// while it sits in front of the camera: opening moves it to this object's x and y (keeping
// its own z), closing puts it back where it was registered. Views are moved, never hidden.
//
// The stack holds view names, first opened first. now_up is its last entry and prev_up the
// one before ("" when there is none); isUp is true exactly when it is not empty.
class UpscreenManager : public platform::Component {
public:
    std::vector<platform::SceneObject*> objects;
    // Parking place (world position at registration) of each registered view.
    std::vector<platform::Vec3> positions;
    // Touch blocker in front of the zoom views (dialogue, menus, fades).
    platform::SceneObject* blocker = nullptr;
    // Touch blocker over everything, for scripted events.
    platform::SceneObject* allblocker = nullptr;
    // Shown for a moment after a view opens, so the opening tap does not act in it.
    platform::SceneObject* limiter = nullptr;
    // The frame drawn around an open view.
    platform::SceneObject* upframe = nullptr;
    bool isUp = false;

    static void Describe(platform::TypeBuilder<UpscreenManager>& t);

    const std::vector<std::string>& up_data() const { return up_data_; }
    const std::string& now_up() const { return now_up_; }
    const std::string& prev_up() const { return prev_up_; }

    // Empty stack, then registration.
    void InitUpscreen();
    // Opens a view on top of the stack.
    void Show(const std::string& name);
    // Replaces the top view; with none open it opens the view as Show does.
    void Change(const std::string& name);
    // Goes back one level; with one view (or none) open it closes.
    void Back();
    // Closes every view.
    void Close();
    // Registers the views (see the class comment).
    void UpscreenSet();

    // The first registered view of that name; null when there is none.
    platform::SceneObject* View(const std::string& name) const;

private:
    void UpscreenEnable(const std::string& name);
    void UpscreenDisable(const std::string& name);
    void Register(platform::SceneObject* view);
    void ShowFrameFor(const std::string& top);

    std::vector<std::string> up_data_;
    std::string now_up_;
    std::string prev_up_;
};

}  // namespace hoshi
