/*
 * Lays out a row of galaxies and carries it outwards together with the grid. The start scene
 * writes the positions into the shared state and each frame scales them in place. A run sets only
 * the clock, so it continues from whatever positions it finds.
 */
#include "models/galaxy_chain.h"

namespace orbivast {

Expansion ChainExpansion(const ModelState& state) {
    return ExpansionOf(state.ChosenUniverse, 1 / kChainStartTimeDivisor);
}

void ShowChainStart(ModelState& state, WindowPort& window) {
    PaintBackground(state.SceneBuffer);
    window.SetMarkersVisible(false);
    state.StopFlag = true;
    ResetGridLines(state);
    state.FittedLightCone.reset();
    StartClock(state, ChainExpansion(state).startTime);
    for (int i = 1; i <= kGalaxyCount; ++i) {
        state.GalaxyX[i] = kChainGalaxySpacing * i;
        DrawGalaxy(state.SceneBuffer, PixelColumn(state.GalaxyX[i]), kChainGalaxyRow, kChainGalaxyRadius, kBlue);
    }
    PresentScene(state.SceneBuffer, window);
}

ChainRun::ChainRun(ModelState& state, const Expansion& expansion)
    : ModelRun(expansion.startTime), expansion_(expansion) {
    StartClock(state, time_);
}

// At speed 100 the step is 100 * 0.08 / 100 = 0.08.
void ChainRun::ComposeFrame(ModelState& state, WindowPort& window) {
    // Multiply before dividing, so the step is the same number on every machine.
    timeStep_ = window.SpeedPosition() * kChainStepScale / kSpeedScale;
    // The rate at the step's beginning serves the whole step; one factor moves grid and galaxies,
    // so they stay aligned.
    const Extended hubbleRate = HubbleRate(expansion_, time_);
    const Extended expansionFactor = ExpansionFactor(hubbleRate, timeStep_);

    PaintBackground(state.SceneBuffer);
    StretchGridLines(state, expansionFactor);
    for (int i = 1; i <= kGalaxyCount; ++i) {
        state.GalaxyX[i] = double(expansionFactor * state.GalaxyX[i]);
        DrawGalaxy(state.SceneBuffer, PixelColumn(state.GalaxyX[i]), kChainGalaxyRow, kChainGalaxyRadius, kBlue);
    }
    // The new positions belong to the step's end; time_ itself is not advanced here.
    state.ModelTime = time_ + timeStep_;
}

void RunChain(ModelState& state, PumpedWindow& window) {
    ChainRun run(state);
    RunWhole(run, state, window);
}

}  // namespace orbivast
