// The information pages as the web page shows them: HTML text that a
// screen reader reads, the browser's search finds and a phone reflows.
#pragma once

#include <string>

#include "commands/information_pages.h"

namespace orbivast {

// `page` as HTML: the title and the sections' headings as headings, the
// points as a list, each formula line as a paragraph of its runs: letters
// in italics, digits and operators upright, a fraction as a numerator over
// a denominator on a bar (the page's style sheet sets them, class
// "information"), with a "/" that only a screen reader reads. Texts are
// escaped.
std::string InformationPageHtml(const InformationPageText& page);

}  // namespace orbivast
