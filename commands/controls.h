// Every control of the program in one table: the name code calls it by, the
// object name it keeps as the desktop's objectName and the page's element id
// (lessons, tests and screen readers know those), what a click on it does,
// the key that presses it and what it is to a screen reader. Both front ends
// and the commands read it; nothing else spells out a control's name.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "models/window_port.h"

namespace orbivast {

class FormCommands;

// In the order in which the key list names the keys.
enum class Control {
    StartButton,
    PauseButton,
    ContinueButton,  // "Weiter", in Pause's place
    ResetButton,
    InformationButton,
    BackButton,            // "zurück" on the information page
    LightConeButton,       // "Lichtkegel"
    CloseLightConeButton,  // "X" on the light-cone panel
    ChainChoice,
    PhotonChoice,
    SubluminalChoice,
    SuperluminalChoice,
    StaticChoice,
    BeamerBox,
    EndButton,
    StepButton,  // "Einzelschritt"
    StepBackButton,  // "Schritt zurück"
    TimeBar,         // the run's model time, to go to any moment of it
    PreviousMomentButton,  // back to the run's last key moment, beside the caption
    NextMomentButton,      // on to its next
    InstrumentsToggle,
    AutoPauseBox,
    ComovingBox,
    ConformalBox,
    DarkEnergyPageButton,  // "Mehr: dunkle Energie" on the information page
    FirstPageButton,       // back to its first page
    CsvExportButton,
    PngExportButton,
    LanguageBox,
    UniverseBox,
    DarkEnergySlider,
    SpeedBar,
    HubbleRadiusMarker,  // "v = c (Hubble-Radius)" above the strip
    SuperluminalMarker,  // "v > c"
    SubluminalMarker,    // "v < c"
    LocationPanel,       // "Standort der Galaxie"
    LightConePanel,
    InformationPage,
    GalaxiesPage,    // the information page's first page: the galaxy chain and the photon
    DarkEnergyPage,  // the information page's second page, over its first
    Strip,
    LightConePlot,
    ReadoutPanel,
    EventCaption,
    HelpOverlay,
    LessonNotes,
    StatusLine,
    DarkEnergyLabel,
    UniverseLabel,  // "Universum:" over the universe box
    SpaceTimeDiagram,
    HubbleDiagram,
    WhiteFrame,  // around the strip, the run controls and the location's choice
    StripPanel,
    RunPanel,  // Start, Pause, Reset, the speed and the model's choice
    SpeedCaption,  // "Simulationsgeschwindigkeit" above the speed bar
    CreditLine,    // who made the program, on the information page
    LocationCaption,  // "Standort der Galaxie" over the location's choices
    ShareButton,      // "Teilen": the set-up as a link and its QR code
    SharePanel,       // over the form while it is shown
    ShareCode,        // the link's QR code
    ShareNote,        // what the link is for, or why there is none
    ShareLink,
    ShareAddressLabel,  // the desktop's: where the school's web edition is
    ShareAddress,
    CopyCommandLineButton,  // the desktop's: its own command line for the set-up
    CloseShareButton,
};
inline constexpr int kControlCount = int(Control::CloseShareButton) + 1;

// What a control is to a screen reader. News is a text whose every change a
// screen reader speaks, whatever has the focus.
enum class Role { Button, Choice, CheckBox, Slider, List, Group, Text, News, Picture, Entry };

struct ControlRow {
    Control control;
    std::string_view objectName;
    void (FormCommands::*handler)();       // a click's, or a choice's becoming checked; null where the front end acts
    void (FormCommands::*shiftHandler)();  // a click's with Shift held, where it differs
    std::string_view key;                  // "S", "Ctrl+Q": a key, with modifiers joined by '+'; empty for none
    Role role;
};

// In the order of Control.
extern const std::array<ControlRow, kControlCount> kControls;

inline const ControlRow& RowOf(Control control) { return kControls[std::size_t(control)]; }
// The object name; a zero-terminated string.
inline const char* NameOf(Control control) { return RowOf(control).objectName.data(); }
inline std::string_view ObjectName(Control control) { return RowOf(control).objectName; }
std::optional<Control> ControlNamed(std::string_view objectName);

// The panel a control stands in where the commands show or hide that panel
// as a whole: the location's, the light cone's and the information page's
// own controls; none for the others.
std::optional<Control> PanelOf(Control control);
// The controls of the original form hidden as the window opens; every other
// control of it is shown.
inline constexpr Control kHiddenAtStart[] = {
    Control::HubbleRadiusMarker, Control::SuperluminalMarker, Control::SubluminalMarker, Control::LocationPanel,
    Control::ContinueButton,     Control::LightConePanel,     Control::InformationPage,  Control::DarkEnergyPage,
    Control::FirstPageButton,
};

// The photon model's locations, in the order of their radio buttons and of
// a lesson's `location=` (LessonLocation).
inline constexpr Choice kLocationChoices[] = {Choice::Subluminal, Choice::Superluminal, Choice::StaticUniverse};

// The radio button of each choice.
Control ControlOf(Choice choice);
// The choice a radio button makes; none for other controls.
std::optional<Choice> ChoiceOf(Control control);

}  // namespace orbivast
