#pragma once
#include <string>

namespace hoshi {

// One pair of a report sent as a query. Its text form is "&" + key + "=" + value, both
// percent-encoded (a "+" in a value would otherwise arrive as a space).
struct GetData {
    std::string key;
    std::string value;

    std::string Text() const;
};

}  // namespace hoshi
