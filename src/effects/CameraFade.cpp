/*
 * Covers the screen with a masked picture and uncovers it again, with an optional action or scene
 * load on the way. The static forms fill in defaults and end in three calls that start a routine
 * on the single instance: OneWay for one direction, Transition for cover, hold and uncover, and
 * TransitionWith for a hold that lasts as long as a given routine. They all drive the picture
 * through SetAlpha, from 0 (clear) to 1 (full cover). The class-wide IsFadeLock keeps the cover up
 * while it is true, and ismaskupdate lets EndTransition stop HoldCover.
 */
#include "effects/CameraFade.h"

#include "core/Utf8Chars.h"
#include "effects/FadeProgress.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Material.h"
#include "platform/ui/UISprite.h"

namespace hoshi {

using platform::NextFrame;
using platform::Routine;
using platform::RoutineHandle;
using platform::Time;
using platform::WaitSeconds;
using platform::WaitUntil;

void CameraFade::RegisterEnums() {
    auto& r = platform::TypeRegistry::Global();
    r.AddEnum<Mode>("CameraFade.Mode", {{"In", Mode::In}, {"Out", Mode::Out}});
    r.AddEnum<LoadingTextShow>("CameraFade.LoadingTextShow",
                               {{"OFF", LoadingTextShow::OFF}, {"ON", LoadingTextShow::ON}});
}

void CameraFade::Describe(platform::TypeBuilder<CameraFade>& t) {
    t.field("trans_slider", &CameraFade::trans_slider);
    t.field("trans_interval", &CameraFade::trans_interval);
    t.field("isloadtext_show", &CameraFade::isloadtext_show);
    t.field("fade_materials", &CameraFade::fade_materials);
    t.field("loading_text", &CameraFade::loading_text);
    t.field("body", &CameraFade::body);
    t.field("loading_label", &CameraFade::loading_label);
    t.field("fadeimage", &CameraFade::fadeimage);
    t.op("Trans", &CameraFade::OpTrans);
    t.op("FadeIn", &CameraFade::OpFadeIn);
    t.op("FadeOut", &CameraFade::OpFadeOut);
    t.op("TransToScene", &CameraFade::OpTransToScene);
}

void CameraFade::Awake() {
    // On a duplicate the object has just been handed over for destruction, so none of the setup
    // below runs.
    if (!CheckInstance()) return;
    Object()->SetName("CameraFade");
    if (!fadeimage && body) fadeimage = body->GetComponentInChildren<platform::UISprite>(true);
    if (body && body->ActiveSelf()) SetCameraActive(false);
    IsLoadingTextShow = isloadtext_show == LoadingTextShow::ON;
}

void CameraFade::Start() {
    // The instance has to survive scene loads because its own routines load a scene midway and
    // still have to uncover afterwards. A duplicate fails this test.
    if (Existing() == this) platform::Engine::Current().Scenes().DontDestroyOnLoad(Object());
}

void CameraFade::SetAlpha(float cover) {
    sprite_alpha = cover;
    UpdateMaskCutout(cover);
}

void CameraFade::UpdateMaskCutout(float range) {
    // The material's value runs opposite to the cover: a cover of 1 writes 0, a cover of 0.25
    // writes 0.75.
    if (fadeimage && fadeimage->material) fadeimage->material->SetFloat("_Range", 1 - range);
}

void CameraFade::SetCameraActive(bool isactive) {
    IsActive = isactive;
    ShowBody(isactive);
    if (loading_label) loading_label->text.clear();
    SetAlpha(isactive ? 1 : 0);
}

void CameraFade::ShowBody(bool shown) {
    if (body) body->SetActive(shown);
}

// A missing label counts as hidden, which also ends TypeLoadingText.
bool CameraFade::LabelShown() const { return loading_label && loading_label->Object()->ActiveSelf(); }

void CameraFade::LoadIfNamed(const std::string& scenename) {
    if (!scenename.empty()) platform::Engine::Current().Scenes().LoadScene(scenename);
}

// ---- The class-wide forms

RoutineHandle CameraFade::StartFade(Mode mode, float interval) { return StartFadeToSceneThen(mode, interval, "", {}); }

RoutineHandle CameraFade::StartFadeToScene(Mode mode, float interval, const std::string& scenename) {
    return StartFadeToSceneThen(mode, interval, scenename, {});
}

RoutineHandle CameraFade::StartFadeToSceneThen(Mode mode, float interval, const std::string& scenename, Action action) {
    CameraFade& self = Instance();
    return self.StartRoutine(self.OneWay(mode, interval, scenename, std::move(action)));
}

RoutineHandle CameraFade::Trans(float interval) { return TransToSceneWaitThen(interval, "", -1, {}); }

RoutineHandle CameraFade::TransToScene(float interval, const std::string& scenename) {
    return TransToSceneWaitThen(interval, scenename, -1, {});
}

RoutineHandle CameraFade::TransWait(float interval, float wait) { return TransToSceneWaitThen(interval, "", wait, {}); }

RoutineHandle CameraFade::TransThen(float interval, Action action) {
    return TransToSceneWaitThen(interval, "", -1, std::move(action));
}

RoutineHandle CameraFade::TransThenWait(float interval, Action action, float wait) {
    return TransToSceneWaitThen(interval, "", wait, std::move(action));
}

RoutineHandle CameraFade::TransToSceneWait(float interval, const std::string& scenename, float wait) {
    return TransToSceneWaitThen(interval, scenename, wait, {});
}

// The shorter Trans forms pass a wait of -1, which Transition replaces with trans_interval; a wait
// of 0 means no hold at all.
RoutineHandle CameraFade::TransToSceneWaitThen(float interval, const std::string& scenename, float wait, Action action) {
    CameraFade& self = Instance();
    return self.StartRoutine(self.Transition(interval, scenename, wait, std::move(action)));
}

RoutineHandle CameraFade::TransRoutine(float interval, Routine routine) {
    return TransToSceneRoutine(interval, "", std::move(routine));
}

RoutineHandle CameraFade::TransToSceneRoutine(float interval, const std::string& scenename, Routine routine) {
    CameraFade& self = Instance();
    return self.StartRoutine(self.TransitionWith(interval, scenename, std::move(routine)));
}

void CameraFade::OpTrans(float interval) { Trans(interval); }
void CameraFade::OpFadeIn(float interval) { StartFade(Mode::In, interval); }
void CameraFade::OpFadeOut(float interval) { StartFade(Mode::Out, interval); }
// trans_interval serves here as the fade time and, through the default wait, as the hold too. At
// 0.5 that makes about 0.5 s to cover, 0.5 s held and 0.5 s to uncover, longer if IsFadeLock is
// set.
void CameraFade::OpTransToScene(const std::string& scenename) { TransToScene(trans_interval, scenename); }

// ---- The routines

// Each frame starts from the cover the last frame applied, so the approach is faster than
// linear and lands on the end value within the interval.
Routine CameraFade::OneWay(Mode mode, float interval, std::string scenename, Action action) {
    IsActive = true;
    ShowBody(true);
    float start = Time::timeSinceLevelLoad;
    float from = mode == Mode::Out ? 1.0f : 0.0f;
    const float to = mode == Mode::Out ? 0.0f : 1.0f;
    SetAlpha(from);
    if (mode == Mode::Out && IsFadeLock) {
        co_await WaitUntil([] { return !IsFadeLock; });
        // The clock restarts after the lock, so the time spent waiting does not count as fading.
        // Otherwise a 3 s wait before a 1 s fade would end the loop after its first pass.
        start = Time::timeSinceLevelLoad;
    }
    for (float elapsed = 0; elapsed <= interval; elapsed = Time::timeSinceLevelLoad - start) {
        // With progress 0.5 and then 0.75 while covering, the cover goes from 0 to 0.5 and then to
        // 0.5 + 0.5 * 0.75 = 0.875.
        const float cover = from + (to - from) * FadeProgress(elapsed, interval);
        SetAlpha(cover);
        from = cover;
        if (loading_label) loading_label->color.a = cover;
        // A zero interval makes one pass and goes on to the action and the scene load without
        // waiting a frame.
        if (interval <= 0) break;
        co_await NextFrame{};
    }
    if (action) action();
    LoadIfNamed(scenename);
    IsActive = false;
    ShowBody(false);
}

// Covers (covering) or uncovers over `interval`; a zero interval lands at once.
Routine CameraFade::Cover(float interval, bool covering) {
    const float start = Time::timeSinceLevelLoad;
    for (float elapsed = 0; interval > 0 && elapsed <= interval; elapsed = Time::timeSinceLevelLoad - start) {
        const float p = FadeProgress(elapsed, interval);
        SetAlpha(covering ? p : 1 - p);
        co_await NextFrame{};
    }
    // The loop leaves once elapsed exceeds the interval, so the exact end value has to be set
    // here.
    SetAlpha(covering ? 1 : 0);
}

void CameraFade::AtFullCover() {
    if (IsLoadingTextShow && loading_label) {
        // The label is shown before typing starts, because TypeLoadingText ends at once when it
        // finds the label hidden.
        loading_label->Object()->SetActive(true);
        StartRoutine(TypeLoadingText());
    }
}

// The scene name and action are taken by value, since the routine goes on after its caller has
// returned and a reference could then be dangling.
Routine CameraFade::Transition(float interval, std::string scenename, float wait, Action action) {
    IsActive = true;
    ShowBody(true);
    SetAlpha(0);
    co_await Cover(interval, true);
    AtFullCover();
    // Runs under full cover and before the scene load, so what it changes is not seen until the
    // uncovering.
    if (action) action();
    hold_ = StartRoutine(HoldCover(1));
    LoadIfNamed(scenename);
    // The lock is tested once, after the load call: if it is set by then, the cover stays until it
    // is cleared, and the hold time below is added after that.
    if (IsFadeLock) co_await WaitUntil([] { return !IsFadeLock; });
    IsFadeLock = false;
    const float hold = wait >= 0 ? wait : trans_interval;
    if (hold > 0) co_await WaitSeconds{hold};
    // Must come before the uncovering: while ismaskupdate is true, HoldCover writes full cover to
    // the material every frame and would work against Cover.
    EndTransition();
    co_await Cover(interval, false);
    // The flag returns to true after each transition, so setting it to false suppresses the
    // loading text for one transition only.
    if (!IsLoadingTextShow) IsLoadingTextShow = true;
    IsActive = false;
    ShowBody(false);
}

Routine CameraFade::TransitionWith(float interval, std::string scenename, Routine routine) {
    IsActive = true;
    ShowBody(true);
    SetAlpha(0);
    co_await Cover(interval, true);
    AtFullCover();
    hold_ = StartRoutine(HoldCover(1));
    LoadIfNamed(scenename);
    // The given routine takes the place of the lock and the timed hold in Transition: the cover
    // stays until it finishes. Without a valid routine the uncovering starts straight away.
    if (routine.Valid()) co_await std::move(routine);
    EndTransition();
    co_await Cover(interval, false);
    if (!IsLoadingTextShow) IsLoadingTextShow = true;
    IsActive = false;
    ShowBody(false);
}

// Step 5 of a transition: the loading text goes, the hold lets go of the cover.
void CameraFade::EndTransition() {
    if (IsLoadingTextShow && loading_label) loading_label->Object()->SetActive(false);
    ismaskupdate = false;
}

Routine CameraFade::HoldCover(float range) {
    ismaskupdate = true;
    // Writes only the material's cutout, leaving sprite_alpha alone. Clearing the flag ends the
    // loop when the routine next resumes.
    while (ismaskupdate) {
        UpdateMaskCutout(range);
        co_await NextFrame{};
    }
}

Routine CameraFade::TypeLoadingText() {
    // Types the text out, pauses and starts over for as long as the label is shown. For "ab" the
    // label reads "a", then "ab", and is then cleared after the pause.
    while (LabelShown()) {
        loading_label->text.clear();
        for (const std::string& c : Utf8Chars(loading_text)) {
            loading_label->text += c;
            co_await WaitSeconds{0.01f};
            // EndTransition can hide the label during the wait, so this is tested after each
            // character and typing stops there.
            if (!LabelShown()) co_return;
        }
        // The pause is a random 0.1 to 0.5 of trans_interval; at 2 that is between 0.2 and 1
        // second.
        co_await WaitSeconds{trans_interval * platform::Random::Range(0.1f, 0.5f)};
    }
}

}  // namespace hoshi
