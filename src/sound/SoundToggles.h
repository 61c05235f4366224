#pragma once
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class Label;
class Toggle;
}  // namespace hoshi::platform

namespace hoshi {

// The menu's two sound switches, effects and music. They show the stored choice when the
// scene starts; flipping one stores it and applies it at once (SoundSettings). Each caption
// reads "効果音：オン" / "効果音：オフ" (and 音楽) so the state is readable without art.
class SoundToggles : public platform::Component {
public:
    platform::Toggle* se = nullptr;
    platform::Toggle* bgm = nullptr;
    platform::Label* se_caption = nullptr;
    platform::Label* bgm_caption = nullptr;

    static void Describe(platform::TypeBuilder<SoundToggles>& t);

    void Start() override;
    // The toggles' change slots.
    void ChangeSE();
    void ChangeBGM();

private:
    void ShowCaptions();
};

}  // namespace hoshi
