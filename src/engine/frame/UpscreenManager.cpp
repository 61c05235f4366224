/*
 * Opens and closes close-ups by moving objects between a recorded parking place and the x and y of
 * this object. InitUpscreen must run first: it empties the stack and lets UpscreenSet fill objects
 * and positions, two lists that share an index. Show, Change and Back then park the current view,
 * bring in the next by name and update the stack with its cached names; Close parks the view and
 * empties the stack.
 */
#include "engine/frame/UpscreenManager.h"

#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"

namespace hoshi {

using platform::SceneObject;

void UpscreenManager::Describe(platform::TypeBuilder<UpscreenManager>& t) {
    t.field("blocker", &UpscreenManager::blocker);
    t.field("allblocker", &UpscreenManager::allblocker);
    t.field("limiter", &UpscreenManager::limiter);
    t.field("upframe", &UpscreenManager::upframe);
}

void UpscreenManager::InitUpscreen() {
    now_up_.clear();
    prev_up_.clear();
    up_data_.clear();
    isUp = false;
    UpscreenSet();
}

// The places recorded are where the views stand now, so this must run while they are parked; a
// view registered while open would later be put back in front of the camera.
void UpscreenManager::UpscreenSet() {
    objects.clear();
    positions.clear();
    SceneObject* self = Object();
    for (std::size_t i = 0; i < self->ChildCount(); ++i) {
        SceneObject* child = self->ChildAt(i);
        const std::string& name = child->Name();
        if (name == "Common") {
            for (std::size_t j = 0; j < child->ChildCount(); ++j) Register(child->ChildAt(j));
        } else if (name != "Blocker" && name != "AllBlocker" && name != "Limiter") {
            Register(child);
        }
    }
}

void UpscreenManager::Register(SceneObject* view) {
    objects.push_back(view);
    positions.push_back(view->WorldPosition());
}

SceneObject* UpscreenManager::View(const std::string& name) const {
    for (SceneObject* o : objects)
        if (o->Name() == name) return o;
    return nullptr;
}

void UpscreenManager::UpscreenEnable(const std::string& name) {
    SceneObject* view = View(name);
    if (!view) {
        platform::Debug::LogWarning("zoom view \"" + name + "\" is not registered in " + Object()->Path());
        return;
    }
    const platform::Vec3 here = Object()->position;
    view->SetWorldPosition({here.x, here.y, view->WorldPosition().z});
}

void UpscreenManager::UpscreenDisable(const std::string& name) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]->Name() != name) continue;
        objects[i]->SetWorldPosition(positions[i]);
        return;
    }
}

// The blank view behind full-screen dialogue and the full-screen view of screen 8 have no
// frame.
void UpscreenManager::ShowFrameFor(const std::string& top) {
    if (upframe) upframe->SetActive(top != "Up_Text" && top != "Screen_08");
}

void UpscreenManager::Show(const std::string& name) {
    if (up_data_.empty()) {
        UpscreenEnable(name);
    } else {
        // Parking comes before opening, so showing the view that is already on top leaves it open;
        // the other order would put it away.
        UpscreenDisable(now_up_);
        UpscreenEnable(name);
        prev_up_ = now_up_;
    }
    up_data_.push_back(name);
    now_up_ = name;
    ShowFrameFor(name);
    isUp = true;
}

void UpscreenManager::Change(const std::string& name) {
    if (up_data_.empty()) {
        Show(name);
        return;
    }
    UpscreenDisable(now_up_);
    UpscreenEnable(name);
    // The depth and the entry below stay the same, so prev_up_ needs no update.
    up_data_.back() = name;
    now_up_ = name;
}

void UpscreenManager::Back() {
    if (up_data_.size() < 2) {
        Close();
        return;
    }
    UpscreenDisable(now_up_);
    UpscreenEnable(prev_up_);
    up_data_.pop_back();
    now_up_ = prev_up_;
    ShowFrameFor(now_up_);
    // With A, B, C stacked, going back parks C and opens B; the stack is then A, B and prev_up_
    // becomes entry 2 - 2 = 0, which is A.
    prev_up_ = up_data_.size() >= 2 ? up_data_[up_data_.size() - 2] : std::string();
}

void UpscreenManager::Close() {
    UpscreenDisable(now_up_);
    up_data_.clear();
    now_up_.clear();
    prev_up_.clear();
    if (upframe) upframe->SetActive(false);
    isUp = false;
}

}  // namespace hoshi
