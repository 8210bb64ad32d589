/*
 * Defines the table of controls and the lookups between a control, its object name, its panel and
 * its choice. A name from a front end goes through ControlNamed to a Control, RowOf then indexes
 * the table with it, and FormCommands calls the handler found in that row. That indexing works
 * only while row n describes Control(n), which is checked at compile time below. The handlers are
 * pointers to members of FormCommands, so its full declaration is needed here, while the header
 * makes do with a forward one. Names and keys are string literals, which is why NameOf can pass on
 * a view's data() as a zero-terminated string.
 */
#include "commands/controls.h"

#include "commands/form_commands.h"

namespace orbivast {

namespace {

using C = FormCommands;

}  // namespace

// clang-format off
constexpr std::array<ControlRow, kControlCount> kControls{{
    // Where no handler is given, the front end acts itself (the projector's
    // contrast, saving, the language, the universe, the speed) or hands a
    // slider's value to its own command (the universe's, the time bar's).
    // control                        object name          handler                        with Shift                key       role
    {Control::StartButton,            "Button1",           &C::Button1Click,              nullptr,                  "S",      Role::Button},
    // Pause and Weiter share a place and a key: only the one shown reacts.
    {Control::PauseButton,            "Button4",           &C::Button4Click,              nullptr,                  "P",      Role::Button},
    {Control::ContinueButton,         "Button5",           &C::Button5Click,              nullptr,                  "P",      Role::Button},
    {Control::ResetButton,            "Button6",           &C::Button6Click,              nullptr,                  "R",      Role::Button},
    {Control::InformationButton,      "Button2",           &C::Button2Click,              nullptr,                  "I",      Role::Button},
    {Control::BackButton,             "Button7",           &C::Button7Click,              nullptr,                  "Esc",    Role::Button},
    {Control::LightConeButton,        "Button9",           &C::Button9Click,              nullptr,                  "L",      Role::Button},
    {Control::CloseLightConeButton,   "Button8",           &C::Button8Click,              nullptr,                  "X",      Role::Button},
    {Control::ChainChoice,            "RadioButton1",      &C::RadioButton1Click,         nullptr,                  "1",      Role::Choice},
    {Control::PhotonChoice,           "RadioButton2",      &C::RadioButton2Click,         nullptr,                  "2",      Role::Choice},
    {Control::SubluminalChoice,       "RadioButton3",      &C::RadioButton3Click,         nullptr,                  "3",      Role::Choice},
    {Control::SuperluminalChoice,     "RadioButton4",      &C::RadioButton4Click,         nullptr,                  "4",      Role::Choice},
    {Control::StaticChoice,           "RadioButton5",      &C::RadioButton5Click,         nullptr,                  "5",      Role::Choice},
    {Control::BeamerBox,              "BeamerBox",         nullptr,                       nullptr,                  "B",      Role::CheckBox},
    {Control::EndButton,              "Button3",           &C::Button3Click,              nullptr,                  "Ctrl+Q", Role::Button},
    {Control::StepButton,             "StepButton",        &C::StepButtonClick,           &C::StepFrameClick,       "",       Role::Button},
    {Control::StepBackButton,         "StepBackButton",    &C::StepBackClick,             &C::StepBackFrameClick,   "",       Role::Button},
    {Control::TimeBar,                "TimeBar",           nullptr,                       nullptr,                  "",       Role::Slider},
    {Control::PreviousMomentButton,   "PreviousMomentButton", &C::PreviousMomentClick,     nullptr,                  "",       Role::Button},
    {Control::NextMomentButton,       "NextMomentButton",  &C::NextMomentClick,           nullptr,                  "",       Role::Button},
    {Control::InstrumentsToggle,      "InstrumentsToggle", &C::InstrumentsToggleClick,    nullptr,                  "",       Role::CheckBox},
    {Control::AutoPauseBox,           "AutoPauseBox",      &C::AutoPauseBoxClick,         nullptr,                  "",       Role::CheckBox},
    {Control::ComovingBox,            "ComovingBox",       &C::ComovingBoxClick,          nullptr,                  "",       Role::CheckBox},
    {Control::ConformalBox,           "ConformalBox",      &C::ConformalBoxClick,         nullptr,                  "",       Role::CheckBox},
    {Control::DarkEnergyPageButton,   "DarkEnergyPageButton", &C::DarkEnergyPageButtonClick, nullptr,               "",       Role::Button},
    {Control::FirstPageButton,        "FirstPageButton",   &C::FirstPageButtonClick,      nullptr,                  "",       Role::Button},
    {Control::CsvExportButton,        "CsvExportButton",   nullptr,                       nullptr,                  "",       Role::Button},
    {Control::PngExportButton,        "PngExportButton",   nullptr,                       nullptr,                  "",       Role::Button},
    {Control::LanguageBox,            "LanguageBox",       nullptr,                       nullptr,                  "",       Role::List},
    {Control::UniverseBox,            "UniverseBox",       nullptr,                       nullptr,                  "",       Role::List},
    {Control::DarkEnergySlider,       "DarkEnergySlider",  nullptr,                       nullptr,                  "",       Role::Slider},
    {Control::SpeedBar,               "ScrollBar1",        nullptr,                       nullptr,                  "",       Role::Slider},
    {Control::HubbleRadiusMarker,     "Label1",            nullptr,                       nullptr,                  "",       Role::Text},
    {Control::SuperluminalMarker,     "Label2",            nullptr,                       nullptr,                  "",       Role::Text},
    {Control::SubluminalMarker,       "Label3",            nullptr,                       nullptr,                  "",       Role::Text},
    {Control::LocationPanel,          "Panel2",            nullptr,                       nullptr,                  "",       Role::Group},
    {Control::LightConePanel,         "Panel4",            nullptr,                       nullptr,                  "",       Role::Group},
    {Control::InformationPage,        "Panel5",            nullptr,                       nullptr,                  "",       Role::Group},
    {Control::GalaxiesPage,           "Image2",            nullptr,                       nullptr,                  "",       Role::Picture},
    {Control::DarkEnergyPage,         "DarkEnergyPage",    nullptr,                       nullptr,                  "",       Role::Picture},
    {Control::Strip,                  "PaintBox1",         nullptr,                       nullptr,                  "",       Role::Picture},
    {Control::LightConePlot,          "PaintBox2",         nullptr,                       nullptr,                  "",       Role::Picture},
    {Control::ReadoutPanel,           "ReadoutPanel",      nullptr,                       nullptr,                  "",       Role::Group},
    {Control::EventCaption,           "EventCaption",      nullptr,                       nullptr,                  "",       Role::News},
    {Control::HelpOverlay,            "HelpOverlay",       nullptr,                       nullptr,                  "",       Role::Text},
    {Control::LessonNotes,            "LessonNotes",       nullptr,                       nullptr,                  "",       Role::Text},
    {Control::StatusLine,             "StatusLine",        nullptr,                       nullptr,                  "",       Role::News},
    {Control::DarkEnergyLabel,        "DarkEnergyLabel",   nullptr,                       nullptr,                  "",       Role::Text},
    {Control::UniverseLabel,          "UniverseLabel",     nullptr,                       nullptr,                  "",       Role::Text},
    {Control::SpaceTimeDiagram,       "SpaceTimeDiagram",  nullptr,                       nullptr,                  "",       Role::Picture},
    {Control::HubbleDiagram,          "HubbleDiagram",     nullptr,                       nullptr,                  "",       Role::Picture},
    {Control::WhiteFrame,             "Shape1",            nullptr,                       nullptr,                  "",       Role::Picture},
    {Control::StripPanel,             "Panel1",            nullptr,                       nullptr,                  "",       Role::Group},
    {Control::RunPanel,               "Panel3",            nullptr,                       nullptr,                  "",       Role::Group},
    {Control::SpeedCaption,           "Label5",            nullptr,                       nullptr,                  "",       Role::Text},
    {Control::CreditLine,             "Label8",            nullptr,                       nullptr,                  "",       Role::Text},
    {Control::LocationCaption,        "Label4",            nullptr,                       nullptr,                  "",       Role::Text},
    {Control::ShareButton,            "ShareButton",       &C::ShareButtonClick,          nullptr,                  "",       Role::Button},
    {Control::SharePanel,             "SharePanel",        nullptr,                       nullptr,                  "",       Role::Group},
    {Control::ShareCode,              "ShareCode",         nullptr,                       nullptr,                  "",       Role::Picture},
    {Control::ShareNote,              "ShareNote",         nullptr,                       nullptr,                  "",       Role::Text},
    {Control::ShareLink,              "ShareLink",         nullptr,                       nullptr,                  "",       Role::Text},
    {Control::ShareAddressLabel,      "ShareAddressLabel", nullptr,                       nullptr,                  "",       Role::Text},
    // The front end hands what is typed to ShareAddressChange and copies the command line itself.
    {Control::ShareAddress,           "ShareAddress",      nullptr,                       nullptr,                  "",       Role::Entry},
    {Control::CopyCommandLineButton,  "CopyCommandLineButton", nullptr,                   nullptr,                  "",       Role::Button},
    {Control::CloseShareButton,       "CloseShareButton",  &C::CloseShareClick,           nullptr,                  "",       Role::Button},
}};
// clang-format on

namespace {

// Compares each row's own `control` with its position. It can run at compile time because
// kControls is defined constexpr here, although the header declares it only as extern const.
constexpr bool InTheOrderOfControl() {
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        // Position 8, for example, must hold ChainChoice, the ninth value of Control. If the rows
        // of Pause and Weiter were swapped, the check would fail at position 1, where it would
        // meet ContinueButton.
        if (kControls[i].control != Control(i)) return false;
    }
    return true;
}
// Without this order RowOf would silently return another control's name and handler. It also
// catches a forgotten row: the array's size is fixed by kControlCount, so the places left over at
// the end are zero-initialised and read as StartButton. kControlCount is derived from
// CloseShareButton, so a new Control value belongs before that one, or the count must be changed
// with it.
static_assert(InTheOrderOfControl(), "kControls must list the controls in the order of Control");

// Position n holds the radio button of the choice n places after Choice::GalaxyChain. ControlOf
// and ChoiceOf both rely on this order, and the static_assert above covers only kControls, so
// change this list together with Choice.
constexpr Control kChoiceControls[] = {Control::ChainChoice, Control::PhotonChoice, Control::SubluminalChoice,
                                       Control::SuperluminalChoice, Control::StaticChoice};

}  // namespace

