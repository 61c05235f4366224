#include "scenes/StoryEndManager.h"

#include "engine/frame/Shown.h"
#include "engine/panels/UI_Toolbar.h"
#include "platform/device/UrlOpener.h"
#include "platform/settings/Settings.h"
#include "platform/ui/TweenAlpha.h"
#include "sound/SoundManager.h"

namespace hoshi {

using platform::Routine;
using platform::TweenAlpha;
using platform::WaitSeconds;

void StoryEndManager::Describe(platform::TypeBuilder<StoryEndManager>& t) {
    t.base<GameManager>();
    t.op("OnLineFriends", &StoryEndManager::OnLineFriends);
}

Routine StoryEndManager::StartAsync() {
    co_await GameManager::StartAsync();
    line_url = platform::Settings::GetString("social.line");
    if (UI_Toolbar* tool = Tool("the ending's toolbar")) {
        SetShown(tool->top.obj, false);
        // A story scene's start fades no bar in, and the talk's frame is in the bottom one.
        SetShown(tool->bottom.obj, true);
        SetShown(tool->action.obj, true);
        SetShown(tool->move.obj, false);
    }
    co_await WaitSeconds{0.01f};
    // Takes the counter from 0 to 1 before the first section opens, so a subclass that switches on
    // it sees the first press after the talk begins as section 1.
    ++SectionCounter();
    Section(0);
    SoundManager::Instance().playBGM("end");
}

void StoryEndManager::Section(int line) {
    UpscreenShow("Up_Text", "upscreen", false);
    // event_ is a borrowed pointer: the string given to the constructor must outlive the
    // component, as a literal does.
    TextShow(event_, line, true);
}

void StoryEndManager::Enter(int section) {
    SectionCounter() = section;
    if (UI_Toolbar* tool = Tool("the ending's toolbar")) SetShown(tool->move.obj, false);
}

Routine StoryEndManager::ShowAfter(float seconds, int line) {
    co_await WaitSeconds{seconds};
    Section(line);
}

void StoryEndManager::Play(TweenAlpha* tween, bool forward) {
    if (tween) tween->Play(forward);
}

void StoryEndManager::PlayOwn(platform::SceneObject* picture, bool forward) {
    // A picture without the tween hands Play a null, which it ignores.
    if (picture) Play(picture->GetComponent<TweenAlpha>(), forward);
}

void StoryEndManager::OnLineFriends() { platform::UrlOpener::Open(line_url); }

}  // namespace hoshi
