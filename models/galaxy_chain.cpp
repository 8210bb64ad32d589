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
    StartClock(state, ChainExpansion(state).startTime);
    for (int i = 1; i <= kGalaxyCount; ++i) {
        state.GalaxyX[i] = kChainGalaxySpacing * i;
        DrawGalaxy(state.SceneBuffer, PixelColumn(state.GalaxyX[i]), kChainGalaxyRow, kChainGalaxyRadius, kBlue);
    }
    PresentScene(state.SceneBuffer, window);
}

void RunChain(ModelState& state, WindowPort& window) {
    const Expansion expansion = ChainExpansion(state);
    Extended time = expansion.startTime;
    StartClock(state, time);
    do {
        // Multiply before dividing, so the step is the same number on every machine.
        const Extended timeStep = window.SpeedPosition() * kChainStepScale / kSpeedScale;
        const Extended hubbleRate = HubbleRate(expansion, time);
        const Extended expansionFactor = ExpansionFactor(hubbleRate, timeStep);

        PaintBackground(state.SceneBuffer);
        StretchGridLines(state, expansionFactor);
        for (int i = 1; i <= kGalaxyCount; ++i) {
            state.GalaxyX[i] = double(expansionFactor * state.GalaxyX[i]);
            DrawGalaxy(state.SceneBuffer, PixelColumn(state.GalaxyX[i]), kChainGalaxyRow, kChainGalaxyRadius, kBlue);
        }
        state.ModelTime = time + timeStep;
        window.WaitWhilePaused();
        time += timeStep;
        PresentScene(state.SceneBuffer, window);
    } while (!(time > kEndTime || state.StopFlag));
}

}  // namespace orbivast
