#pragma once
#include <string>
#include <string_view>

namespace hoshi::CSObjectExtension {

// Whether the text matches the regular expression anywhere in it (ECMAScript syntax; with
// `ignore_case`, letters match either case). A pattern that does not compile matches nothing
// and is logged with the pattern, since patterns arrive in downloaded data.
bool IsMatch(std::string_view value, const std::string& pattern, bool ignore_case = false);

}  // namespace hoshi::CSObjectExtension
