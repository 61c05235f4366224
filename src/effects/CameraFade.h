#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"

namespace hoshi::platform {
class Label;
class Material;
class SceneObject;
class UISprite;
}  // namespace hoshi::platform

namespace hoshi {

// The whole-screen cover for scene changes: one-way fades and transitions that cover, hold
// (loading the next scene, or letting a caller work at full cover) and uncover. The cover is
// `fadeimage`'s material "_Range" (1 - cover), so the overlay `body` only needs to be shown
// while a fade runs. The instance survives scene loads, and so do the routines it runs.
//
// Every form is class-wide and starts its routine on the instance; the handle it returns can
// be awaited. The forms have names of their own (scene data calls operations by name), and a
// missing wait is -1 (hold for trans_interval), a missing scene or action is none.
//
// IsFadeLock is the hand-off with a caller that works at full cover: the caller sets it before
// starting the transition and clears it when ready; the transition clears it after the hold.
// IsLoadingTextShow switched off suppresses the loading text for the next transition only.
class CameraFade : public Singleton<CameraFade> {
public:
    enum class Mode { In = 0, Out = 1 };
    enum class LoadingTextShow { OFF = 0, ON = 1 };
    using Action = std::function<void()>;

    float trans_slider = 0;
    float trans_interval = 1;
    LoadingTextShow isloadtext_show = LoadingTextShow::ON;
    std::vector<platform::Material*> fade_materials;
    std::string loading_text = "Now Loading";
    platform::SceneObject* body = nullptr;
    platform::Label* loading_label = nullptr;
    platform::UISprite* fadeimage = nullptr;
    float sprite_alpha = 0;
    bool ismaskupdate = false;

    static inline bool IsActive = false;
    static inline bool IsFadeLock = false;
    static inline bool IsLoadingTextShow = true;

    static void Describe(platform::TypeBuilder<CameraFade>& t);
    static void RegisterEnums();

    void Awake() override;
    void Start() override;

    float Alpha() const { return sprite_alpha; }
    void SetAlpha(float cover);
    void SetCameraActive(bool isactive);

    // One-way fades: In covers (0 to 1), Out uncovers (1 to 0, after waiting for the lock).
    static platform::RoutineHandle StartFade(Mode mode, float interval);
    static platform::RoutineHandle StartFadeToScene(Mode mode, float interval, const std::string& scenename);
    static platform::RoutineHandle StartFadeToSceneThen(Mode mode, float interval, const std::string& scenename,
                                                        Action action);

    // Cover, hold, uncover. The action runs at full cover, before the scene loads.
    static platform::RoutineHandle Trans(float interval);
    static platform::RoutineHandle TransToScene(float interval, const std::string& scenename);
    static platform::RoutineHandle TransWait(float interval, float wait);
    static platform::RoutineHandle TransThen(float interval, Action action);
    // Both argument orders of the old code, (action, wait) and (wait, action), are this one.
    static platform::RoutineHandle TransThenWait(float interval, Action action, float wait);
    static platform::RoutineHandle TransToSceneWait(float interval, const std::string& scenename, float wait);
    static platform::RoutineHandle TransToSceneWaitThen(float interval, const std::string& scenename, float wait,
                                                        Action action);
    // Cover, run `routine` to its end (no lock, no hold time), uncover.
    static platform::RoutineHandle TransRoutine(float interval, platform::Routine routine);
    static platform::RoutineHandle TransToSceneRoutine(float interval, const std::string& scenename,
                                                       platform::Routine routine);

    // The forms scene data can bind (one argument each): a transition or a one-way fade over
    // the given seconds, and a transition to a scene over trans_interval.
    void OpTrans(float interval);
    void OpFadeIn(float interval);
    void OpFadeOut(float interval);
    void OpTransToScene(const std::string& scenename);

private:
    platform::Routine OneWay(Mode mode, float interval, std::string scenename, Action action);
    platform::Routine Transition(float interval, std::string scenename, float wait, Action action);
    platform::Routine TransitionWith(float interval, std::string scenename, platform::Routine routine);
    platform::Routine Cover(float interval, bool covering);
    platform::Routine HoldCover(float range);
    platform::Routine TypeLoadingText();
    void AtFullCover();
    void ShowBody(bool shown);
    bool LabelShown() const;
    void UpdateMaskCutout(float range);
    void LoadIfNamed(const std::string& scenename);
    void EndTransition();

    platform::RoutineHandle hold_;
};

}  // namespace hoshi