// Compares the whole name, case included, with the object name and not with the enum's name:
// "Button4" gives PauseButton, but "PauseButton" gives nothing. The first match wins, so object
// names must stay unique.
std::optional<Control> ControlNamed(std::string_view objectName) {
    for (const ControlRow& row : kControls) {
        if (row.objectName == objectName) return row.control;
    }
    // An unknown name is an ordinary result: HandlerFor turns it into a null handler, and Click
    // then returns false. A known control whose row has no handler ends the same way there.
    return std::nullopt;
}

// FormCommands::ControlForKey uses this to decide whether a key may press a control. Hiding a
// panel through SetShown leaves the shown flags of the controls in it unchanged, so the control's
// flag and its panel's must both be set. A keyed control moved into one of these panels needs a
// case here, or its key would still count as available while the panel is hidden.
std::optional<Control> PanelOf(Control control) {
    switch (control) {
        case Control::LocationCaption:
        case Control::SubluminalChoice:
        case Control::SuperluminalChoice:
        case Control::StaticChoice:
        // LightConeButton keeps its own flag when RadioButton1Click hides the location panel; this
        // entry is what makes "L" count as hidden then. ChainChoice and PhotonChoice are not
        // listed, since they stay usable without the panel.
        case Control::LightConeButton: return Control::LocationPanel;
        case Control::LightConePlot:
        // "X" therefore depends on the light-cone panel being open, which ShowLightCone sets.
        case Control::CloseLightConeButton: return Control::LightConePanel;
        case Control::GalaxiesPage:
        case Control::DarkEnergyPage:
        case Control::CreditLine:
        case Control::BackButton:
        case Control::DarkEnergyPageButton:
        // ControlForKey also compares the result with InformationPage itself, to tell the page's
        // own keys, such as "Esc" of BackButton, from the others while the page is open.
        case Control::FirstPageButton: return Control::InformationPage;
        // The share panel's controls end here too: that panel is shown through ShowShare and not
        // through SetShown, and none of its controls has a key. The panels themselves also give
        // none. A new Control value lands here without a compiler warning, so decide on its panel
        // when adding it.
        default: return std::nullopt;
    }
}

// Subtracting GalaxyChain makes the first choice index 0, whatever number the enum gives it.
// `choice` must lie between GalaxyChain and StaticUniverse, as the index is not checked.
// FormCommands::Choose calls the handler in the resulting row without a null test, so each of
// these radio buttons must have one.
Control ControlOf(Choice choice) { return kChoiceControls[int(choice) - int(Choice::GalaxyChain)]; }

// Inverts ControlOf by trying each choice in turn, so kChoiceControls stays the only place that
// pairs the two. The loop counts in int because an enum class has no increment, and it needs
// GalaxyChain to be the first and StaticUniverse the last choice, with no gaps between.
std::optional<Choice> ChoiceOf(Control control) {
    for (int choice = int(Choice::GalaxyChain); choice <= int(Choice::StaticUniverse); ++choice) {
        // SuperluminalChoice stands fourth in kChoiceControls, so the loop finds it on its fourth
        // pass and returns the choice three after GalaxyChain.
        if (ControlOf(Choice(choice)) == control) return Choice(choice);
    }
    // Click relies on this empty result: only a radio button goes to Choose, which does nothing
    // when the choice is already made, while other controls go on to their handler.
    return std::nullopt;
}

}  // namespace orbivast
