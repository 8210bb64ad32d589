// A front end with nothing behind it: controls as plain values, a screen that
// keeps the last presented frame, and a pump in which a test's commands
// arrive at chosen turns.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "commands/form_commands.h"
#include "commands/form_view.h"

namespace orbivast::testing {

class FakeFormView : public FormView {
public:
    int speed = 100;
    Choice model = Choice::GalaxyChain;
    Choice location = Choice::Superluminal;
    std::map<Control, bool> visible{
        {Control::Label1, false}, {Control::Label2, false}, {Control::Label3, false},
        {Control::Panel2, false}, {Control::Panel4, false}, {Control::Panel5, false},
        {Control::Button4, true}, {Control::Button5, false},
    };
    bool startFocused = false;
    std::optional<Control> focus;
    bool closed = false;
    std::vector<std::string> announcements;
    long presents = 0;
    long plotted = 0;
    long lightConeClears = 0;
    long pumpTurns = 0;
    // Called at every turn of the pump: where a test issues its commands.
    std::function<void()> onPump;

    int SpeedPosition() const override { return speed; }
    bool IsChecked(Choice choice) const override { return choice == model || choice == location; }
    void SetVisible(Control control, bool shown) override { visible[control] = shown; }
    void Present(const Bitmap&) override { ++presents; }
    void PlotLightConePixel(int, int) override { ++plotted; }
    void ClearLightCone() override { ++lightConeClears; }
    void FocusStart() override { startFocused = true; }
    void HandFocus(Control from, Control to) override {
        if (focus == from) focus = to;
    }
    void CloseWindow() override { closed = true; }
    void Announce(const char* text) override { announcements.push_back(text); }
    void PumpEvents() override { Turn(); }
    void WaitForEvents() override { Turn(); }
    void SleepUntil(FramePacer::Clock::time_point) override {}

private:
    void Turn() {
        ++pumpTurns;
        if (onPump) onPump();
    }
};

}  // namespace orbivast::testing
