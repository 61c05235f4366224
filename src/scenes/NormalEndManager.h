#pragma once
#include "scenes/StoryEndManager.h"

namespace hoshi::platform {
class TweenAlpha;
}

namespace hoshi {

// The normal ending told on the stage frame: the dialogue "ノーマルエンドセリフ" in the zoom view
// "Up_Text", one section per back or close press (blocks at lines 0, 8, 13, 16 and 23),
// with the two's pictures changing between them. Sections 4 and 6 end on a black screen whose
// captions step on with `blackbackbtn`: three presses after section 4 bring the light back,
// the one after section 6 reveals the result panel.
class NormalEndManager : public StoryEndManager {
public:
    NormalEndManager() : StoryEndManager(kEvent) {}

    platform::SceneObject* boynObj01 = nullptr;
    platform::SceneObject* girlnobj01 = nullptr;
    platform::SceneObject* boynobj02 = nullptr;
    platform::SceneObject* girlnobj02 = nullptr;
    platform::SceneObject* neobj = nullptr;
    platform::TweenAlpha* black = nullptr;  // forward is to black
    platform::TweenAlpha* moya = nullptr;
    platform::TweenAlpha* label01 = nullptr;
    platform::TweenAlpha* label02 = nullptr;
    platform::TweenAlpha* label03 = nullptr;
    platform::TweenAlpha* label04 = nullptr;
    platform::TweenAlpha* label05 = nullptr;
    platform::SceneObject* blackbackbtn = nullptr;
    platform::SceneObject* result = nullptr;
    int necnt = 0;  // the section shown; 1 once the first has started
    int bbbtn = 0;  // presses of blackbackbtn

    static constexpr const char* kEvent = "ノーマルエンドセリフ";

    static void Describe(platform::TypeBuilder<NormalEndManager>& t);

    void BackBtnAction() override;
    void OnBlackBackBtn();

protected:
    int& SectionCounter() override { return necnt; }

private:
    platform::Routine BlackSequence(int n);
    platform::Routine ResultRoutine();
};

}  // namespace hoshi
