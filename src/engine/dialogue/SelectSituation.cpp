/*
 * Pairs each portrait placement with its scene-file name. The table is built on the first call,
 * and callers share it by reference for the rest of the run.
 */
#include "engine/dialogue/SelectSituation.h"

namespace hoshi {

const std::vector<std::pair<std::string, SelectSituation>>& SelectSituationValues() {
    using S = SelectSituation;
    static const std::vector<std::pair<std::string, SelectSituation>> values = {
        {"Single_Left", S::Single_Left}, {"Single_Right", S::Single_Right}, {"Single_Center", S::Single_Center},
        {"Multi_Left", S::Multi_Left},   {"Multi_Right", S::Multi_Right},   {"Multi_Center", S::Multi_Center},
        {"TextOnly", S::TextOnly},
    };
    return values;
}

}  // namespace hoshi
