#include "models/galaxy_photon.h"

#include "models/light_cone.h"

namespace orbivast {

namespace {

bool IsOriginal(const Expansion& expansion) { return expansion.kind == UniverseKind::Matter; }

// The Hubble radius line at `time`; the original draws it at 1.5 t.
double HubbleLineX(const Expansion& expansion, const Extended& time) {
    if (IsOriginal(expansion)) return double(time * kHubbleRadiusFactor);
    return double(kSpeedOfLight / HubbleRate(expansion, time));
}

// The event horizon line at `time`, 0 in universes without one.
double EventHorizonLineX(const Expansion& expansion, const Extended& time) {
    const std::optional<long double> horizon = EventHorizonAt(expansion, static_cast<long double>(time));
    return horizon ? double(*horizon) : 0;
}

void DrawHorizonLines(ModelState& state) {
    if (state.EventHorizonX > 0)
        DrawGridLine(state.SceneBuffer, PixelColumn(state.EventHorizonX), kEventHorizonLineWidth, kEventHorizonColour);
    DrawGridLine(state.SceneBuffer, PixelColumn(state.HubbleX), kHubbleLineWidth, kRed);
}

// The light-cone plot is drawn for a run starting at the original's start
// time; other universes' runs are shifted there.
Extended LightConeTime(const Expansion& expansion, const Extended& time) {
    if (IsOriginal(expansion)) return time;
    return time - expansion.startTime + kPhotonStartTime;
}

}  // namespace

Expansion PhotonExpansion(const ModelState& state) { return ExpansionOf(state.ChosenUniverse, kPhotonStartTime); }

void ShowPhotonStart(ModelState& state, WindowPort& window) {
    if (window.IsChecked(Choice::Subluminal)) state.StartX = kSubluminalStartX;
    if (window.IsChecked(Choice::Superluminal)) state.StartX = kSuperluminalStartX;
    if (window.IsChecked(Choice::StaticUniverse)) state.StartX = kStaticStartX;
    if (state.ChosenStartX > 0) state.StartX = state.ChosenStartX;
    const bool expanding = !window.IsChecked(Choice::StaticUniverse);
    const Expansion expansion = PhotonExpansion(state);

    PaintBackground(state.SceneBuffer);
    window.SetMarkersVisible(expanding);
    state.StopFlag = true;
    ResetGridLines(state);
    StartClock(state, expansion.startTime);

    state.PhotonX = state.StartX;
    state.EmitterX = state.PhotonX;
    state.HubbleX = IsOriginal(expansion) ? kInitialHubbleX : HubbleLineX(expansion, expansion.startTime);
    state.EventHorizonX = expanding ? EventHorizonLineX(expansion, expansion.startTime) : 0;
    DrawGalaxy(state.SceneBuffer, PixelColumn(state.PhotonX), kPhotonRow, kEmitterRadius, kBlue);
    // The start marker runs across the galaxy.
    DrawGridLine(state.SceneBuffer, PixelColumn(state.PhotonX), 1, kBlue);
    if (expanding) DrawHorizonLines(state);
    PresentScene(state.SceneBuffer, window);
}

void RunPhoton(ModelState& state, WindowPort& window) {
    const Expansion expansion = PhotonExpansion(state);
    Extended time = expansion.startTime;
    StartClock(state, time);
    do {
        const Extended timeStep = window.SpeedPosition() * kPhotonStepScale / kSpeedScale;
        const bool expanding = !window.IsChecked(Choice::StaticUniverse);
        const Extended hubbleRate = expanding ? HubbleRate(expansion, time) : Extended(0);
        const Extended expansionFactor = ExpansionFactor(hubbleRate, timeStep);

        PaintBackground(state.SceneBuffer);
        DrawGridLine(state.SceneBuffer, PixelColumn(state.StartX), 1, kBlue);
        StretchGridLines(state, expansionFactor);

        // Carried outwards by the expansion, moving inwards at the speed of light.
        const Extended photonX = state.PhotonX;
        state.PhotonX = double((hubbleRate * photonX) * timeStep + photonX - timeStep * kSpeedOfLight);
        DrawGalaxy(state.SceneBuffer, PixelColumn(state.PhotonX), kPhotonRow, kPhotonRadius, kRed);
        PlotLightConePoint(window, state.PhotonX, LightConeTime(expansion, time));

        // The galaxy is drawn after the photon so that it covers it.
        state.EmitterX = double(expansionFactor * state.EmitterX);
        DrawGalaxy(state.SceneBuffer, PixelColumn(state.EmitterX), kPhotonRow, kEmitterRadius, kBlue);

        state.HubbleX = HubbleLineX(expansion, time);
        state.EventHorizonX = expanding ? EventHorizonLineX(expansion, time) : 0;
        if (expanding) DrawHorizonLines(state);

        state.ModelTime = time + timeStep;
        window.WaitWhilePaused();
        time += timeStep;
        PresentScene(state.SceneBuffer, window);
    } while (!(time > kEndTime || state.StopFlag));
}

}  // namespace orbivast
