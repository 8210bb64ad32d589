// One run of a model as state that steps, frame by frame, instead of a loop
// that owns the call stack: whoever drives it (the shared commands, at the
// pace of a front end's clock) decides when the next frame comes, and runs
// started inside it are simply further runs on the driver's stack.
//
// A frame has three parts, in this order: it is composed (the step taken,
// the scene drawn, the model clock moved on), it waits at the pump point,
// where the user's commands reach the run, and it is presented. The run
// goes on until model time passes 2000 or a stop is requested.
#pragma once

#include <memory>

#include "models/expanding_grid.h"
#include "models/window_port.h"

namespace orbivast {

class ModelRun {
public:
    virtual ~ModelRun() = default;

    // Takes the next step and draws its frame, which then waits at the pump
    // point to be presented.
    virtual void ComposeFrame(ModelState& state, WindowPort& window) = 0;

    // The run as it stands, to go on from later: runs are exact, so a copy
    // composes the same frames again.
    virtual std::unique_ptr<ModelRun> Clone() const = 0;

    // Presents the frame composed last; false once the run has ended with it.
    bool PresentFrame(ModelState& state, WindowPort& window) {
        PresentScene(state.SceneBuffer, window);
        return PassFrame(state);
    }

    // Goes past the frame composed last without presenting it, as a replay
    // does with the frames nobody sees; false once the run has ended with it.
    bool PassFrame(const ModelState& state) {
        time_ += timeStep_;
        return !(time_ > kEndTime || state.StopFlag);
    }

protected:
    explicit ModelRun(const Extended& startTime) : time_(startTime) {}

    Extended time_;      // where the run's own clock stands: every run keeps its own
    Extended timeStep_;  // the step of the frame composed last
};

// Runs `run` whole: each frame waits at its pump point in
// window.WaitWhilePaused. For tests and benchmarks that script a run.
inline void RunWhole(ModelRun& run, ModelState& state, PumpedWindow& window) {
    do {
        run.ComposeFrame(state, window);
        window.WaitWhilePaused();
    } while (run.PresentFrame(state, window));
}

}  // namespace orbivast
