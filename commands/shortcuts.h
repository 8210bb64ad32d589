// The keys of the front ends' own, for every front end; the keys that press
// controls stand in the table of the controls (commands/controls.h).
#pragma once

#include <string_view>

namespace orbivast {

// Keys of the front ends' own, not tied to a control.
inline constexpr std::string_view kHelpKey = "F1";
inline constexpr std::string_view kCloseHelpKey = "Esc";  // closes the key list before anything else
inline constexpr std::string_view kFullScreenKey = "F11";
inline constexpr std::string_view kZoomKey = "Z";

}  // namespace orbivast
