// Everything the two models remember between calls, in one place the window
// owns. Tests make a fresh one to start clean.
#pragma once

#include <array>
#include <cmath>
#include <optional>

#include "models/extended.h"
#include "models/light_cone.h"
#include "models/universe.h"
#include "scene/scene.h"

namespace orbivast {

// Positions indexed from 1, as the grid lines and galaxies are counted;
// entry 0 is unused.
using PositionArray = std::array<double, 121>;

inline constexpr int kGridLineCount = 33;
inline constexpr int kGalaxyCount = 100;

struct ModelState {
    explicit ModelState(const Bitmap& background = MakeStripBackground()) : SceneBuffer(background) {}

    StripBuffer SceneBuffer;

    PositionArray GridX{};    // vertical grid lines, shared by both models
    PositionArray GalaxyX{};  // the galaxy chain

    double StartX = 0;    // where the photon model's galaxy starts (marker line)
    double PhotonX = 0;   // the photon
    double EmitterX = 0;  // the galaxy that sent it
    double HubbleX = 0;   // the Hubble radius line
    double EventHorizonX = 0;  // the event horizon line, in universes that have one
    // The light-cone plot's scale, where the photon's run fitted one (none:
    // the location's own, or no photon run since its scene was shown).
    std::optional<LightConeScale> FittedLightCone;

    // The universe both models expand in, and where the teacher placed the
    // photon model's galaxy (0: where the checked location puts it).
    Universe ChosenUniverse;
    double ChosenStartX = 0;

    // The running model's clock, for the instruments: when the run began,
    // and the time the positions above have reached once a frame's step is
    // taken (the frame then waits at its pump point to be shown).
    Extended RunStartTime = 0;
    Extended ModelTime = 0;

    bool StopFlag = false;   // the current run ends after its frame
    bool PauseFlag = false;  // the current run waits at its pump point
};

// Sets the clock of a run that begins at `start`.
inline void StartClock(ModelState& state, const Extended& start) {
    state.RunStartTime = start;
    state.ModelTime = start;
}

// Columns this far off the strip, on either side, draw nothing; the limit
// leaves room in an int for a disc's radius and the light-cone offsets.
inline constexpr long kFarOffStrip = 1L << 20;

// Brings a position from any distance off the strip, infinities included,
// to within kFarOffStrip, on the side it was. NaN has no side; it goes left.
template <class Real>
Real KeepNearStrip(const Real& x) {
    if (!(x > -kFarOffStrip)) return Real(-kFarOffStrip);
    if (x > kFarOffStrip) return Real(kFarOffStrip);
    return x;
}

// The pixel column of a position: nearest integer, ties to even (the
// default rounding mode; std::round would round ties away from zero).
// After many nested runs positions can outgrow any integer; they stay off
// the strip on their side, and the conversion stays defined.
inline int PixelColumn(double x) { return int(std::lrint(KeepNearStrip(x))); }
inline long PixelRound(const Extended& x) { return RoundTiesToEven(KeepNearStrip(x)); }

}  // namespace orbivast
