#pragma once

#include "stages/DialInput.h"

namespace hoshi {

// The chain lock on the bucket in stage 4: five dials, 7 2 5 9 1.
class BucketInputSt04 : public DialInput {
public:
    BucketInputSt04();
    static void Describe(platform::TypeBuilder<BucketInputSt04>& t);
};

}  // namespace hoshi
