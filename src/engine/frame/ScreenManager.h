#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi {

// The rooms of a stage, one shown at a time, centred. ScreenMove swaps the shown screen;
// moving with fades and the navigation buttons is the stage controller's.
class ScreenManager : public platform::Component {
public:
    // The screens, index 0..n-1; "Screen_00" … "Screen_11" address the first twelve.
    std::vector<platform::SceneObject*> screen_set;
    // The location label of each screen, same index.
    std::vector<std::string> screen_name;
    int now_screen = 0;
    int prev_screen = 0;
    // Touch blocker in front of the screens.
    platform::SceneObject* blocker = nullptr;
    // Scene data the frame does not use.
    std::vector<platform::SceneObject*> kuniku;

    static void Describe(platform::TypeBuilder<ScreenManager>& t);

    // Remembers screen 0's position as the centre, hides every screen, now_screen 0. No
    // screen shows until the first ScreenMove.
    void InitScreen();
    // Makes the named screen current: it takes the centre, the one before takes its place and
    // is hidden. A name that is not one of the twelve, or whose index has no screen, keeps
    // both indices; the current screen is centred and shown again.
    void ScreenMove(const std::string& name);

private:
    platform::SceneObject* ScreenAt(int index) const;

    platform::Vec3 center_pos;
};

}  // namespace hoshi
