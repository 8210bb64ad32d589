#include "models/galaxy_photon.h"

#include "models/light_cone.h"

namespace orbivast {

void ShowPhotonStart(ModelState& state, WindowPort& window) {
    if (window.IsChecked(Choice::Subluminal)) state.StartX = kSubluminalStartX;
    if (window.IsChecked(Choice::Superluminal)) state.StartX = kSuperluminalStartX;
    if (window.IsChecked(Choice::StaticUniverse)) state.StartX = kStaticStartX;
    const bool expanding = !window.IsChecked(Choice::StaticUniverse);

    PaintBackground(state.SceneBuffer);
    window.SetMarkersVisible(expanding);
    state.StopFlag = true;
    ResetGridLines(state);
    StartClock(state, kPhotonStartTime);

    state.PhotonX = state.StartX;
    state.EmitterX = state.PhotonX;
    state.HubbleX = kInitialHubbleX;
    DrawGalaxy(state.SceneBuffer, PixelColumn(state.PhotonX), kPhotonRow, kEmitterRadius, kBlue);
    // The start marker runs across the galaxy.
    DrawGridLine(state.SceneBuffer, PixelColumn(state.PhotonX), 1, kBlue);
    if (expanding) DrawGridLine(state.SceneBuffer, PixelColumn(state.HubbleX), kHubbleLineWidth, kRed);
    PresentScene(state.SceneBuffer, window);
}

void RunPhoton(ModelState& state, WindowPort& window) {
    Extended time = kPhotonStartTime;
    StartClock(state, time);
    do {
        const Extended timeStep = window.SpeedPosition() * kPhotonStepScale / kSpeedScale;
        const bool expanding = !window.IsChecked(Choice::StaticUniverse);
        const Extended hubbleRate = expanding ? kExpansionRateNumerator / time : Extended(0);
        const Extended expansionFactor = ExpansionFactor(hubbleRate, timeStep);

        PaintBackground(state.SceneBuffer);
        DrawGridLine(state.SceneBuffer, PixelColumn(state.StartX), 1, kBlue);
        StretchGridLines(state, expansionFactor);

        // Carried outwards by the expansion, moving inwards at the speed of light.
        const Extended photonX = state.PhotonX;
        state.PhotonX = double((hubbleRate * photonX) * timeStep + photonX - timeStep * kSpeedOfLight);
        DrawGalaxy(state.SceneBuffer, PixelColumn(state.PhotonX), kPhotonRow, kPhotonRadius, kRed);
        PlotLightConePoint(window, state.PhotonX, time);

        // The galaxy is drawn after the photon so that it covers it.
        state.EmitterX = double(expansionFactor * state.EmitterX);
        DrawGalaxy(state.SceneBuffer, PixelColumn(state.EmitterX), kPhotonRow, kEmitterRadius, kBlue);

        state.HubbleX = double(time * kHubbleRadiusFactor);
        if (expanding) DrawGridLine(state.SceneBuffer, PixelColumn(state.HubbleX), kHubbleLineWidth, kRed);

        state.ModelTime = time + timeStep;
        window.WaitWhilePaused();
        time += timeStep;
        PresentScene(state.SceneBuffer, window);
    } while (!(time > kEndTime || state.StopFlag));
}

}  // namespace orbivast
