#pragma once
#include <string>

#include "core/Singleton.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"

namespace hoshi::platform {
class Label;
class UISprite;
}  // namespace hoshi::platform

namespace hoshi {

// A full-screen toolkit sprite that darkens into a scene load and brightens out of it, with
// an optional loading picture, caption and growing dots while the screen is dark. Each of the
// three loading parts is skipped when the scene does not give it. The instance survives
// scene loads, so the brightening half of LoadLevel runs in the scene it loaded.
class FadeManager : public Singleton<FadeManager> {
public:
    // Texture_未実装 is a texture overlay that was never made; nothing reads `type`.
    enum class Type { Sprite = 0, Texture_未実装 = 1 };

    Type type = Type::Sprite;
    platform::UISprite* overlay = nullptr;
    platform::UISprite* nowloading = nullptr;
    platform::Label* nowloading_label = nullptr;
    platform::Label* nowloading_dot = nullptr;

    static void Describe(platform::TypeBuilder<FadeManager>& t);
    static void RegisterEnums();

    void Awake() override;
    void Start() override;

    // Shows the overlay at `alpha`; it is shown whatever `active` says (as it always was).
    static void SetActive(bool active, float alpha);
    static void LoadingStart();
    static void LoadingStop();

    platform::Routine LoadLevel(std::string scene, float intime, float outtime);
    platform::Routine Darkly(std::string scene, float interval, std::function<void()> action);
    platform::Routine Brightly(float interval);

    // For scene data: load a scene through a one-second darken and brighten.
    void OpLoadLevel(const std::string& scene);

private:
    void Show(float alpha);
    void Hide();
    platform::Routine Loading();

    platform::RoutineHandle loading_;
};

}  // namespace hoshi
