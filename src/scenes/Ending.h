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

// The story's close, reached when stage 8 is cleared: after the opening flash the dialogue
// "エンディングセリフ" runs from line 6; each tap on `tapbtn` advances it and holds the next tap
// off for a second (`block`). The tenth tap fades to white, changes the picture and goes on
// from line 17; the eleventh brings the teacher's pictures, the thirteenth fades to black;
// the sixteenth closes the text and reveals the result panel, whose home button returns to
// the title. Nothing is saved here: the cleared mark was saved by stage 8.
class Ending : public StoryDialogue {
public:
    // The ending's pictures: the second is up from the start, the third comes with the
    // white-out, the first behind the result panel.
    struct EdObj {
        platform::SceneObject* fastscreen = nullptr;
        platform::SceneObject* secondscreen = nullptr;
        platform::SceneObject* thirdscreen = nullptr;

        static void Describe(platform::TypeBuilder<EdObj>& t);
    };

    EdObj edj;
    platform::TweenAlpha* whiteout = nullptr;  // forward: to white
    platform::TweenAlpha* blackout = nullptr;  // forward: to black
    // The teacher's pictures: 1 and 2 come with the eleventh tap and go with the thirteenth.
    std::vector<platform::TweenAlpha*> Teachertween;
    platform::TweenAlpha* WhiteWaoos = nullptr;  // the opening flash
    platform::SceneObject* block = nullptr;
    platform::SceneObject* result = nullptr;
    platform::SceneObject* resultobj = nullptr;
    platform::SceneObject* resultbtn = nullptr;
    std::string line_url;     // the friend page, from the settings

    int talkcnt = 0;  // taps on tapbtn so far

    static constexpr const char* kEvent = "エンディングセリフ";
    static constexpr int kFirstLine = 6;
    static constexpr int kSecondLine = 17;
    static constexpr int kPictureTap = 10;
    static constexpr int kTeacherTap = 11;
    static constexpr int kBlackoutTap = 13;
    static constexpr int kResultTap = 16;

    static void Describe(platform::TypeBuilder<Ending>& t);

    void Awake() override;
    platform::Routine StartAsync() override;

    void OnBtn();
    void OnHome();
    void OnLineFriends();

protected:
    void LineRevealed() override;

private:
    void Play(platform::TweenAlpha* tween, bool forward, const char* field);
    platform::TweenAlpha* Teacher(int index);
    platform::Routine TapWait();
    platform::Routine PictureChange();
    platform::Routine ResultRoutine();
    platform::Routine HomeRoutine();
};

}  // namespace hoshi
