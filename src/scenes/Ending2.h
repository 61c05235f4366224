#pragma once
#include "scenes/LabelEnding.h"

namespace hoshi {

// The label ending with the music "BGM_ed2" and its own picture changes (its table in Ending2.cpp).
class Ending2 : public LabelEnding {
public:
    static const LabelEndingVariant kVariant;

    Ending2() : LabelEnding(kVariant) {}

    static void Describe(platform::TypeBuilder<Ending2>& t) { t.base<LabelEnding>(); }
};

}  // namespace hoshi
