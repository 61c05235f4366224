#pragma once
#include <string>
#include <string_view>

namespace hoshi {

// A number written by a picture format of the kind the texts use: "0", "00", "0.0", "#,##0",
// "#,##0.0". The zeros before the point are the fewest integer digits, those after it the
// decimals; a "," asks for thousands separators. Halves round away from zero, as those
// formats do. An empty format writes the number plainly (whole numbers without decimals).
std::string FormatNumber(double value, std::string_view format);

}  // namespace hoshi
