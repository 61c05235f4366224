#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/routine/Routine.h"

namespace hoshi {

// A second look at the ad list the game server announces (the request JsonCheck makes), kept
// in a list of its own and with no error flag: a failure is only logged.
class JsonCheck_ {
public:
    static inline std::vector<std::string> jsonreads;
    static const std::vector<std::string>& jsonreadget() { return jsonreads; }

    static platform::Routine IRequestWWW();
    // Replaces the list with the non-empty pieces between commas, in order, and returns it.
    static const std::vector<std::string>& StringShaping(std::string_view text);
};

}  // namespace hoshi
