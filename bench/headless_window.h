// A window with nothing behind it, so a benchmark measures the models and
// the drawing alone: the pump costs nothing, presenting a frame copies
// nothing and light-cone points are dropped.
#pragma once

#include <benchmark/benchmark.h>

#include "models/model_state.h"
#include "models/window_port.h"

namespace orbivast::bench {

class HeadlessWindow : public WindowPort {
public:
    HeadlessWindow(ModelState& state, Choice model, Choice location = Choice::Superluminal)
        : state_(state), model_(model), location_(location) {}

    // Ends every run after its first frame, so one call of a run is one frame.
    bool stopAfterEachFrame = false;

    int SpeedPosition() const override { return 100; }
    bool IsChecked(Choice choice) const override { return choice == model_ || choice == location_; }
    void SetMarkersVisible(bool) override {}
    void WaitWhilePaused() override {
        if (stopAfterEachFrame) state_.StopFlag = true;
    }
    void PlotLightConePixel(int px, int py) override { benchmark::DoNotOptimize(px + py); }
    void Present(const Bitmap& frame) override { benchmark::DoNotOptimize(frame.Data()); }

private:
    ModelState& state_;
    Choice model_;
    Choice location_;
};

}  // namespace orbivast::bench
