#pragma once

#include "stages/DialInput.h"

namespace hoshi {

// The stone lantern of stage 7: four dials, 3 6 1 7; a tapped dial's press picture (`btnobj`)
// hides for a moment.
class TourouInputSt07 : public DialInput {
public:
    TourouInputSt07();
    static void Describe(platform::TypeBuilder<TourouInputSt07>& t);
};

}  // namespace hoshi
