/*
 * Writes a pair as key=value with stream formatting, so a float 2.0 reads "2", just like the
 * integer 2.
 */
#include "engine/ports/PostData.h"

#include <sstream>

namespace hoshi {

std::string PostData::Text() const {
    std::ostringstream out;
    out << key << '=';
    std::visit([&](const auto& v) { out << v; }, value);
    return out.str();
}

}  // namespace hoshi
