#pragma once
#include "scenes/CardEnding.h"

namespace hoshi {

// The normal ending's picture cards: the scene fades in, the first card comes 3.2 s later and
// the button 2 s after it; the first tap turns to the second card, the second fades the scene
// out and loads the title 4 s after the tap.
class NormalEnd : public CardEnding {
public:
    std::vector<platform::TweenAlpha*> frames;  // the cards, at least 2
    int edcnt = 0;                              // the card shown; taps so far

    static void Describe(platform::TypeBuilder<NormalEnd>& t);

    platform::Routine StartAsync() override;
    void OnTapBtn() override;

protected:
    virtual platform::Routine CardChange();
};

}  // namespace hoshi
