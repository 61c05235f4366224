#pragma once
#include <string>

#include "engine/frame/GameEngine.h"

namespace hoshi {

// The controller of the stage frame's tryout scene, for a person working the frame in the
// window before the common stage controller exists: it starts the scene (first screen, fade
// in, bars up), walks the screens with the move buttons ("center" goes on to the next screen,
// "left" opens the shared rooftop view) and offers one-argument operations for the scene's
// objects to bind: Say (a block of the tryout's dialogue, over the blank dialogue view), Give
// (an item).
class FrameTryout : public GameEngine {
public:
    static void Describe(platform::TypeBuilder<FrameTryout>& t);

    platform::Routine StartAsync() override;
    void LocationMove(const std::string& location_name) override;
    // Closing a dialogue over the blank dialogue view closes the view too.
    void BackBtnAction() override;

    void Say(int line);
    void Give(const std::string& item_name);

private:
    void ShowScreen(int index);
};

}  // namespace hoshi
