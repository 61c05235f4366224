#pragma once
#include <string>
#include <variant>

namespace hoshi {

// One key-value pair of a report to the web service. Strings and integers are sent; other
// kinds are left out by the sender.
struct PostData {
    std::string key;
    std::variant<int, float, std::string> value;

    // "clearstage=3".
    std::string Text() const;
};

}  // namespace hoshi
