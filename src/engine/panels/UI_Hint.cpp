/*
 * Carries the hint panel from loading its texts to unlocking them. StartUp fills the labels;
 * OnOpen and the tab handlers pick what to show from the unlock flags in the preference store.
 * OnMovieLook begins an unlock: RewardCall shows the video, its listener posts the result to the
 * frame, RewardHandler sorts it, and Unlock saves the flag and swaps the offer for the text. No
 * tab number travels along that path: Unlock finds its tab by which content is shown.
 */
#include "engine/panels/UI_Hint.h"

#include <string>
#include <vector>

#include "engine/frame/GameEngine.h"
#include "engine/frame/Shown.h"
#include "engine/panels/PanelLayout.h"
#include "engine/ports/HintTextPort.h"
#include "core/PrefKeys.h"
#include "platform/audio/Audio.h"
#include "platform/frame/FrameQueue.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Label.h"
#include "sound/SoundManager.h"

namespace hoshi {

using platform::Debug;
using platform::Routine;

namespace {

// These values go into the preference keys, so renumbering them would detach the unlocks already
// saved on a device.
enum Tab { kHint01 = 0, kHint02 = 1, kAnswer = 2 };

// A key that was never written reads as locked, so a new stage needs no set-up.
bool Unlocked(int stage, int tab) {
    return platform::PrefStore::Default().GetString(PrefKeys::Hint(stage, tab), PrefKeys::HintLocked) ==
           PrefKeys::HintUnlocked;
}

platform::SceneObject* ObjectOf(platform::Label* label) { return label ? label->Object() : nullptr; }

void SetText(platform::Label* label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void UI_Hint::Describe(platform::TypeBuilder<UI_Hint>& t) {
    t.field("obj", &UI_Hint::obj);
    t.field("hint01on", &UI_Hint::hint01on);
    t.field("hint02on", &UI_Hint::hint02on);
    t.field("answeron", &UI_Hint::answeron);
    t.field("hint01ad", &UI_Hint::hint01ad);
    t.field("hint02ad", &UI_Hint::hint02ad);
    t.field("answerad", &UI_Hint::answerad);
    t.field("answerobj", &UI_Hint::answerobj);
    t.field("text_dl", &UI_Hint::text_dl);
    t.field("hint01_label", &UI_Hint::hint01_label);
    t.field("hint02_label", &UI_Hint::hint02_label);
    t.field("answer_label", &UI_Hint::answer_label);
    t.field("hint02bg", &UI_Hint::hint02bg);
    t.field("answerbg", &UI_Hint::answerbg);
    t.field("hint_bg", &UI_Hint::hint_bg);
    t.field("rectongle_back", &UI_Hint::rectongle_back);
    t.field("use_safeArea", &UI_Hint::use_safeArea);
    t.field("AdNG", &UI_Hint::AdNG);
    t.op("Init", &UI_Hint::Init);
    t.op("OnHint01", &UI_Hint::OnHint01);
    t.op("OnHint02", &UI_Hint::OnHint02);
    t.op("OnAnswer", &UI_Hint::OnAnswer);
    t.op("OnMovieLook", &UI_Hint::OnMovieLook);
    t.op("OnLookNo", &UI_Hint::OnLookNo);
    t.op("OnHintClose", &UI_Hint::OnHintClose);
    t.op("OnAdNGClose", &UI_Hint::OnAdNGClose);
}

void UI_Hint::Init() { StartRoutine(StartUp(GameEngine::StageNum())); }

Routine UI_Hint::StartUp(int stage) {
    co_await platform::WaitSeconds{1};
    if (text_dl) {
        // Built outside the call: GCC cannot put a braced list into a coroutine frame.
        std::vector<std::string> kinds = {"hint01", "hint02", "answer"};
        co_await text_dl->Init(stage, std::move(kinds));
        SetText(hint01_label, text_dl->GetData("hint01"));
        SetText(hint02_label, text_dl->GetData("hint02"));
        SetText(answer_label, text_dl->GetData("answer"));
    } else {
        Debug::LogWarning("UI_Hint on " + Object()->Path() + " has no text_dl: the hints keep their placeholder");
    }
    // Runs after the texts have been awaited, so a slow load delays the background as well as the
    // labels.
    AnchorVertically(rectongle_back, {platform::AnchorTarget::Screen, SafeAreaOffset(use_safeArea)}, {},
                     kBackgroundHeight);
}

// The buttons use `stage`, while OnHint01 goes through ShowTab and reads GameEngine::StageNum();
// the two agree when the caller passes the current stage. A button depends on the tab before it:
// with the first hint unlocked and the second locked, hint02bg shows and answerbg does not.
void UI_Hint::OnOpen(int stage) {
    SetShown(AdNG, false);
    OnHint01();
    SetShown(hint02bg, Unlocked(stage, kHint01));
    SetShown(answerbg, Unlocked(stage, kHint02));
}

// Shows one tab's content: its text when the tab is unlocked, else the offer.
void UI_Hint::ShowTab(platform::SceneObject* content, platform::SceneObject* offer, platform::SceneObject* text,
                      int tab) {
    const bool open = Unlocked(GameEngine::StageNum(), tab);
    // The tab is chosen by comparing pointers, so `content` has to be one of these three members;
    // the other two are hidden in the same pass, which keeps one tab visible at a time.
    SetShown(hint01on, content == hint01on);
    SetShown(hint02on, content == hint02on);
    SetShown(answeron, content == answeron);
    SetShown(offer, !open);
    SetShown(text, open);
}

void UI_Hint::OnHint01() { ShowTab(hint01on, hint01ad, ObjectOf(hint01_label), kHint01); }
void UI_Hint::OnHint02() { ShowTab(hint02on, hint02ad, ObjectOf(hint02_label), kHint02); }
void UI_Hint::OnAnswer() { ShowTab(answeron, answerad, answerobj, kAnswer); }

// Switches the contents without ShowTab, so the first tab keeps the offer or text it last had.
void UI_Hint::OnLookNo() {
    SetShown(hint01on, true);
    SetShown(hint02on, false);
    SetShown(answeron, false);
}

void UI_Hint::OnHintClose() {
    SoundManager::Instance().playSE("select");
    SetShown(obj, false);
}

void UI_Hint::OnAdNGClose() { SetShown(AdNG, false); }

void UI_Hint::OnMovieLook() { RewardCall(); }

void UI_Hint::RewardCall() {
    VideoAdsPort& ads = VideoAdsPort::Current();
    // The callbacks below can run after the panel is gone, so they hold this reference and test
    // Get() instead of capturing `this`.
    const platform::Ref<UI_Hint> self(this);
    if (!ads.isAvailable_Reward()) {
        // The failure is posted too, so the notice appears from the frame queue, as it does when a
        // video fails later.
        platform::PostToFrame([self] {
            if (UI_Hint* hint = self.Get()) hint->Rewardng();
        });
        return;
    }
    // Subscribed before the show (replacing an earlier subscription), so a result the show
    // reports at once is not missed. The listener may run on the ad service's thread: it only
    // posts, and the panel is looked up again on the frame.
    reward_listener_ = ads.onRewardHandler.Add([self](VideoAdsPort& sender, REWARD_RESULT result) {
        // The sender travels as a pointer, so the port has to outlive the posted call.
        platform::PostToFrame([self, sender = &sender, result] {
            if (UI_Hint* hint = self.Get()) hint->RewardHandler(*sender, result);
        });
    });
    ads.RewardShow();
}

void UI_Hint::RewardHandler(VideoAdsPort& /*sender*/, REWARD_RESULT result) {
    // Dropped before the result is acted on: a subscription serves one video, and the next
    // RewardCall adds its own.
    reward_listener_.Reset();
    Debug::Log(std::string("REWARD_RESULT === ") + ResultName(result));
    switch (result) {
        case REWARD_RESULT::SUCESS: Rewardok(); break;
        case REWARD_RESULT::FAILED: Rewardng(); break;
        // A stopped video leaves the tab locked and shows no notice, so the player can simply ask
        // again.
        case REWARD_RESULT::STOP: break;
    }
}

void UI_Hint::Rewardng() {
    Debug::Log("広告なし");
    SetShown(AdNG, true);
}

void UI_Hint::Rewardok() {
    Debug::Log("Reward Sucess");
    StartRoutine(Unlock());
}

// Unlocks the tab whose content is shown when the routine resumes a frame later. If none is shown,
// nothing is saved, but audio still resumes.
Routine UI_Hint::Unlock() {
    co_await platform::NextFrame{};
    const int stage = GameEngine::StageNum();
    auto& prefs = platform::PrefStore::Default();
    if (IsShown(hint01on)) {
        // Written under the key that Unlocked reads: the first tab of stage 3 is "Hint3_0". The
        // lines after it bring the open panel to the state ShowTab and OnOpen would give it from
        // the store, so it need not be reopened.
        prefs.SetString(PrefKeys::Hint(stage, kHint01), PrefKeys::HintUnlocked);
        SetShown(hint01ad, false);
        SetShown(ObjectOf(hint01_label), true);
        SetShown(hint02bg, true);
    } else if (IsShown(hint02on)) {
        prefs.SetString(PrefKeys::Hint(stage, kHint02), PrefKeys::HintUnlocked);
        SetShown(hint02ad, false);
        SetShown(ObjectOf(hint02_label), true);
        SetShown(answerbg, true);
    } else if (IsShown(answeron)) {
        // The last tab has no successor, so no further button is revealed here.
        prefs.SetString(PrefKeys::Hint(stage, kAnswer), PrefKeys::HintUnlocked);
        SetShown(answerad, false);
        SetShown(answerobj, true);
    }
    if (platform::Audio* audio = platform::Audio::Current()) audio->ResumeAll();
}

}  // namespace hoshi
