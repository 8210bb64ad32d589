// The texts of the controls added beside the original form (the
// instruments, the universe, Beamer, the language) and of the key list:
// written once, in German, and shown by both front ends in the language
// shown. The original form's own captions stay with the form.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/controls.h"
#include "instruments/texts.h"

namespace orbivast {

// The translation context of these texts: the window's.
inline constexpr const char* kControlTextsContext = "TForm1";

// A control's texts; null where the control has none of that kind.
struct ControlTexts {
    Control control;
    const char* text;                   // on the control
    const char* accessibleName;
    const char* accessibleDescription;  // what a screen reader adds to its name
    bool descriptionIsToolTip;          // shown as its tooltip too
};
std::span<const ControlTexts> AddedControlTexts();

// The universe box's entries, as kUniverseBoxEntries orders them.
std::span<const char* const> UniverseNames();

// The readout panel's title.
inline constexpr const char* kReadoutTitleText = QT_TRANSLATE_NOOP("TForm1", "Messwerte");

// The key list (F1): its title and its rows, each a key as the table of
// controls spells it ("S", "Ctrl+Q") and what it does, in the language of
// `translate`. A key that presses a control is named by that control's
// caption now, `captionOf`.
inline constexpr const char* kKeyListTitle = QT_TRANSLATE_NOOP("TForm1", "Tasten");
struct KeyListRow {
    std::string_view key;
    std::string what;
};
std::vector<KeyListRow> KeyListRows(const std::function<std::string(Control)>& captionOf,
                                    const std::function<std::string(const char* german)>& translate);

// The tooltip of a control that a key presses: its caption and the key, as
// "Start (S)".
std::string KeyToolTip(std::string_view caption, std::string_view keyName);

}  // namespace orbivast
