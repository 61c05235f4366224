/*
 * Holds the speaker names in one table, built on first use, which the reverse lookup from value to
 * name also scans.
 */
#include "engine/dialogue/SelectCharacter.h"

namespace hoshi {

const std::vector<std::pair<std::string, SelectCharacter>>& SelectCharacterValues() {
    using C = SelectCharacter;
    static const std::vector<std::pair<std::string, SelectCharacter>> values = {
        {"End", C::End},   {"System", C::System},         {"Event", C::Event}, {"Unknown", C::Unknown},
        {"美春", C::美春}, {"葵", C::葵},                 {"顧問の先生", C::顧問の先生},
        {"弥生", C::弥生}, {"男子生徒", C::男子生徒},     {"二人", C::二人},
    };
    return values;
}

std::string SelectCharacterName(SelectCharacter speaker) {
    // A linear scan: 4 gives "美春", while 12 matches no entry and falls through to "12".
    for (const auto& [name, value] : SelectCharacterValues())
        if (value == speaker) return name;
    return std::to_string(static_cast<std::int32_t>(speaker));
}

}  // namespace hoshi
