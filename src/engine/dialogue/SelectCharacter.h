#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace hoshi {

// The speaker of a dialogue line. `End` closes a block of lines and is never shown.
enum class SelectCharacter : std::int32_t {
    End = 0,
    System = 1,
    Event = 2,
    Unknown = 3,
    美春 = 4,
    葵 = 5,
    顧問の先生 = 6,
    弥生 = 7,
    男子生徒 = 8,
    二人 = 9,
};

// Every value with its own name: the name scene files write and the name plate shows.
const std::vector<std::pair<std::string, SelectCharacter>>& SelectCharacterValues();
// The value's own name; a number outside the list gives its decimal text.
std::string SelectCharacterName(SelectCharacter speaker);

}  // namespace hoshi
