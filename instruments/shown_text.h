// Text from outside the program (an option's value, a file's name) as a
// message may show it, the same way wherever a message quotes one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orbivast {

inline constexpr std::size_t kWholeText = std::string_view::npos;

// `text` as a message may show it: control characters (which could steer a
// terminal or break the line) and broken UTF-8 become '?', characters that
// show nothing yet change what a line shows (bidirectional overrides, zero
// widths, line and paragraph separators) are named as <U+202E>, and after
// `mostCharacters` characters the text is cut with "…".
std::string Printable(std::string_view text, std::size_t mostCharacters = kWholeText);

}  // namespace orbivast
