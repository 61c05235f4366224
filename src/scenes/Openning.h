#pragma once
#include <string>
#include <vector>

#include "engine/dialogue/TextEvent.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class TweenAlpha;
}

namespace hoshi {

class UI_Fade;
class UI_Text;

// The opening story, on its own (no stage frame): after the fade-in, five title cards come
// one per press of `pushbtn`; the fourth press changes the picture under a blackout and shows
// the mysterious letters and then the player's name entry (`nameentry`; NameEntered moves
// on); `actionbtn` opens the curtain on the afternoon scene and its
// dialogue "オープニングセリフ", which `tapbtn` advances. The tenth tap closes it, fades to
// black and loads Stage01 4.5 s later. Every press shows `block` and a routine hides it a
// second later, so presses come one a second at most.
//
// The dialogue runs here, not on the stage frame: the same records and text widget, no
// portraits, and a tap after the block's last line closes the frame.
class Openning : public platform::Component {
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

    platform::SceneObject* text_frame = nullptr;
    std::vector<TextEvent> stage_text;
    UI_Text* text = nullptr;
    platform::SceneObject* tapbtn = nullptr;
    platform::SceneObject* pushbtn = nullptr;
    platform::SceneObject* actionbtn = nullptr;
    // The player's name entry, shown between the letters and the curtain; without one the
    // curtain's button comes at once.
    platform::SceneObject* nameentry = nullptr;
    OpObj opj;
    platform::TweenAlpha* blackout = nullptr;
    platform::TweenAlpha* nazomoji = nullptr;
    platform::TweenAlpha* makuopnings = nullptr;
    // The afternoon scene's pictures: 0, 2, 3, 4 and 6 come with the curtain, 5 with the taps.
    std::vector<platform::TweenAlpha*> Teachertween;
    std::vector<platform::TweenAlpha*> labeltween;  // the five title cards
    platform::SceneObject* block = nullptr;
    UI_Fade* fade = nullptr;

    int opcnt = 0;     // title cards advanced so far
    int talkcnt = 0;   // dialogue taps so far
    bool text_event_check = false;  // the block's last line is on screen
    int text_pointer = 0;

    static constexpr int kCards = 5;
    static constexpr int kLastTap = 10;

    static void Describe(platform::TypeBuilder<Openning>& t);

    void Awake() override;
    platform::Routine StartAsync() override;

    void OnPush();
    void ActionBtn();
    // The name was confirmed: the entry goes and the curtain's button comes.
    void NameEntered();
    void OnBtn();
    // Opens the event's block at `text_num` (-1 is 0). An unknown event leaves the frame
    // shown and empty, with a log line.
    void TextShow(const std::string& text_name, int text_num, bool btnact);
    // Completes the line being revealed, shows the next one, or after the last line closes
    // the frame.
    void TextChange();

private:
    void InitFade();
    void Play(platform::TweenAlpha* tween, bool forward, const char* field);
    // Entry `index` of a tween list; null, with a log line, when the list is shorter.
    platform::TweenAlpha* Entry(const std::vector<platform::TweenAlpha*>& list, int index, const char* field);
    platform::Routine CardWait();
    platform::Routine PictureChange();
    platform::Routine CurtainOpen();
    platform::Routine TapWait();
    platform::Routine EndRoutine();
    platform::Routine LineRun(const TextEvent& event, int n, std::string mode, bool btnact);
};

}  // namespace hoshi
