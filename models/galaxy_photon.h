// A galaxy sends a photon towards the observer. The photon crosses space at
// the speed of light, one pixel per unit of time, while space under it
// stretches; the red Hubble radius line marks where recession reaches c.
#pragma once

#include <optional>

#include "models/expanding_grid.h"
#include "models/light_cone.h"
#include "models/model_run.h"
#include "models/window_port.h"

namespace orbivast {

inline constexpr double kSubluminalStartX = 70;     // inside the initial Hubble radius
inline constexpr double kSuperluminalStartX = 300;  // beyond it
inline constexpr double kStaticStartX = 200;
inline constexpr int kPhotonRow = 70;
inline constexpr int kEmitterRadius = 4;
inline constexpr int kPhotonRadius = 2;
inline const Extended kSpeedOfLight = 1;  // pixels per unit of model time
inline const Extended kPhotonStartTime = 100;
inline const Extended kPhotonStepScale = ExtendedFromDecimal("0.02");    // time step at speed 100
inline const Extended kHubbleRadiusFactor = ExtendedFromDecimal("1.5");  // r_H = c / H = 1.5 t
inline constexpr double kInitialHubbleX = 150;
inline constexpr int kHubbleLineWidth = 2;
// The event horizon: a wider line drawn under the red one, so that where
// the two coincide (de Sitter) it borders the red line on both sides.
inline constexpr Color kEventHorizonColour = 0xD00090;  // violet, 0x00BBGGRR
inline constexpr int kEventHorizonLineWidth = 4;
// Teachers place the galaxy anywhere from 1 to 999 pixels.
inline constexpr double kPlacedStartXMin = 1;
inline constexpr double kPlacedStartXMax = 999;

// The event horizon's line on the strip during one run. Its distance is an
// integral, too costly for every frame where the run type is the software
// one; it is evaluated again only once the line's pixel column could have
// moved on, as the horizon's fastest growth tells.
class EventHorizonLine {
public:
    explicit EventHorizonLine(const Expansion& expansion) : expansion_(expansion) {}

    // Where the line is at `time` (0 without an event horizon), drawn at
    // the same column as the distance evaluated then. `time` never
    // decreases from one call to the next and is not before the scene's
    // start.
    double At(const Extended& time);

    long Evaluations() const { return evaluations_; }

private:
    bool MayHaveMoved(const Extended& time) const;

    Expansion expansion_;
    double x_ = 0;
    std::optional<Extended> nextEvaluation_;  // none: the column is final
    long evaluations_ = 0;
};

// Where the galaxy of the photon's `location` starts unless placed elsewhere.
double BuiltInStartX(Choice location);

// The chosen universe in the photon's scene.
Expansion PhotonExpansion(const ModelState& state);

// Draws the initial scene of the checked location (or of the galaxy the
// teacher placed, state.ChosenStartX), resets the positions and
// asks any running animation to stop.
void ShowPhotonStart(ModelState& state, WindowPort& window);

// A run of the photon, from the positions shown now until model time passes
// 2000 or a stop is requested, plotting its path on the light-cone diagram.
// The caller clears both run flags first.
class PhotonRun : public ModelRun {
public:
    explicit PhotonRun(ModelState& state) : PhotonRun(state, PhotonExpansion(state)) {}
    void ComposeFrame(ModelState& state, WindowPort& window) override;
    std::unique_ptr<ModelRun> Clone() const override { return std::make_unique<PhotonRun>(*this); }

private:
    PhotonRun(ModelState& state, const Expansion& expansion);

    Expansion expansion_;
    EventHorizonLine eventHorizon_;
    // Chosen at the run's first frame: none keeps the location's own scale.
    bool lightConeScaleChosen_ = false;
    std::optional<LightConeScale> fittedLightCone_;
};

// Runs the photon whole (see RunWhole).
void RunPhoton(ModelState& state, PumpedWindow& window);

}  // namespace orbivast
