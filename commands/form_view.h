// What the commands need from a front end: the controls they show and
// hide, the two drawing surfaces, and its clock. The commands hold the state
// of the controls they act on and hand it over; they never ask a view for
// it. The Qt window and the web page each implement both ports; the
// commands themselves are written once.
#pragma once

#include <array>
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/controls.h"
#include "commands/frame_pacer.h"
#include "commands/share.h"
#include "instruments/descriptions.h"
#include "instruments/diagrams.h"
#include "instruments/picture_labels.h"
#include "instruments/readouts.h"
#include "models/window_port.h"
#include "scene/raster.h"

namespace orbivast {

inline const char* NameOf(Choice choice) { return NameOf(ControlOf(choice)); }

// The universe box's entries, in order, and the dark-energy slider; the
// slider counts ΩΛ in thousandths (0..1000), its steps are hundredths.
inline constexpr UniverseKind kUniverseBoxEntries[] = {UniverseKind::Matter, UniverseKind::MatterAndDarkEnergy,
                                                      UniverseKind::DarkEnergy, UniverseKind::Radiation};
// The box's entry of `kind`; every kind has one.
inline constexpr int UniverseBoxEntry(UniverseKind kind) {
    int entry = 0;
    while (kUniverseBoxEntries[entry] != kind) ++entry;
    return entry;
}
inline constexpr int kDarkEnergySliderStep = 10;
inline constexpr int kDarkEnergySliderPage = 100;

// The instruments' switches.
enum class Switch { InstrumentsToggle, AutoPauseBox, ComovingBox, ConformalBox };
inline constexpr Control kSwitchControls[] = {Control::InstrumentsToggle, Control::AutoPauseBox, Control::ComovingBox,
                                              Control::ConformalBox};
inline Control ControlOf(Switch which) { return kSwitchControls[int(which)]; }
inline const char* NameOf(Switch which) { return NameOf(ControlOf(which)); }
inline constexpr std::size_t kSwitchCount = std::size(kSwitchControls);
inline std::optional<Switch> SwitchNamed(std::string_view name) {
    for (std::size_t which = 0; which < kSwitchCount; ++which) {
        if (name == NameOf(Switch(which))) return Switch(which);
    }
    return std::nullopt;
}
// The radio buttons' two groups: the model's and the photon's location's
// (kLocationChoices), each with the choice the window opens with.
inline constexpr Choice kModelChoices[] = {Choice::GalaxyChain, Choice::GalaxyPhoton};
inline constexpr Choice kModelAtStart = Choice::GalaxyChain;
inline constexpr Choice kLocationAtStart = Choice::Superluminal;
inline constexpr bool IsModelChoice(Choice choice) {
    return choice == Choice::GalaxyChain || choice == Choice::GalaxyPhoton;
}

// The instruments are shown as the window opens; the other switches are off.
inline constexpr std::array<bool, kSwitchCount> kSwitchesAtStart = {true, false, false, false};

// A readout row as shown: its label and value in the language shown.
struct ShownReadout {
    std::string_view name;  // the value's object name; its label's is this + "Label"
    std::string label;
    std::string value;
};

// What the instruments show, handed over at the display rate and whenever
// a run pauses, continues or ends. Every text is finished: in the language
// shown, numbers written in its way.
// The time bar: the run's model time in hundredths of a unit, from the
// run's start to the end of every run, and what a screen reader says of it.
inline constexpr int kTimeBarEnd = 200000;
inline constexpr int kTimeBarSingleStep = 100;   // a unit of model time
inline constexpr int kTimeBarPageStep = 10000;  // a hundred
struct TimeBarView {
    int start = 0;
    int value = 0;
    bool enabled = false;  // while a run goes on or waits paused
    std::string valueText;  // "t = 237,08"
    bool operator==(const TimeBarView&) const = default;
};

struct InstrumentDisplay {
    bool shown = false;  // "Messinstrumente" is on; when off, everything below is left out
    Choice scene = Choice::GalaxyChain;
    std::vector<ShownReadout> readouts;
    // The space-time diagram in a photon scene, the Hubble diagram with the
    // chain, its labels translated.
    const Diagram* diagram = nullptr;
    // Whether the diagram is to be shown whole; otherwise it differs from
    // the one handed over before only in `diagramChanged` (empty for no change).
    bool diagramWhole = true;
    PixelRect diagramChanged{0, 0, kDiagramWidth, kDiagramHeight};
    std::string caption;  // empty until the run's first key moment
    bool stepEnabled = false;  // "Einzelschritt": only while a run is paused
    bool stepBackEnabled = false;  // "Schritt zurück": while a paused run can go back
    TimeBarView timeBar;
    bool previousMomentEnabled = false;  // a paused or running run has passed a key moment
    bool nextMomentEnabled = false;      // a run goes on or waits paused

