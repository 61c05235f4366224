#pragma once
#include <string>
#include <string_view>

namespace hoshi {

// Opens an address through the device's opener (http, https and mailto only, never through a
// shell). An empty address — an unset setting, a share page with no host — opens nothing and
// says so in the log, naming `who`. True when the address went out.
bool OpenLink(std::string_view address, std::string_view who);

// Every byte outside A-Z a-z 0-9 - . _ ~ as %XX (upper-case hex), so a space is "%20" and a
// "+" is "%2B": the text reads back as written whatever the page does with "+".
std::string UrlEscape(std::string_view text);

}  // namespace hoshi
