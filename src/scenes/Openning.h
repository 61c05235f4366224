#pragma once
#include <string>
#include <vector>

#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "scenes/StoryDialogue.h"

namespace hoshi::platform {
class TweenAlpha;
}

namespace hoshi {

class UI_Fade;
class myFade;

// The opening story, on its own (no stage frame): after the fade-in, five title cards come
// one per press of `pushbtn`; the fourth press changes the picture under a blackout and shows
// the mysterious letters and then the player's name entry (`nameentry`; NameEntered moves
// on); `actionbtn` opens the curtain on the afternoon scene and its
// dialogue "オープニングセリフ", which `tapbtn` advances. The tenth tap closes it, fades to
// black and 4.5 s later loads Stage01 under the loading cover (FadeManager), which lifts over
// the stage. The blackout is a picture stepped by its myFade, 2 s each way. Every press shows `block` and a routine hides it a
// second later, so presses come one a second at most.
//
// The dialogue runs on StoryDialogue, not on the stage frame.
class Openning : public StoryDialogue {
public:
    // The opening's pictures; only the first two are switched.
    struct OpObj {
        platform::SceneObject* fastscreen = nullptr;
        platform::SceneObject* secondscreen = nullptr;
        platform::SceneObject* maku = nullptr;
        platform::SceneObject* nazomoji = nullptr;
        std::vector<platform::SceneObject*> manobjs;

        static void Describe(platform::TypeBuilder<OpObj>& t);
    };

    platform::SceneObject* pushbtn = nullptr;
    platform::SceneObject* actionbtn = nullptr;
    // The player's name entry, shown between the letters and the curtain; without one the
    // curtain's button comes at once.
    platform::SceneObject* nameentry = nullptr;
    OpObj opj;
    myFade* blackout = nullptr;
    platform::TweenAlpha* nazomoji = nullptr;
    platform::TweenAlpha* makuopnings = nullptr;
    // The afternoon scene's pictures: 0, 2, 3, 4 and 6 come with the curtain, 5 with the taps.
    std::vector<platform::TweenAlpha*> Teachertween;
    std::vector<platform::TweenAlpha*> labeltween;  // the five title cards
    platform::SceneObject* block = nullptr;
    UI_Fade* fade = nullptr;

    int opcnt = 0;     // title cards advanced so far
    int talkcnt = 0;   // dialogue taps so far

    static constexpr int kCards = 5;
    static constexpr int kLastTap = 10;
    static constexpr float kLoadCoverLifts = 1.0f;  // seconds the loading cover brightens over stage 1

    static void Describe(platform::TypeBuilder<Openning>& t);

    void Awake() override;
    platform::Routine StartAsync() override;

    void OnPush();
    void ActionBtn();
    // The name was confirmed: the entry goes and the curtain's button comes.
    void NameEntered();
    void OnBtn();

private:
    void InitFade();
    void Play(platform::TweenAlpha* tween, bool forward, const char* field);
    // The blackout picture fades to black (or back to clear) by its own myFade.
    void Blackout(bool to_black);
    // Entry `index` of a tween list; null, with a log line, when the list is shorter.
    platform::TweenAlpha* Entry(const std::vector<platform::TweenAlpha*>& list, int index, const char* field);
    platform::Routine CardWait();
    platform::Routine PictureChange();
    platform::Routine CurtainOpen();
    platform::Routine TapWait();
    platform::Routine EndRoutine();
};

}  // namespace hoshi
