// Whole runs of the real models at the default speed, watched by the
// instruments after every frame or, as at a display's refresh rate, after
// every n-th, and kept for the tests of one process to share.
#pragma once

#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "instruments/observation.h"
#include "models/galaxy_chain.h"
#include "tests/models/photon_run_log.h"

namespace orbivast::testing {

inline constexpr long double kChainStart = 1 / 0.006L;
// The photon run's start and end as the instruments take them: long double,
// which the models' Extended converts to only explicitly where it is the
// software type (as on ARM).
inline const long double kPhotonRunStart = static_cast<long double>(kPhotonStart);
inline const long double kPhotonRunEnd = static_cast<long double>(kPhotonEnd);
inline constexpr long double kChainStep = 100 * 0.08L / 100;
// 1000 frames per second shown at 60 Hz: about every 17th frame.
inline constexpr long kDisplayRateFrames = 17;

struct MomentSeen {
    KeyMoment moment;
    long frame;
    long double time;  // of the observation that reported it
};

struct ObservedRun {
    InstrumentState state;
    std::vector<MomentSeen> moments;
    long frames = 0;
    long farthestFrame = 0;  // the frame whose photon lies farthest out
};

// Called after each observed frame with the frame's number and snapshot.
using FrameHook = std::function<void(long frame, const RunSnapshot& now, InstrumentState& state)>;

// Runs `scene` to its end, observing every `every`-th frame and the last.
inline ObservedRun ObserveRun(Choice scene, long every = 1, const FrameHook& hook = {}) {
    ModelState models;
    FakeWindow window(models);
    const bool chain = scene == Choice::GalaxyChain;
    const long double start = chain ? kChainStart : kPhotonRunStart;
    if (chain) {
        ShowChainStart(models, window);
        window.keepScreen = false;
        models.StopFlag = false;
    } else {
        PreparePhotonRun(models, window, scene);
    }

    ObservedRun run;
    BeginRun(run.state, SnapshotOf(models, scene, start, start));
    // The pump sees a frame's positions moved one step on, and the models'
    // clock with them.
    long double time = start;
    double farthest = models.PhotonX;
    window.onPump = [&](long frame) {
        time = static_cast<long double>(models.ModelTime);
        run.frames = frame;
        if (models.PhotonX > farthest) {
            farthest = models.PhotonX;
            run.farthestFrame = frame;
        }
        if (frame % every != 0) return;
        const RunSnapshot now = SnapshotOf(models, scene, start, time);
        const Observation seen = Observe(run.state, now);
        if (seen.moment) run.moments.push_back({*seen.moment, frame, time});
        if (hook) hook(frame, now, run.state);
    };
    if (chain) {
        RunChain(models, window);
    } else {
        RunPhoton(models, window);
    }
    // A display shows the last frame of a run whatever its rate.
    if (run.frames % every != 0) Observe(run.state, SnapshotOf(models, scene, start, time));
    return run;
}

// The run of `scene` observed every `every`-th frame, recorded once per process.
inline const ObservedRun& SharedRun(Choice scene, long every = 1) {
    static std::map<std::tuple<Choice, long>, ObservedRun> runs;
    const auto key = std::make_tuple(scene, every);
    auto found = runs.find(key);
    if (found == runs.end()) found = runs.emplace(key, ObserveRun(scene, every)).first;
    return found->second;
}

}  // namespace orbivast::testing
