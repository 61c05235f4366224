/*
 * Defines the style sheet text that gives a page its default look before its own rules apply; the
 * include matters, since a const at namespace scope stays private to its source file unless an
 * earlier declaration makes it extern.
 */
#include "platform/web/PageStyle.h"

namespace hoshi::platform {

// Order counts between rules of equal weight: the side margins of blockquote and figure must
// follow the margin shorthand above them, which sets all four sides and would put them back to 0.
// Margins in em go by the element's own font size: with a base of 22 pixels an h1 has a font of 22
// * 1.8 = 39.6 and a margin of 39.6 * 0.6 = 23.76.
const char* const kPageStyle = R"css(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset,
h1, h2, h3, h4, h5, h6, noframes, ol, p, ul, center, dir, hr, menu, pre,
article, aside, footer, header, main, nav, section, figure, figcaption, details, summary {
    display: block;
}
head, script, style, title, meta, link, noscript, template, iframe, object, embed, video, audio,
canvas, input[type="hidden"] { display: none; }
html { background-color: #ffffff; }
body { margin: 8px; color: #202020; line-height: 1.4; }
li { display: list-item; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
tr { display: table-row; }
td, th { display: table-cell; padding: 2px; vertical-align: inherit; }
th { font-weight: bold; text-align: center; }
caption { display: table-caption; text-align: center; }
h1 { font-size: 1.8em; margin: 0.6em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: 0.7em 0; font-weight: bold; }
h3 { font-size: 1.25em; margin: 0.8em 0; font-weight: bold; }
h4 { font-size: 1.1em; margin: 1em 0; font-weight: bold; }
h5 { font-size: 1em; margin: 1em 0; font-weight: bold; }
h6 { font-size: 0.9em; margin: 1em 0; font-weight: bold; }
p, blockquote, ul, ol, dl, pre, figure { margin: 0.8em 0; }
blockquote, figure { margin-left: 32px; margin-right: 32px; }
ul, ol { padding-left: 32px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul, ol ul { list-style-type: circle; margin: 0; }
ol ol, ul ol { margin: 0; }
dd { margin-left: 32px; }
b, strong, dt { font-weight: bold; }
i, em, cite, var, address { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
small { font-size: 0.85em; }
big { font-size: 1.2em; }
sub { vertical-align: sub; font-size: 0.8em; }
sup { vertical-align: super; font-size: 0.8em; }
pre { white-space: pre; }
center { text-align: center; }
hr { border: 1px inset #a0a0a0; margin: 0.5em 0; }
a:link, a { color: #1a4fc0; text-decoration: underline; }
img { display: inline-block; }
br { display: block; }
)css";

}  // namespace hoshi::platform
