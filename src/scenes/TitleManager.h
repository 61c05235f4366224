#pragma once
#include <string>

#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class TweenAlpha;
}

namespace hoshi {

class KelPackage_;
class UI_Fade;

// The controller of the title: from black it fades in, plays the title music, reveals the
// logo and then the buttons; the start button leads into the opening, the select button to
// the stage select. Once stage 8 has been cleared the title shows its cleared mark and an
// extra decoration, and the ambience is the title music instead of the waves.
//
// Every field is optional scene content: what is missing is skipped with a log line, and the
// title still becomes usable.
class TitleManager : public platform::Component {
public:
    UI_Fade* fade = nullptr;
    KelPackage_* kelpackage = nullptr;  // the recommended-apps pack panel; nothing reads it
    // Holds every title button off while shown: until the buttons are revealed, and while
    // the title is being left.
    platform::SceneObject* block = nullptr;
    platform::TweenAlpha* titles = nullptr;
    platform::TweenAlpha* btns = nullptr;
    platform::TweenAlpha* titleundersmoke = nullptr;
    platform::SceneObject* gameclear = nullptr;
    platform::SceneObject* endingbtn = nullptr;  // shown with the cleared mark

    static void Describe(platform::TypeBuilder<TitleManager>& t);

    // The screen starts black.
    void Awake() override;
    // Cleared mark, the ad-data refresh, the 3 s fade-in, music, logo, and 1.2 s later the
    // buttons.
    platform::Routine StartAsync() override;

    void OnStartBtn();
    void OnSelectBtn();
    // The story ending the player has earned (EarnedEnding); nothing before stage 8 is cleared.
    void OnEndingBtn();
    // Leaves the title for "Title", "Select", "Openning" or a story ending: the waves (or,
    // after the clear, the title music) fade out and the screen change's cover (CameraFade)
    // closes over kLeaveSeconds, the next scene loads under it with the loading text, and the
    // cover lifts over that scene. A name that leads to no scene the game has changes nothing.
    platform::Routine SceneMove(std::string scene_name);
    // The recommended-apps panel closed: the title's reveal again.
    void OnKelPackageClose();
    // Opens the privacy policy page (the setting "app.privacy_url") in the browser.
    void OnPrivacy();

    // The game is finished: stage 8 has been saved as cleared. Read afresh at every use.
    static bool GameCleared();

    static constexpr float kFadeInSeconds = 3.0f;
    static constexpr float kButtonsAfter = 1.2f;
    static constexpr float kLeaveSeconds = 1.0f;

private:
    void Reveal(platform::TweenAlpha* tween, const char* field);
    platform::Routine RevealAgain();
};

}  // namespace hoshi
