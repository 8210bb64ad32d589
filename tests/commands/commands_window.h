// A front end with nothing behind it and its commands after start-up,
// unpaced, for the tests that drive the commands as a person would.
#pragma once

#include <string>
#include <string_view>

#include "commands/form_commands.h"
#include "tests/commands/fake_form_view.h"

namespace orbivast::testing {

struct Window {
    FakeFormView view;
    FormCommands commands{view};

    Window() { Open(); }
    // Paced by the front end's own clock, which starts at `clockStart`.
    explicit Window(FramePacer::Clock::time_point clockStart) : view(clockStart) {
        Open();
        commands.SetPaced(true);
    }

    void Open() {
        commands.SetPaced(false);
        commands.FormCreate();
        commands.FormActivate();
    }

    // Clicks the control called `name` as a person would, and lets a run it
    // began go on until it ends (the test's commands arrive in view.onPump).
    void Click(std::string_view name, bool shift = false) {
        commands.Click(name, shift);
        view.RunOut(commands);
    }

    void ChoosePhotonAt(Choice location) {
        commands.Choose(Choice::GalaxyPhoton);
        commands.Choose(location);
    }
};

inline std::string ReadoutValue(const InstrumentDisplay& display, std::string_view name) {
    for (const ShownReadout& readout : display.readouts) {
        if (readout.name == name) return readout.value;
    }
    return "(no readout " + std::string(name) + ")";
}

}  // namespace orbivast::testing