    // The models and the instruments now, shown or not.
    RunSnapshot now;
    const InstrumentState* state = nullptr;
    // What the strip and the diagram show, for screen readers (see
    // DescribeStrip). A running run hands over a new one only when its
    // sentence changes; a listener is not interrupted for a digit.
    Description stripDescription;
    Description diagramDescription;
    // Each surface's whole description, finished: what it is, then what it
    // shows now (the diagram not shown says only what it is).
    std::string stripText;
    std::string spaceTimeText;
    std::string hubbleText;
};

class FormView {
public:
    virtual ~FormView() = default;

    // Shows the speed bar at `position`, as the commands hold it.
    virtual void ShowSpeed(int position) = 0;
    virtual void SetVisible(Control control, bool visible) = 0;

    // Shows `frame` on the strip; it stays shown until the next call.
    virtual void Present(const Bitmap& frame) = 0;
    // Sets one trace pixel of the light-cone plot; off the plot it is
    // dropped. The commands plot nothing while its panel is closed, and
    // clear it when the panel closes.
    virtual void PlotLightConePixel(int px, int py) = 0;
    virtual void ClearLightCone() = 0;
    // Writes `labels` over the strip and the light-cone plot, in place of
    // those written before; their places are pixels of each picture.
    virtual void ShowPictureLabels(const PictureLabels& labels) = 0;

    // Gives "Start" the keyboard focus.
    virtual void FocusStart() = 0;
    // Gives `to` the keyboard focus if `from` has it: a pupil who pressed
    // "Pause" by keyboard presses "Weiter" with the same key.
    virtual void HandFocus(Control from, Control to) = 0;
    // Tells screen-reader users what just happened, in the language shown.
    virtual void Announce(const std::string& text) = 0;
    // Empties the status line: the news of the last run is not this run's.
    virtual void ClearAnnouncement() = 0;
    // Ends the program: closes the window, or shows the end state where a
    // page cannot close itself.
    virtual void CloseWindow() = 0;

    // Checks the radio button of `choice`, and so unchecks the others of its
    // group, without calling its handler, as the commands hold it.
    virtual void ShowChoice(Choice choice) = 0;
    // Shows `universe` in the universe box and on the dark-energy slider
    // without calling their handlers.
    virtual void ShowUniverse(const Universe& universe) = 0;

    // Shows "Teilen"'s panel as `share` says, or hides it.
    virtual void ShowShare(const ShareView& share) = 0;

    // Shows a switch on or off as the commands hold it, without calling
    // its handler.
    virtual void ShowSwitch(Switch which, bool on) = 0;
    // Shows the readouts, the diagram, the caption and the step button's
    // state, or hides the instruments (all but their switch).
    virtual void ShowInstruments(const InstrumentDisplay& display) = 0;
};

// The front end's one clock, which the runs go by. It is not part of what
// is shown: a test gives the commands a clock of its own.
class RunClock {
public:
    virtual ~RunClock() = default;

    // Calls FormCommands::AdvanceRuns at `when`, or at once if that has
    // passed, in place of any call asked for before. None: no call until
    // the next command (nothing runs, or a run is paused), and the front
    // end idles.
    virtual void WakeUpAt(std::optional<FramePacer::Clock::time_point> when) = 0;
    // The time that runs are paced by and the instruments updated by.
    virtual FramePacer::Clock::time_point Now() const { return FramePacer::Clock::now(); }
};

}  // namespace orbivast
