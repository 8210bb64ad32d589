#include "models/galaxy_photon.h"

#include "models/light_cone.h"

namespace orbivast {

namespace {

bool IsOriginal(const Expansion& expansion) { return expansion.kind == UniverseKind::Matter; }

// The Hubble radius line at `time`, when the Hubble rate is `rate`; the
// original draws it at 1.5 t.
double HubbleLineX(const Expansion& expansion, const Extended& time, const Extended& rate) {
    if (IsOriginal(expansion)) return double(time * kHubbleRadiusFactor);
    return double(kSpeedOfLight / rate);
}

void DrawHorizonLines(ModelState& state) {
    if (state.EventHorizonX > 0)
        DrawGridLine(state.SceneBuffer, PixelColumn(state.EventHorizonX), kEventHorizonLineWidth, kEventHorizonColour);
    DrawGridLine(state.SceneBuffer, PixelColumn(state.HubbleX), kHubbleLineWidth, kRed);
}

// The light-cone plot is drawn for a run starting at the original's start
// time; other universes' runs are shifted there.
// The three built-in locations in the original universe keep the plot's
// designed scales; any other set-up would draw its path off them.
bool HasItsOwnLightConeScale(const WindowPort& window, const Expansion& expansion, double startX) {
    if (!IsOriginal(expansion)) return false;
    if (window.IsChecked(Choice::Subluminal)) return startX == kSubluminalStartX;
    if (window.IsChecked(Choice::Superluminal)) return startX == kSuperluminalStartX;
    return window.IsChecked(Choice::StaticUniverse) && startX == kStaticStartX;
}

Extended LightConeTime(const Expansion& expansion, const Extended& time) {
    if (IsOriginal(expansion)) return time;
    return time - expansion.startTime + kPhotonStartTime;
}

}  // namespace

bool EventHorizonLine::MayHaveMoved(const Extended& time) const {
    if (evaluations_ == 0) return true;
    return nextEvaluation_ && !(time < *nextEvaluation_);
}

double EventHorizonLine::At(const Extended& time) {
    if (!MayHaveMoved(time)) return x_;
    ++evaluations_;
    nextEvaluation_.reset();
    const std::optional<Extended> horizon = EventHorizonInRun(expansion_, time);
    if (!horizon) return x_ = 0;
    x_ = double(*horizon);
    // The horizon only grows, so the line leaves its column at the right
    // edge's rounding boundary, and once right of the strip stays there.
    const int column = PixelColumn(x_);
    if (column - kEventHorizonLineWidth > kStripWidth) return x_;
    const Extended growth = EventHorizonGrowthBound(expansion_, time);
    if (!(growth > 0)) return x_;
    const Extended roomInColumn = Extended(column) + Extended(0.5) - *horizon;
    nextEvaluation_ = roomInColumn > 0 ? time + roomInColumn / growth : time;
    return x_;
}

double BuiltInStartX(Choice location) {
    if (location == Choice::Subluminal) return kSubluminalStartX;
    if (location == Choice::StaticUniverse) return kStaticStartX;
    return kSuperluminalStartX;
}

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
    state.FittedLightCone.reset();
    state.EmitterX = state.PhotonX;
    state.HubbleX = IsOriginal(expansion) ? kInitialHubbleX : HubbleLineX(expansion, expansion.startTime, HubbleRate(expansion, expansion.startTime));
    state.EventHorizonX = expanding ? EventHorizonLine(expansion).At(expansion.startTime) : 0;
    DrawGalaxy(state.SceneBuffer, PixelColumn(state.PhotonX), kPhotonRow, kEmitterRadius, kBlue);
    // The start marker runs across the galaxy.
    DrawGridLine(state.SceneBuffer, PixelColumn(state.PhotonX), 1, kBlue);
    if (expanding) DrawHorizonLines(state);
    PresentScene(state.SceneBuffer, window);
}

PhotonRun::PhotonRun(ModelState& state, const Expansion& expansion)
    : ModelRun(expansion.startTime), expansion_(expansion), eventHorizon_(expansion) {
    StartClock(state, time_);
}

void PhotonRun::ComposeFrame(ModelState& state, WindowPort& window) {
    timeStep_ = window.SpeedPosition() * kPhotonStepScale / kSpeedScale;
    const bool expanding = !window.IsChecked(Choice::StaticUniverse);
    // Held static, space does not stretch, but the Hubble radius line
    // keeps following the universe's rate.
    const Extended universeRate = HubbleRate(expansion_, time_);
    const Extended hubbleRate = expanding ? universeRate : Extended(0);
    const Extended expansionFactor = ExpansionFactor(hubbleRate, timeStep_);

    PaintBackground(state.SceneBuffer);
    DrawGridLine(state.SceneBuffer, PixelColumn(state.StartX), 1, kBlue);
    StretchGridLines(state, expansionFactor);

    // Carried outwards by the expansion, moving inwards at the speed of light.
    const Extended photonX = state.PhotonX;
    state.PhotonX = double((hubbleRate * photonX) * timeStep_ + photonX - timeStep_ * kSpeedOfLight);
    DrawGalaxy(state.SceneBuffer, PixelColumn(state.PhotonX), kPhotonRow, kPhotonRadius, kRed);
    if (!lightConeScaleChosen_) {
        lightConeScaleChosen_ = true;
        if (!HasItsOwnLightConeScale(window, expansion_, state.StartX)) {
            fittedLightCone_ = FittedLightConeScale(expansion_, expanding, state.StartX,
                                                    LightConeTime(expansion_, expansion_.startTime));
        }
    }
    state.FittedLightCone = fittedLightCone_;
    if (fittedLightCone_) {
        const PlotPoint point = LightConePoint(*fittedLightCone_, state.PhotonX, LightConeTime(expansion_, time_));
        window.PlotLightConePixel(int(point.px), int(point.py));
    } else {
        PlotLightConePoint(window, state.PhotonX, LightConeTime(expansion_, time_));
    }

    // The galaxy is drawn after the photon so that it covers it.
    state.EmitterX = double(expansionFactor * state.EmitterX);
    DrawGalaxy(state.SceneBuffer, PixelColumn(state.EmitterX), kPhotonRow, kEmitterRadius, kBlue);

    state.HubbleX = HubbleLineX(expansion_, time_, universeRate);
    state.EventHorizonX = expanding ? eventHorizon_.At(time_) : 0;
    if (expanding) DrawHorizonLines(state);

    state.ModelTime = time_ + timeStep_;
}

void RunPhoton(ModelState& state, PumpedWindow& window) {
    PhotonRun run(state);
    RunWhole(run, state, window);
}

}  // namespace orbivast
