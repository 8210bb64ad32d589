// A front end with nothing behind it: controls as plain values, a screen that
// keeps the last presented frame, and an event loop in which a test's
// commands arrive at chosen turns, between the clock's calls.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "commands/form_commands.h"
#include "commands/form_view.h"

namespace orbivast::testing {

class FakeFormView : public FormView, public RunClock {
public:
    int speed = 0;  // the speed bar as shown
    Choice model = Choice::GalaxyChain;
    Choice location = Choice::Superluminal;
    std::map<Control, bool> visible{
        {Control::HubbleRadiusMarker, false}, {Control::SuperluminalMarker, false}, {Control::SubluminalMarker, false},
        {Control::LocationPanel, false}, {Control::LightConePanel, false}, {Control::InformationPage, false},
        {Control::PauseButton, true}, {Control::ContinueButton, false},
        {Control::DarkEnergyPage, false}, {Control::DarkEnergyPageButton, true}, {Control::FirstPageButton, false},
    };
    bool startFocused = false;
    std::optional<Control> focus;
    bool closed = false;
    std::vector<std::string> announcements;
    std::string statusLine;  // what the status line shows now
    long presents = 0;
    long plotted = 0;
    long lightConeClears = 0;
    PictureLabels pictureLabels;  // as last handed over
    long pumpTurns = 0;
    std::map<Switch, bool> on{
        {Switch::InstrumentsToggle, true}, {Switch::AutoPauseBox, false}, {Switch::ComovingBox, false}, {Switch::ConformalBox, false}};
    Universe universe;  // as the box and the slider show it
    ShareView share;    // "Teilen"'s panel as last handed over
    long shareUpdates = 0;
    // The instruments as last shown, and how often they were handed over.
    InstrumentDisplay instruments;
    std::optional<Diagram> diagram;  // a copy of the last one shown
    long instrumentUpdates = 0;
    // A fingerprint of every frame presented, leaving out the rows from
    // `skipRowsFrom` up to `skipRowsTo` (excluded), when asked to keep them.
    bool keepFingerprints = false;
    int skipRowsFrom = 0;
    int skipRowsTo = 0;
    std::vector<std::uint64_t> fingerprints;
    const Bitmap* lastFrame = nullptr;
    // Called at every turn of the event loop: where a test issues its commands.
    std::function<void()> onPump;
    // When the commands asked the clock to call them next.
    std::optional<FramePacer::Clock::time_point> wakeUp;
    long wakeUps = 0;  // calls of the commands by the clock
    // The test's own clock, never the machine's: it moves only when the loop
    // waits for the commands' wake-up, and by `turnTakes` at every turn, so
    // a run takes the same time on a busy machine or under an emulator.
    FramePacer::Clock::time_point clock{};
    FramePacer::Clock::duration turnTakes{};

    // Unpaced, a frame at each turn: the clock moves a millisecond at each
    // turn, as a paced run's does, so the instruments are shown at the
    // display's rate of the run's own time.
    FakeFormView() : turnTakes(std::chrono::milliseconds(1)) {}
    // Paced from `clockStart`: the clock moves to each wake-up the commands ask for.
    explicit FakeFormView(FramePacer::Clock::time_point clockStart) : clock(clockStart) {}

    void ShowSpeed(int position) override { speed = position; }
    void SetVisible(Control control, bool shown) override { visible[control] = shown; }
    void Present(const Bitmap& frame) override {
        ++presents;
        lastFrame = &frame;
        if (keepFingerprints) fingerprints.push_back(Fingerprint(frame));
    }
    void PlotLightConePixel(int, int) override { ++plotted; }
    void ClearLightCone() override { ++lightConeClears; }
    void ShowPictureLabels(const PictureLabels& labels) override { pictureLabels = labels; }
    void FocusStart() override { startFocused = true; }
    void HandFocus(Control from, Control to) override {
        if (focus == from) focus = to;
    }
    void CloseWindow() override { closed = true; }
    void Announce(const std::string& text) override {
        announcements.push_back(text);
        statusLine = text;
    }
    void ClearAnnouncement() override { statusLine.clear(); }
    void WakeUpAt(std::optional<FramePacer::Clock::time_point> when) override { wakeUp = when; }
    FramePacer::Clock::time_point Now() const override { return clock; }
    void ShowSwitch(Switch which, bool shown) override { on[which] = shown; }
    void ShowUniverse(const Universe& shown) override { universe = shown; }
    void ShowChoice(Choice shown) override { (IsModelChoice(shown) ? model : location) = shown; }
    void ShowShare(const ShareView& shown) override {
        ++shareUpdates;
        share = shown;
    }
    void ShowInstruments(const InstrumentDisplay& display) override {
        ++instrumentUpdates;
        instruments = display;
        diagram.reset();
        if (display.diagram) diagram = *display.diagram;
    }

    // The event loop while a run is active: at each turn the test's
    // commands arrive, then the clock calls the commands if they asked, the
    // test's clock moving on to that time. A paused run that asked for no
    // call keeps turning the loop, as events would still arrive.
    void RunOut(FormCommands& commands) {
        while (commands.RunDepth() > 0 && !commands.Ended()) {
            Turn();
            if (!wakeUp) continue;
            if (clock < *wakeUp) clock = *wakeUp;
            ++wakeUps;
            commands.AdvanceRuns();
        }
    }

    // Sets a switch as a person would: the box changes, then its handler runs.
    void SetSwitch(Switch which, bool value, FormCommands& commands) { commands.SwitchChange(which, value); }

private:
    // FNV-1a over the kept rows' pixels.
    std::uint64_t Fingerprint(const Bitmap& frame) const {
        std::uint64_t hash = 14695981039346656037ull;
        for (int y = 0; y < frame.Height(); ++y) {
            if (y >= skipRowsFrom && y < skipRowsTo) continue;
            for (int x = 0; x < frame.Width(); ++x) hash = (hash ^ frame.At(x, y)) * 1099511628211ull;
        }
        return hash;
    }

    void Turn() {
        ++pumpTurns;
        clock += turnTakes;
        if (onPump) onPump();
    }
};

}  // namespace orbivast::testing
