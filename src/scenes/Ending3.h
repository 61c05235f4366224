#pragma once
#include "scenes/LabelEnding.h"

namespace hoshi {

// The label ending with the music "BGM_ed3" and its own picture changes (its table in Ending3.cpp).
class Ending3 : public LabelEnding {
public:
    static const LabelEndingVariant kVariant;

    Ending3() : LabelEnding(kVariant) {}

    static void Describe(platform::TypeBuilder<Ending3>& t) { t.base<LabelEnding>(); }
};

}  // namespace hoshi
