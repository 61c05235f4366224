/*
 * Drives a demonstration scene in which each public operation finds its object, starts one effect
 * on it and reports through Light. Immediate effects report at once; timed ones report from a
 * coroutine that waits for them, or from a completion callback. Callbacks handed to other
 * components hold the gallery weakly, because they may fire after it is gone. When a needed object
 * or component is missing, most operations return early and their lamp stays dark.
 */
#include "effects/gallery/EffectsGallery.h"

#include "core/CSObjectExtension.h"
#include "core/MyExtention.h"
#include "core/ObjectPool.h"
#include "core/PublicMethod.h"
#include "core/SceneMerge.h"
#include "core/UIExtension.h"
#include "effects/AfterImage2D.h"
#include "effects/AnimationCompleted2D.h"
#include "effects/AnimatorCompleted2DToPool.h"
#include "effects/CameraFade.h"
#include "effects/FadeManager.h"
#include "effects/FadeManagerLib.h"
#include "effects/GlobalTextureOffset.h"
#include "effects/PopupDamageGen.h"
#include "effects/ShakeScreen.h"
#include "effects/SpriteParts.h"
#include "effects/TextureController.h"
#include "effects/myFade.h"
#include "effects/myFadeSprite.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UISprite.h"

namespace hoshi {

using platform::Ref;
using platform::Routine;
using platform::SceneObject;

void EffectsGallery::Describe(platform::TypeBuilder<EffectsGallery>& t) {
    t.field("stage", &EffectsGallery::stage);
    t.field("buttons", &EffectsGallery::buttons);
    t.field("status", &EffectsGallery::status);
    t.op("Trans", &EffectsGallery::Trans);
    t.op("FadeLoading", &EffectsGallery::FadeLoading);
    t.op("FadeOutImage", &EffectsGallery::FadeOutImage);
    t.op("MiniLoad", &EffectsGallery::MiniLoad);
    t.op("StepFade", &EffectsGallery::StepFade);
    t.op("StepFadeSprite", &EffectsGallery::StepFadeSprite);
    t.op("Texture", &EffectsGallery::Texture);
    t.op("Parts", &EffectsGallery::Parts);
    t.op("Scroll", &EffectsGallery::Scroll);
    t.op("Shake", &EffectsGallery::Shake);
    t.op("AfterImage", &EffectsGallery::AfterImage);
    t.op("Burst", &EffectsGallery::Burst);
    t.op("TapBurst", &EffectsGallery::TapBurst);
    t.op("AutoLayer", &EffectsGallery::AutoLayer);
    t.op("Popup", &EffectsGallery::Popup);
    t.op("Helpers", &EffectsGallery::Helpers);
    t.op("Merge", &EffectsGallery::Merge);
}

// Gives null, with a warning, both when the display itself is unset and when it has no such
// object; callers must test the result.
SceneObject* EffectsGallery::OnStage(const std::string& name) const {
    SceneObject* o = stage ? stage->FindInSubtree(name) : nullptr;
    if (!o) platform::Debug::LogWarning("EffectsGallery: the display has no \"" + name + "\"");
    return o;
}

// Lamp and status line are each optional, but the log line is written regardless. Lamps are only
// switched on here, so a second press leaves a lit lamp as it is.
void EffectsGallery::Light(const std::string& button, const std::string& what) {
    if (SceneObject* b = buttons ? buttons->Child(button) : nullptr)
        if (SceneObject* lamp = b->Child("Lamp")) lamp->SetActive(true);
    if (status) status->text = what;
    platform::Debug::Log("EffectsGallery: " + what);
}

// Button and message are taken by value because they must survive the wait.
Routine EffectsGallery::LightAfter(platform::RoutineHandle wait, std::string button, std::string what) {
    co_await wait;
    Light(button, what);
}

// ---- Screen transition fades

void EffectsGallery::Trans() {
    // The transition is already started by this call; the gallery merely waits on its handle
    // before reporting. The first callback runs between the two halves of the transition.
    auto h = CameraFade::TransThenWait(0.4f, [] { platform::Debug::Log("EffectsGallery: 画面が隠れている間に作業"); }, 0.8f);
    StartRoutine(LightAfter(h, "Trans", "CameraFade: 暗転して、また明るくなった"));
}

Routine EffectsGallery::Loading() {
    FadeManager::LoadingStart();
    co_await platform::WaitSeconds{1.2f};
    // Awaited directly, so the lamp lights only after the screen has brightened again.
    co_await FadeManager::Instance().Brightly(0.4f);
    Light("FadeLoading", "FadeManager: 読み込み中の点が増えて、消えた");
}

void EffectsGallery::FadeLoading() { StartRoutine(Loading()); }

void EffectsGallery::FadeOutImage() {
    SceneObject* pic = OnStage("FadePicture");
    if (!pic) return;
    // An earlier press leaves the picture faded out, so it is shown and made opaque again before
    // each run.
    pic->SetActive(true);
    auto* sprite = pic->GetComponent<platform::Sprite>();
    if (sprite) sprite->color.a = 1;
    FadeManagerLib& lib = FadeManagerLib::Instance();
    // The library object runs the fade itself; the gallery waits through the handle.
    auto h = lib.StartRoutine(lib.FadeOutImage(sprite, 0.8f));
    StartRoutine(LightAfter(h, "FadeOutImage", "FadeManagerLib: 絵が消えた"));
}

void EffectsGallery::MiniLoad() {
    // Logged beforehand and without a lamp, since the scene being loaded is this gallery's own and
    // the reload takes the lamps with it.
    platform::Debug::Log("EffectsGallery: FadeManagerLib: 白く光って、画面が下から上がってくる");
    FadeManagerLib& lib = FadeManagerLib::Instance();
    lib.StartRoutine(lib.MiniLoadScene("EffectsGallery", 0.3f));
}

void EffectsGallery::StepFade() {
    SceneObject* o = OnStage("StepPanel");
    auto* fade = o ? o->GetComponent<myFade>() : nullptr;
    if (!fade) return;
    // InitFade comes first so that it cannot overwrite the values set after it.
    fade->InitFade();
    fade->alfa = 1;
    fade->isFadeOut = true;
    fade->speed = 0.02f;
    // The callback is set again on each press and holds the gallery weakly, as the fade may
    // outlast it.
    fade->onCompleteFadeOut = [self = Ref<EffectsGallery>(this)] {
        if (self) self->Light("StepFade", "myFade: 1フレームずつ薄くなった");
    };
}

void EffectsGallery::StepFadeSprite() {
    SceneObject* o = OnStage("StepSprite");
    auto* fade = o ? o->GetComponent<myFadeSprite>() : nullptr;
    if (!fade) return;
    // As in StepFade, the settings follow InitFade so that they stand.
    fade->InitFade();
    fade->isFadeIn = true;
    fade->fadechain = true;
    fade->speed = 0.02f;
    fade->onCompleteFadeIn = [self = Ref<EffectsGallery>(this)] {
        if (self) self->Light("StepFadeSprite", "myFadeSprite: 1フレームずつ濃くなった");
    };
}

// ---- Sprite and screen effects

void EffectsGallery::Texture() {
    SceneObject* o = OnStage("Sky");
    auto* sky = o ? o->GetComponent<TextureController>() : nullptr;
    if (!sky) return;
    // Picture 0 changes to 1 and everything else to 0, including -1 for a picture that is not in
    // the list.
    sky->ChangeNum(sky->GetNowSpriteNum() == 0 ? 1 : 0);
    Light("Texture", "TextureController: 絵が「" + sky->GetNowSprite() + "」になった");
}

void EffectsGallery::Parts() {
    SceneObject* o = OnStage("Parts");
    auto* parts = o ? o->GetComponent<SpriteParts>() : nullptr;
    if (!parts) return;
    StartRoutine(Blink(parts));
}

// The second fade starts when the first has ended, so the lamp lights after roughly 0.8 seconds.
// `parts` is a plain pointer kept across both waits, so its object has to live that long.
Routine EffectsGallery::Blink(SpriteParts* parts) {
    co_await parts->LerpAlpha(false, 0.4f);
    co_await parts->LerpAlpha(true, 0.4f);
    Light("Parts", "SpriteParts: 部品がそろって消えて、また現れた");
}

void EffectsGallery::Scroll() {
    SceneObject* o = OnStage("Strip");
    auto* scroll = o ? o->GetComponent<GlobalTextureOffset>() : nullptr;
    if (!scroll) return;
    // A horizontal speed of 0 serves as the stopped state. InitSpeed brings back the speed
    // recorded on the component's first frame.
    if (scroll->speed.x == 0)
        scroll->InitSpeed();
    else
        scroll->SetSpeed({0, 0});
    // The speed is read again after the switch, so the message tells the new state.
    Light("Scroll", scroll->speed.x == 0 ? "GlobalTextureOffset: 帯が止まった" : "GlobalTextureOffset: 帯が流れだした");
}

void EffectsGallery::Shake() {
    auto* shake = stage ? stage->GetComponent<ShakeScreen>() : nullptr;
    if (!shake) return;
    StartRoutine(ShakeAndSettle(shake));
}

// A shake ends at its far point; the gallery puts the display back where it stood.
Routine EffectsGallery::ShakeAndSettle(ShakeScreen* shake) {
    // 0.6 seconds at 0.05 a pass makes about 12 passes, and the await also covers the last one.
    // Resetting the position any earlier would be undone by the tween.
    co_await shake->ShakeStart(0.6f, 0.05f);
    shake->Object()->position = shake->init_position;
    Light("Shake", "ShakeScreen: 表示が揺れた");
}

// Starts eight copies 0.05 seconds apart, at x = -175, -125 and so on up to 175. A copy that
// cannot be had is skipped without changing the rhythm.
Routine EffectsGallery::Trail() {
    for (int i = 0; i < 8; ++i) {
        SceneObject* copy = ObjectPool::GetObject("EffectsAfterImage");
        if (auto* image = copy ? copy->GetComponent<AfterImage2D>() : nullptr)
            image->StartUp({-175.0f + 50 * i, -70, 0}, 0.5f, stage);
        co_await platform::WaitSeconds{0.05f};
    }
    // The last copy started 0.05 seconds before this wait, so 0.55 seconds pass for it, more than
    // the 0.5 given to StartUp. Counting the pool sooner could miss copies still on display.
    co_await platform::WaitSeconds{0.5f};
    Light("AfterImage", "AfterImage2D: 残像が流れて、" + std::to_string(ObjectPool::Instance().CountOf("EffectsAfterImage")) +
                            " 個がプールに戻った");
}

void EffectsGallery::AfterImage() { StartRoutine(Trail()); }

void EffectsGallery::Burst() {
    SceneObject* copy = ObjectPool::GetObject("EffectsBurst");
    auto* burst = copy ? copy->GetComponent<AnimationCompleted2D>() : nullptr;
    if (!burst) return;
    // The lamp waits for the completion callback, so it marks the end of the animation and not the
    // press.
    burst->StartUp(stage, {250, -70, 0}, [self = Ref<EffectsGallery>(this)] {
        if (self) self->Light("Burst", "AnimationCompleted2D: 一度きりのアニメが終わった");
    });
}

void EffectsGallery::TapBurst() {
    SceneObject* copy = ObjectPool::GetObject("EffectsTapBurst");
    auto* burst = copy ? copy->GetComponent<AnimatorCompleted2DToPool>() : nullptr;
    if (!burst) return;
    const Ref<EffectsGallery> self(this);
    // Two callbacks are passed: the first reports the end and needs the gallery, while the second
    // only logs the midpoint and captures nothing.
    burst->StartUpAt(
        stage, {-250, -70, 0},
        [self] {
            if (self) self->Light("TapBurst", "AnimatorCompleted2DToPool: タップ爆発が終わってプールに戻った");
        },
        [] { platform::Debug::Log("EffectsGallery: タップ爆発のまん中"); });
}

void EffectsGallery::AutoLayer() {
    SceneObject* o = OnStage("Blinker");
    if (!o) return;
    // Activating the object is all that is needed, so the lamp lights without waiting.
    o->SetActive(true);
    Light("AutoLayer", "AnimatorAutoLayer: 置かれたらすぐ点滅しはじめた");
}

void EffectsGallery::Popup() {
    auto* gen = stage ? stage->GetComponentInChildren<PopupDamageGen>() : nullptr;
    if (!gen) return;
    // Shows both layouts: three characters as three glyphs in a row, then a converted number as a
    // single glyph.
    gen->Popup({0, 0}, "星降る", true, 1);
    gen->Popup({0, 0}, PublicMethod::UnitConvert(1234567), false, 1);
    // Popup counts a request before starting its coroutine, so the count already includes both; it
    // reads 2 when no earlier popup is running.
    Light("Popup", "PopupDamageGen: 文字が浮かんで消えた（同時に " + std::to_string(gen->count) + " 個）");
}

void EffectsGallery::Helpers() {
    SceneObject* o = OnStage("HelperText");
    auto* label = o ? o->GetComponent<platform::Label>() : nullptr;
    // The results are worked out even without a label, and the lamp still lights. "Stage05" lies
    // within the pattern's range of 5 to 8, so the last line shows a match.
    const std::string text = PublicMethod::StringBuild(
        "UnitConvert(123456789) = ", PublicMethod::UnitConvert(123456789), "\nToColorCode(0.5, 0.2, 1) = ",
        MyExtention::ToColorCode({0.5f, 0.2f, 1, 1}), "\nColorToUInt(0.5, 0.2, 1) = ", MyExtention::ColorToUInt({0.5f, 0.2f, 1, 1}),
        "\nCountToTime(3725) = ", MyExtention::CountToTime(3725), "\nChoose(1, 2, 1) = ", PublicMethod::Choose({1, 2, 1}),
        "\nIsMatch(\"Stage05\", \"^Stage0[5-8]$\") = ", CSObjectExtension::IsMatch("Stage05", "^Stage0[5-8]$") ? "true" : "false");
    if (label) {
        UIExtension::SetActive(label, true);
        label->text = text;
    }
    Light("Helpers", "helpers: 計算の結果を表示した");
}

void EffectsGallery::Merge() {
    SceneMerge& merge = SceneMerge::Instance();
    // LoadScenes takes no arguments and reads its list from the shared instance, so the list must
    // be set before the call. The assignment replaces whatever list was there.
    merge.loadscenes = {"EffectsGalleryExtra"};
    auto h = SceneMerge::LoadScenes();
    StartRoutine(LightAfter(h, "Merge", "SceneMerge: 別のシーンを重ねて読み込んだ"));
}

}  // namespace hoshi
