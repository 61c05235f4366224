/*
 * Feeds presses from two sources, the OnPress callback and a scan of the touches in Update, into
 * the same state. state_flg marks an open press and keeps the source that comes second from
 * invoking On_Press or On_Release again. A release raises dub_tap, and the end of Update turns two
 * of them into a double tap or lets a single one expire.
 */
#include "widgets/SceneEventTrigger.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"

namespace hoshi {

using platform::TouchPhase;

void SceneEventTrigger::Describe(platform::TypeBuilder<SceneEventTrigger>& t) {
    t.field("On_Press", &SceneEventTrigger::On_Press);
    t.field("On_Release", &SceneEventTrigger::On_Release);
    t.field("On_Hold", &SceneEventTrigger::On_Hold);
    t.field("On_Exit", &SceneEventTrigger::On_Exit);
    t.field("On_DubClick", &SceneEventTrigger::On_DubClick);
    t.field("dub_time", &SceneEventTrigger::dub_time);
}

void SceneEventTrigger::OnPress(bool down) {
    if (down) {
        if (!state_flg) Press();
    } else if (state_flg) {
        Release();
    }
}

void SceneEventTrigger::Press() {
    state_flg = true;
    On_Press.Invoke();
}

void SceneEventTrigger::Release() {
    state_flg = false;
    ++dub_tap;
    On_Release.Invoke();
}

void SceneEventTrigger::Exit() {
    state_flg = false;
    // Leaving breaks a double tap in progress: a release counted earlier no longer pairs with the
    // next one.
    ResetDoubleTap();
    On_Exit.Invoke();
}

void SceneEventTrigger::ResetDoubleTap() {
    dub_temp = 0;
    dub_tap = 0;
}

void SceneEventTrigger::Update() {
    const std::vector<platform::Touch>& touches = platform::Input::Touches();
    finger_num = static_cast<int>(touches.size());
    for (const platform::Touch& touch : touches) {
        // The frontmost object under the touch, as the tap routing found it, so covers and
        // blockers in front of this object count as "elsewhere".
        const platform::SceneObject* hit = touch.hit.object;
        if (hit && hit->Name() == Object()->Name()) {
            if (touch.phase == TouchPhase::Began) {
                if (!state_flg) Press();
            } else if (touch.phase == TouchPhase::Ended) {
                // The count falls for touches ended here and touches elsewhere, not for one still
                // held here. With one touch elsewhere and then one ending here it goes 2, 1, 0 and
                // releases.
                if (--finger_num == 0 && state_flg) Release();
            }
        } else if (--finger_num == 0) {
            Exit();
        }
    }
    // A press found in the scan above already counts as held, so On_Press and On_Hold can run in
    // the same frame.
    if (state_flg) On_Hold.Invoke();
    if (dub_tap == 2) {
        On_DubClick.Invoke();
        ResetDoubleTap();
    } else if (dub_tap == 1) {
        dub_temp += platform::Time::deltaTime;
        if (dub_temp >= dub_time) ResetDoubleTap();
    }
}

}  // namespace hoshi
