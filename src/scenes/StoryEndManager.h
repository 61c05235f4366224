#pragma once
#include <string>

#include "engine/frame/GameManager.h"

namespace hoshi::platform {
class TweenAlpha;
}

namespace hoshi {

// What the two endings told on the stage frame share: the talk (one dialogue event in the
// zoom view "Up_Text") is cut into sections, and each back or close press after a section
// moves the ending on. The first frame fades the scene in, shows the bottom bar's action
// group for the talk, opens the first section at line 0 and plays "end". The friend page's
// address is the setting "social.line".
class StoryEndManager : public GameManager {
public:
    std::string line_url;

    static void Describe(platform::TypeBuilder<StoryEndManager>& t);

    platform::Routine StartAsync() override;
    // Opens the friend page in the browser, without a sound.
    void OnLineFriends();

protected:
    explicit StoryEndManager(const char* event) : event_(event) {}

    // The section counter of the ending (0 until the first section has started).
    virtual int& SectionCounter() = 0;

    // The zoom view "Up_Text" with the event's block from `line`.
    void Section(int line);
    // The counter becomes `section`; the bar's move group stays hidden through the talk.
    void Enter(int section);
    platform::Routine ShowAfter(float seconds, int line);

    static void Play(platform::TweenAlpha* tween, bool forward);
    // Plays the alpha tween a picture carries on its own object.
    static void PlayOwn(platform::SceneObject* picture, bool forward);

private:
    const char* event_;
};

}  // namespace hoshi
