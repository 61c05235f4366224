/*
 * Builds the stage select from the saved clear keys and leaves for the chosen scene. Start opens
 * the buttons and shows the marks; the button handlers go through Leave, which checks the target,
 * locks out further presses and starts SceneMove. Stages count from 1 in the keys and from 0 in
 * the lists, so the loops shift between the two.
 */
#include "scenes/SelectManager.h"

#include "effects/CameraFade.h"
#include "effects/ImageFade.h"
#include "engine/frame/Shown.h"
#include "engine/panels/UI_Fade.h"
#include "platform/space/BoxCollider2D.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Sprite2D.h"
#include "scenes/SceneTarget.h"
#include "sound/SoundManager.h"

namespace hoshi {

using platform::Debug;
using platform::Routine;

namespace {

template <class T>
T* At(const std::vector<T*>& list, int index) {
    // A list that is too short gives null, the same as an empty slot, so callers need one check
    // for both.
    return index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : nullptr;
}

// Only the presence of the key counts, not its value; stage 3 is looked up as "ClearStage3".
bool Saved(int stage) { return platform::PrefStore::Default().HasKey("ClearStage" + std::to_string(stage)); }

}  // namespace

void SelectManager::Describe(platform::TypeBuilder<SelectManager>& t) {
    t.field("fade", &SelectManager::fade);
    t.field("open", &SelectManager::open);
    t.field("clears", &SelectManager::clears);
    t.field("stagecols", &SelectManager::stagecols);
    t.field("stages", &SelectManager::stages);
    t.field("halfend", &SelectManager::halfend);
    t.op("OnStageBtn", &SelectManager::OnStageBtn);
    t.op("OnHomeBtn", &SelectManager::OnHomeBtn);
    t.op("SceneMove", &SelectManager::SceneMove);
}

void SelectManager::Awake() {
    if (!fade) {
        Debug::LogWarning("SelectManager on " + Object()->Path() + " has no fade: the select shows without its fade");
        return;
    }
    fade->Init();
    // Black from the first moment, so the buttons are not seen before Start has set them up.
    if (fade->i_fade) fade->i_fade->SetColor({0, 0, 0, 1});
}

void SelectManager::OpenStage(int index) {
    auto* area = At(stagecols, index);
    auto* picture = At(stages, index);
    // Both parts are needed: a collider without its picture would give a button that works but
    // still looks locked.
    if (!area || !picture) {
        Debug::LogWarning("SelectManager on " + Object()->Path() + ": no button wired for stage " +
                          std::to_string(index + 1) + "; it stays locked");
        return;
    }
    area->SetEnabled(true);
    picture->color = {1, 1, 1, 1};
}

// The key of stage i opens the button of stage i + 1; stage 1 opens whatever is saved.
void SelectManager::Start() {
    // Key number and list index coincide here: ClearStage1 opens index 1, which is stage 2. The
    // loop stops before kStages, as no stage follows the last one.
    for (int i = 1; i < kStages; ++i)
        if (Saved(i)) OpenStage(i);
    OpenStage(0);
    for (int i = 0; i < kStages; ++i)
        if (Saved(i + 1)) {
            if (platform::SceneObject* mark = At(clears, i)) SetShown(mark, true);
            else Debug::LogWarning("SelectManager on " + Object()->Path() + ": no cleared mark for stage " + std::to_string(i + 1));
        }
    if (Saved(kStages)) SetShown(halfend, true);
    if (fade) fade->Init();
    SoundManager::Instance().playBGM("bgm_title");
}

void SelectManager::Leave(const std::string& scene_name) {
    // The guard is set only after the target has passed, so a refused name leaves the buttons
    // working. Once set, it turns away every later press.
    if (btn_limiter || !LeadsToScene("SelectManager", scene_name, {"Title", "HalfEnd"})) return;
    btn_limiter = true;
    StartRoutine(SceneMove(scene_name));
}

void SelectManager::OnStageBtn(platform::SceneObject* obj) {
    if (!obj) {
        Debug::LogWarning("SelectManager.OnStageBtn without its button object; nothing happens");
        return;
    }
    // The button object's name is the scene name, so renaming the object changes where it leads.
    Leave(obj->Name());
}

void SelectManager::OnHomeBtn() { Leave("Title"); }

// Taken by value because a routine can outlive its caller's string, such as the temporary made by
// Leave("Title").
Routine SelectManager::SceneMove(std::string scene_name) {
    // SceneMove is also registered as an op, and a call that way does not pass through Leave, so
    // the target is checked here too.
    if (!LeadsToScene("SelectManager", scene_name, {"Title", "HalfEnd"})) co_return;
    SoundManager::Instance().stopFadeBGM(kLeaveSeconds);
    SoundManager::Instance().playSE("select");
    // Music and picture fade over the same kLeaveSeconds, so both end together.
    CameraFade::TransToScene(kLeaveSeconds, scene_name);
    co_return;
}

}  // namespace hoshi
