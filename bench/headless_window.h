// A window with nothing behind it, so a benchmark measures the models and
// the drawing alone: the pump costs nothing, the presented frame is only
// touched and light-cone points are dropped.
#pragma once

#include <benchmark/benchmark.h>

#include "models/model_state.h"
#include "models/window_port.h"

namespace orbivast::bench {

class HeadlessWindow : public PumpedWindow {
public:
    HeadlessWindow(ModelState& state, Choice model, Choice location = Choice::Superluminal)
        : state_(state), model_(model), location_(location) {}

    // Ends a run after this many frames; 0: runs end by themselves.
    long stopAfterFrames = 0;
    int speed = 100;
    long frames = 0;  // frames pumped, over all runs

    int SpeedPosition() const override { return speed; }
    bool IsChecked(Choice choice) const override { return choice == model_ || choice == location_; }
    void SetMarkersVisible(bool) override {}
    void WaitWhilePaused() override {
        ++frames;
        if (stopAfterFrames > 0 && ++framesOfRun_ >= stopAfterFrames) state_.StopFlag = true;
    }
    // Call before each run.
    void StartRun() {
        framesOfRun_ = 0;
        state_.StopFlag = false;
    }
    void PlotLightConePixel(int px, int py) override { benchmark::DoNotOptimize(px + py); }
    void Present(const Bitmap& frame) override { benchmark::DoNotOptimize(frame.Data()); }

private:
    ModelState& state_;
    long framesOfRun_ = 0;
    Choice model_;
    Choice location_;
};

}  // namespace orbivast::bench
