// Whole photon runs at the default speed, recorded frame by frame from the
// event pump, and kept for the tests of one process to share.
#pragma once

#include <map>
#include <vector>

#include "models/galaxy_photon.h"
#include "tests/models/fake_window.h"

namespace orbivast::testing {

inline const Extended kPhotonStart = 100;
inline const Extended kPhotonEnd = 2000;
inline const Extended kPhotonStep = 100 * ExtendedFromDecimal("0.02") / 100;  // speed bar at its default

// What the pump of one frame sees. The frame is drawn at `time` (before it
// advances); its positions have been moved one step, to time + step.
struct PhotonFrame {
    Extended time;
    double photonX;
    double emitterX;
    double hubbleX;
    int plotX;  // the light-cone point handed to the plot in this frame
    int plotY;
};

struct PhotonRunLog {
    std::vector<PhotonFrame> frames;
    long presents = 0;
    long plottedPoints = 0;
    Bitmap plot{1, 1};
    PositionArray gridX{};
};

// Draws the starting scene of `location` and clears the flags as "Start"
// does, ready for a long run whose frames are not kept.
inline void PreparePhotonRun(ModelState& state, FakeWindow& window, Choice location) {
    window.ChoosePhotonAt(location);
    ShowPhotonStart(state, window);
    window.keepScreen = false;
    state.StopFlag = false;
    state.PauseFlag = false;
}

inline PhotonRunLog RecordPhotonRun(Choice location) {
    ModelState state(OnePixelStrip());
    FakeWindow window(state);
    PreparePhotonRun(state, window, location);

    PhotonRunLog log;
    log.frames.reserve(95'100);
    // Time advances by one step after each pump, added up as the run adds it,
    // so that points plotted at a time like 102.5 (where 1.4 t is a tie)
    // round the same way here.
    Extended time = kPhotonStart;
    window.onPump = [&](long) {
        log.frames.push_back({time, state.PhotonX, state.EmitterX, state.HubbleX, window.lastPlotX, window.lastPlotY});
        time += kPhotonStep;
    };
    RunPhoton(state, window);
    log.presents = window.presents;
    log.plottedPoints = window.plottedPoints;
    log.plot = window.plot;
    log.gridX = state.GridX;
    return log;
}

inline const PhotonRunLog& FullPhotonRun(Choice location) {
    static std::map<Choice, PhotonRunLog> runs;
    auto found = runs.find(location);
    if (found == runs.end()) found = runs.emplace(location, RecordPhotonRun(location)).first;
    return found->second;
}

}  // namespace orbivast::testing
