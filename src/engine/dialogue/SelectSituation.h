#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace hoshi {

// Where the portraits of a dialogue line stand.
enum class SelectSituation : std::int32_t {
    Single_Left = 0,
    Single_Right = 1,
    Single_Center = 2,
    Multi_Left = 3,
    Multi_Right = 4,
    Multi_Center = 5,
    TextOnly = 6,
};

// Every value with the name scene files write.
const std::vector<std::pair<std::string, SelectSituation>>& SelectSituationValues();

}  // namespace hoshi
