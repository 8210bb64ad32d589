// A scripted stand-in for the window: the controls the models read, the
// markers they set, a screen that keeps what was presented, a light-cone
// plot surface, and an event pump in which a test's commands arrive at
// chosen frames.
#pragma once

#include <functional>
#include <stdexcept>

#include "models/model_state.h"
#include "models/window_port.h"

namespace orbivast::testing {

// A run's positions do not depend on its picture: runs that look only at
// positions compose their frames on a one-pixel strip, which makes
// hundreds of thousands of frames cheap.
inline Bitmap OnePixelStrip() { return Bitmap(1, 1); }

class FakeWindow : public PumpedWindow {
public:
    explicit FakeWindow(ModelState& state) : state_(state) {}

    // Controls.
    int speed = 100;
    Choice model = Choice::GalaxyChain;
    Choice location = Choice::Superluminal;
    bool markersVisible = false;

    // Checks "Galaxie + Photon" and the given location, as a person would.
    void ChoosePhotonAt(Choice galaxyLocation) {
        model = Choice::GalaxyPhoton;
        location = galaxyLocation;
    }

    // Called at every turn of the pump with the number of that turn
    // (1, 2, ...): the place where a test issues its commands.
    std::function<void(long pumpTurn)> onPump;
    // A paused pump that turns this often without being released is a hang.
    long maxPausedTurns = 100000;

    long pumpTurns = 0;
    long frames = 0;  // calls of WaitWhilePaused
    long presents = 0;
    Bitmap screen{kStripWidth, kStripHeight, kBlack};
    // Long runs that look at the buffer from the pump can skip copying every
    // presented frame; `screen` then keeps what it showed before.
    bool keepScreen = true;
    Bitmap plot{kLightConePlotWidth, kLightConePlotHeight, kWhite};
    long plottedPoints = 0;  // calls, whether or not on the plot
    int lastPlotX = 0;       // the last point handed to the plot, on it or not
    int lastPlotY = 0;

    int SpeedPosition() const override { return speed; }
    bool IsChecked(Choice choice) const override { return choice == model || choice == location; }
    void SetMarkersVisible(bool visible) override { markersVisible = visible; }
    void Present(const Bitmap& frame) override {
        ++presents;
        if (keepScreen) screen = frame;
    }
    void PlotLightConePixel(int px, int py) override {
        ++plottedPoints;
        lastPlotX = px;
        lastPlotY = py;
        Canvas(plot).SetPixel(px, py, kBlue);
    }
    void WaitWhilePaused() override {
        ++frames;
        Pump();
        long pausedTurns = 0;
        while (state_.PauseFlag) {
            if (++pausedTurns > maxPausedTurns) throw std::runtime_error("paused pump was never released");
            Pump();
        }
    }

private:
    void Pump() {
        ++pumpTurns;
        if (onPump) onPump(pumpTurns);
    }

    ModelState& state_;
};

}  // namespace orbivast::testing
