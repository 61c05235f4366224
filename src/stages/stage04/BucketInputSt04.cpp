/*
 * Gives the shared dial lock its view and the answer 7 2 5 9 1.
 */
#include "stages/stage04/BucketInputSt04.h"

namespace hoshi {

BucketInputSt04::BucketInputSt04() : DialInput({"UP_scr03_chain_dial", {7, 2, 5, 9, 1}, "tap", "open_lock"}) {}

void BucketInputSt04::Describe(platform::TypeBuilder<BucketInputSt04>& t) {
    t.base<DialInput>();
}

}  // namespace hoshi
