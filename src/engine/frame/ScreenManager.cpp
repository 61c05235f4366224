#include "engine/frame/ScreenManager.h"

#include <algorithm>

#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"

namespace hoshi {

using platform::SceneObject;

namespace {

constexpr int kNamedScreens = 12;

// "Screen_00" … "Screen_11" → 0 … 11; -1 for any other name.
int ScreenIndex(const std::string& name) {
    for (int i = 0; i < kNamedScreens; ++i) {
        const std::string candidate = std::string("Screen_") + (i < 10 ? "0" : "") + std::to_string(i);
        if (name == candidate) return i;
    }
    return -1;
}

}  // namespace

void ScreenManager::Describe(platform::TypeBuilder<ScreenManager>& t) {
    t.field("screen_set", &ScreenManager::screen_set);
    t.field("screen_name", &ScreenManager::screen_name);
    t.field("now_screen", &ScreenManager::now_screen);
    t.field("prev_screen", &ScreenManager::prev_screen);
    t.field("blocker", &ScreenManager::blocker);
    t.field("kuniku", &ScreenManager::kuniku);
    t.op("ScreenMove", &ScreenManager::ScreenMove);
}

SceneObject* ScreenManager::ScreenAt(int index) const {
    if (index < 0 || index >= static_cast<int>(screen_set.size())) return nullptr;
    return screen_set[index];
}

// Screens are listed by number, so a stage that starts past screen 0 leaves the first places
// empty: the centre is where the first listed screen stands.
void ScreenManager::InitScreen() {
    // A stage that starts past screen 0 leaves the screens it does not have empty; the first
    // screen it has gives the centre.
    const auto first = std::find_if(screen_set.begin(), screen_set.end(), [](SceneObject* s) { return s != nullptr; });
    if (first != screen_set.end()) {
        center_pos = (*first)->position;
    } else {
        platform::Debug::LogError("ScreenManager on " + Object()->Path() + " has no screens; nothing will show");
    }
    for (SceneObject* s : screen_set)
        if (s) s->SetActive(false);
    now_screen = 0;
}

void ScreenManager::ScreenMove(const std::string& name) {
    const int index = ScreenIndex(name);
    if (index >= 0 && ScreenAt(index)) {
        prev_screen = now_screen;
        now_screen = index;
    } else if (index >= 0) {
        platform::Debug::LogWarning("ScreenMove: no screen " + name + " in this stage; staying on screen " +
                                    std::to_string(now_screen));
    }
    SceneObject* current = ScreenAt(now_screen);
    if (!current) return;
    SceneObject* previous = ScreenAt(prev_screen);
    if (previous && previous != current) {
        previous->position = current->position;
        previous->SetActive(false);
    }
    current->position = center_pos;
    current->SetActive(true);
}

}  // namespace hoshi
