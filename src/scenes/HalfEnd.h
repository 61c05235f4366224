#pragma once
#include "scenes/CardEnding.h"

namespace hoshi::platform {
class TweenPosition;
}

namespace hoshi {

// The half ending: a caption on black, then the scene fades in and three more captions come
// 2 s apart; the tap fades it out, moves the background away and loads "Stage11" 3 s later.
class HalfEnd : public CardEnding {
public:
    platform::TweenPosition* back = nullptr;   // moves the background away
    std::vector<platform::TweenAlpha*> texts;  // the captions, at least 4

    static void Describe(platform::TypeBuilder<HalfEnd>& t);

    platform::Routine StartAsync() override;
    void OnTapBtn() override;

private:
    platform::Routine Leave();
};

}  // namespace hoshi
