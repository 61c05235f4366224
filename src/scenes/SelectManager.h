#pragma once
#include <string>
#include <vector>

#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class BoxCollider2D;
class Sprite2D;
}  // namespace hoshi::platform

namespace hoshi {

class UI_Fade;

// The stage select: eight stage buttons, named after the scenes they load (Stage01 …
// Stage08), and a home button back to the title. Stage 1 is always open; stage n + 1 opens
// once "ClearStage"n has been saved (its presence counts, not its value), and every saved
// stage shows its cleared mark. The first accepted press leaves the scene under the screen
// change's cover (CameraFade), which takes every tap until it lifts over the next scene;
// every later press is dropped. A press for a scene the game does not have yet logs and leaves
// the buttons as they are. Once stage 8 is saved, `halfend` (named "HalfEnd", pressed as a
// stage button is) leads on to the half ending.
class SelectManager : public platform::Component {
public:
    UI_Fade* fade = nullptr;
    std::vector<platform::SceneObject*> open;  // nothing reads it
    // Index i belongs to stage i + 1.
    std::vector<platform::SceneObject*> clears;
    std::vector<platform::BoxCollider2D*> stagecols;  // off as authored
    std::vector<platform::Sprite2D*> stages;          // the authored colour marks a locked stage
    platform::SceneObject* halfend = nullptr;
    bool btn_limiter = false;

    static constexpr int kStages = 8;
    static constexpr float kLeaveSeconds = 2.0f;

    static void Describe(platform::TypeBuilder<SelectManager>& t);

    // The screen starts black; the fade panel's own animation reveals it.
    void Awake() override;
    // Opens the buttons, shows the cleared marks, plays the title music.
    void Start() override;

    void OnStageBtn(platform::SceneObject* obj);
    void OnHomeBtn();
    // Music out, the click, the cover closes over kLeaveSeconds, the scene (a stage, "Title"
    // or "HalfEnd") loads under it with the loading text, and the cover lifts over that scene.
    platform::Routine SceneMove(std::string scene_name);

private:
    void OpenStage(int index);
    void Leave(const std::string& scene_name);
};

}  // namespace hoshi
