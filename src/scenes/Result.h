#pragma once
#include <string>

#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class TweenAlpha;
}

namespace hoshi {

// The scene after the true ending: the closing text and then the buttons come one after the
// other, and `block` keeps taps off until all is shown (8.2 s after the start). Home fades
// out over 2 s and loads the title 3 s after the press; the two links open the maker's friend
// page ("social.line") and another of its games ("links.other_game") in the browser.
class Result : public platform::Component {
public:
    platform::TweenAlpha* fade = nullptr;  // forward reveals the scene, reverse fades it out
    platform::SceneObject* block = nullptr;
    platform::SceneObject* text = nullptr;
    platform::SceneObject* btns = nullptr;
    std::string line_url;

    static void Describe(platform::TypeBuilder<Result>& t);

    platform::Routine StartAsync() override;
    void OnHome();
    void OnLineFriends();
    void OnTamaribe();

private:
    platform::Routine HomeRoutine();
};

}  // namespace hoshi
