#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/routine/Routine.h"

namespace hoshi {

// The list of ad data files the game server announces ("json/jsoncheck.php": names joined by
// ","). IsError tells the refresh to fall back on the list in the content folder.
class JsonCheck {
public:
    static inline std::vector<std::string> jsonreads;
    static inline bool IsError = false;

    static platform::Routine IRequestWWW();
    // Keeps the non-empty pieces between commas, in order, as the new list.
    static void StringShaping(std::string_view text);

    // What both list checks (this one and JsonCheck_) share: the list's address on the game
    // server, and the non-empty pieces between commas, in order.
    static std::string Address();
    static std::vector<std::string> Pieces(std::string_view text);
};

}  // namespace hoshi
