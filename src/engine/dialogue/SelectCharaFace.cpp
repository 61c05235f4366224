/*
 * Pairs each expression with its scene-file name in a table built on the first call and shared
 * afterwards.
 */
#include "engine/dialogue/SelectCharaFace.h"

namespace hoshi {

const std::vector<std::pair<std::string, SelectCharaFace>>& SelectCharaFaceValues() {
    using F = SelectCharaFace;
    static const std::vector<std::pair<std::string, SelectCharaFace>> values = {
        {"normal", F::normal}, {"angry", F::angry}, {"laugh", F::laugh}, {"sad", F::sad}};
    return values;
}

}  // namespace hoshi
