#pragma once
#include "scenes/StoryEndManager.h"

namespace hoshi::platform {
class TweenAlpha;
}

namespace hoshi {

// The true ending told on the stage frame: the dialogue "トゥルーエンドセリフ" in the zoom view
// "Up_Text", one section per back or close press (blocks at lines 0, 14, 18, 25, 31 and 36),
// with the two's pictures changing between them; the fifth section comes out of a fade with
// the haze over the picture. The press after the last section runs the closing pictures
// behind the mask and ends on the result panel, taps held off for its first 1.5 s.
class TrueEndManager : public StoryEndManager {
public:
    TrueEndManager() : StoryEndManager(kEvent) {}

    platform::SceneObject* boytObj01 = nullptr;  // with an alpha tween, as are boytobj02 and boytobj03
    platform::SceneObject* girltobj01 = nullptr;
    platform::SceneObject* boytobj02 = nullptr;
    platform::SceneObject* girltobj02 = nullptr;
    platform::SceneObject* boytobj03 = nullptr;
    platform::SceneObject* boytobj04 = nullptr;
    platform::SceneObject* truemask = nullptr;
    platform::TweenAlpha* black = nullptr;  // authored in the scene; nothing here plays it
    platform::TweenAlpha* moya = nullptr;
    platform::SceneObject* result = nullptr;
    platform::SceneObject* uiblocker = nullptr;
    int tecnt = 0;  // the section shown; 1 once the first has started

    static constexpr const char* kEvent = "トゥルーエンドセリフ";

    static void Describe(platform::TypeBuilder<TrueEndManager>& t);

    void BackBtnAction() override;

protected:
    int& SectionCounter() override { return tecnt; }

private:
    platform::Routine FadedSection();
    platform::Routine ClosingRoutine();
};

}  // namespace hoshi
