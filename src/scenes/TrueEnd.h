#pragma once
#include "scenes/NormalEnd.h"

namespace hoshi {

// The true ending's picture cards: it opens as the normal ending's do; the first tap fades the
// scene out over 1 s and shows the full-screen art card before the second card, the second tap
// turns to the third, and the third fades out over 3 s and loads "Result" 4 s after the tap.
class TrueEnd : public NormalEnd {
public:
    platform::TweenAlpha* art = nullptr;  // the full-screen art card; frames holds at least 3

    static void Describe(platform::TypeBuilder<TrueEnd>& t);

    void OnTapBtn() override;

protected:
    platform::Routine CardChange() override;
};

}  // namespace hoshi
