// The keys that press the program's controls, for every front end. A key
// acts only while a person could click its control: shown, and not covered
// by the information page.
#pragma once

#include <string_view>

namespace orbivast {

struct Shortcut {
    std::string_view control;  // the control it presses, by name
    std::string_view key;      // "S", "Esc", "Ctrl+Q": a key, with modifiers joined by '+'
};

inline constexpr Shortcut kShortcuts[] = {
    // control       key
    {"Button1",      "S"},       // Start
    {"Button4",      "P"},       // Pause and Weiter share a place and a key:
    {"Button5",      "P"},       // only the one shown reacts
    {"Button6",      "R"},       // Reset
    {"Button2",      "I"},       // Info
    {"Button7",      "Esc"},     // zurück
    {"Button9",      "L"},       // Lichtkegel
    {"Button8",      "X"},       // closes the light cone
    {"RadioButton1", "1"},       // Galaxienkette
    {"RadioButton2", "2"},       // Galaxie + Photon
    {"RadioButton3", "3"},       // v < c
    {"RadioButton4", "4"},       // v > c
    {"RadioButton5", "5"},       // static universe
    {"BeamerBox",    "B"},       // Beamer contrast on and off
    {"Button3",      "Ctrl+Q"},  // Ende
};

// Keys of the front ends' own, not tied to a control.
inline constexpr std::string_view kHelpKey = "F1";
inline constexpr std::string_view kCloseHelpKey = "Esc";  // closes the key list before anything else
inline constexpr std::string_view kFullScreenKey = "F11";
inline constexpr std::string_view kZoomKey = "Z";

}  // namespace orbivast
