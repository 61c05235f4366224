#pragma once
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace hoshi::MyExtention {

// The text form a puzzle answer is compared in: text as it is, numbers in decimal, flags as
// "True" / "False", a character as itself.
inline std::string TextForm(std::string_view text) { return std::string(text); }
inline std::string TextForm(bool value) { return value ? "True" : "False"; }
inline std::string TextForm(char value) { return std::string(1, value); }
template <class N>
    requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool> && !std::is_same_v<N, char>)
std::string TextForm(N value) {
    std::ostringstream out;
    out << +value;
    return out.str();
}

// Whether an entered sequence matches an answer: same count, not empty, and every pair at
// the same position has the same text form (so 1 and "1" match). Two empty lists differ.
template <class A, class B>
bool ListEqual(const std::vector<A>& a, const std::vector<B>& b) {
    if (a.size() != b.size() || a.empty()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (TextForm(a[i]) != TextForm(b[i])) return false;
    return true;
}

}  // namespace hoshi::MyExtention
