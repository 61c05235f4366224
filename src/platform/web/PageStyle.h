#pragma once

namespace hoshi::platform {

// The style every page starts from (the browser's defaults, before the page's own rules):
// which elements are blocks, heading sizes, margins, link colours, lists and tables. Pages
// for a phone's web view are simple; this covers what they use.
extern const char* const kPageStyle;

}  // namespace hoshi::platform
