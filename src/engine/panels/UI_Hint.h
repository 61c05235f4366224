#pragma once
#include "core/Signal.h"
#include "engine/ports/VideoAdsPort.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class Label;
}

namespace hoshi {

class HintTextPort;

// The hint panel: three tabs in order of help (first hint, second hint, answer). Each tab is
// locked until the player watches one rewarded video for it; unlocking a tab shows its text
// and the next tab's button. The unlocks are kept per stage ("Hint" + stage + "_0/_1/_2").
//
// The video's result may arrive on the ad service's thread and after this scene is gone: the
// listener only posts the result to the frame, where it runs if the panel still exists.
class UI_Hint : public platform::Component {
public:
    platform::SceneObject* obj = nullptr;
    // Each tab's content; exactly one is shown while the panel is open.
    platform::SceneObject* hint01on = nullptr;
    platform::SceneObject* hint02on = nullptr;
    platform::SceneObject* answeron = nullptr;
    // Each tab's locked view: the offer to watch a video.
    platform::SceneObject* hint01ad = nullptr;
    platform::SceneObject* hint02ad = nullptr;
    platform::SceneObject* answerad = nullptr;
    // The answer tab's unlocked content.
    platform::SceneObject* answerobj = nullptr;
    HintTextPort* text_dl = nullptr;
    platform::Label* hint01_label = nullptr;
    platform::Label* hint02_label = nullptr;
    platform::Label* answer_label = nullptr;
    // The buttons of the second and the answer tab, shown once the tab before is unlocked.
    platform::SceneObject* hint02bg = nullptr;
    platform::SceneObject* answerbg = nullptr;
    platform::SceneObject* hint_bg = nullptr;
    platform::SceneObject* rectongle_back = nullptr;
    // The notice shown when no video can be played.
    platform::SceneObject* AdNG = nullptr;

    static void Describe(platform::TypeBuilder<UI_Hint>& t);

    // Launches the start-up routine for the current stage.
    void Init();
    // Waits 1 s, reads the stage's three texts into the labels, lays out the background.
    platform::Routine StartUp(int stage);
    // What opening the panel shows: the first tab, and the buttons of the tabs already open.
    void OnOpen(int stage);

    void OnHint01();
    void OnHint02();
    void OnAnswer();
    // Watch a video for the tab shown.
    void OnMovieLook();
    void RewardCall();
    // The rewarded video's result, on the frame thread.
    void RewardHandler(VideoAdsPort& sender, REWARD_RESULT result);
    // Decline the offer: back to the first tab.
    void OnLookNo();
    void OnHintClose();
    // Hides the no-video notice.
    void OnAdNGClose();

    // The rectangle banner's place at the top; the tabs, texts and buttons lie below it.
    static constexpr float kBackgroundHeight = 500;

private:
    bool use_safeArea = true;
    Signal<VideoAdsPort&, REWARD_RESULT>::Connection reward_listener_;

    void Rewardng();
    void Rewardok();
    platform::Routine Unlock();
    void ShowTab(platform::SceneObject* content, platform::SceneObject* offer, platform::SceneObject* text,
                 int tab);
};

}  // namespace hoshi
