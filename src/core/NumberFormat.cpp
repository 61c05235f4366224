/*
 * Writes a number by counting the zeros and looking for a comma in the format, then rounding it to
 * a whole number of its smallest decimal units and cutting the digits into two parts. Other
 * characters in the format are not copied to the result.
 */
#include "core/NumberFormat.h"

#include <cmath>
#include <cstdio>

namespace hoshi {

namespace {

std::string Plain(double value) {
    char buf[64];
    // Infinities and NaN fail this test and are written by "%g", which keeps six significant
    // digits.
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", value);
    else
        std::snprintf(buf, sizeof buf, "%g", value);
    return buf;
}

std::string Grouped(const std::string& digits) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes in where a multiple of three digits remains: "1234567" becomes "1,234,567".
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace

std::string FormatNumber(double value, std::string_view format) {
    if (format.empty() || !std::isfinite(value)) return Plain(value);
    const std::size_t point = format.find('.');
    const std::string_view whole = format.substr(0, point);
    const std::string_view part = point == std::string_view::npos ? std::string_view{} : format.substr(point + 1);
    int min_digits = 0, decimals = 0;
    for (char c : whole) min_digits += c == '0';
    for (char c : part) decimals += c == '0';
    const bool group = whole.find(',') != std::string_view::npos;

    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(std::fabs(value) * scale);  // half away from zero
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", rounded);
    std::string digits = buf;
    // 0.05 in "0.00" gives the digits "5". Two zeros in front make "005", which splits into "0"
    // and "05".
    if (static_cast<int>(digits.size()) <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    std::string int_part = digits.substr(0, digits.size() - decimals);
    const std::string frac_part = digits.substr(digits.size() - decimals);
    // Without a zero before the point, 0.5 in "#.0" is written ".5".
    if (int_part == "0" && min_digits == 0) int_part.clear();
    if (static_cast<int>(int_part.size()) < min_digits) int_part.insert(0, min_digits - int_part.size(), '0');

    // The sign is chosen after rounding, so -0.4 in "0" reads "0" and not "-0".
    std::string out = rounded > 0 && value < 0 ? "-" : "";
    out += group ? Grouped(int_part) : int_part;
    if (decimals > 0) out += "." + frac_part;
    return out;
}

}  // namespace hoshi
