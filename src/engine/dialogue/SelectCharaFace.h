#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace hoshi {

// The expression of the left portrait; the index into a character's face overlays.
enum class SelectCharaFace : std::int32_t {
    normal = 0,
    angry = 1,
    laugh = 2,
    sad = 3,
};

// Every value with the name scene files write.
const std::vector<std::pair<std::string, SelectCharaFace>>& SelectCharaFaceValues();

}  // namespace hoshi
