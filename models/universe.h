// The universes a run can expand in. The original one holds matter alone
// and expands as H = 0.6667 / t; the others add dark energy, hold only dark
// energy (de Sitter) or only radiation. Every universe begins a scene where
// its Hubble rate equals the original's at that scene's start, so the strip
// starts with the same Hubble radius, and its clock counts from the big bang
// (de Sitter has none; its clock starts where the original's does).
//
// The flat universe with matter and dark energy, fractions Ωm = 1 - ΩΛ at
// the start, expands as
//     a(t) ∝ sinh^(2/3)(3/2 H∞ t),   H(t) = H∞ coth(3/2 H∞ t),   H∞ = √ΩΛ H_start,
// so it starts at t_start = artanh(√ΩΛ) / (3/2 H∞), where coth = 1/√ΩΛ.
// In terms of a (a = 1 at the start) H(a) = H_start √(Ωm a^-3 + ΩΛ).
//
// Light travels the comoving distance χ = ∫ c dt / a. The event horizon is
// the proper distance a(t) χ(t, ∞) from which light sent at t still reaches
// us; the particle horizon a(t) χ(0, t) is the farthest we can see.
#pragma once

#include <optional>

#include "models/extended.h"

namespace orbivast {

enum class UniverseKind {
    Matter,                // the original, H = 0.6667 / t
    MatterAndDarkEnergy,   // flat, Ωm = 1 - ΩΛ
    DarkEnergy,            // de Sitter, H constant
    Radiation,             // H = 1 / (2t)
};

// Dark energy fractions in thousandths, so that Planck's 0.685 is exact.
inline constexpr int kDarkEnergyPermilleMax = 1000;
inline constexpr int kPlanckDarkEnergyPermille = 685;

struct Universe {
    UniverseKind kind = UniverseKind::Matter;
    // ΩΛ in thousandths: 1..999 for MatterAndDarkEnergy, 0 for matter or
    // radiation, 1000 for de Sitter.
    int darkEnergyPermille = 0;
    friend bool operator==(const Universe&, const Universe&) = default;
};

// The universe of a kind as chosen from a list: matter and dark energy with
// Planck's fractions.
Universe UniverseOfKind(UniverseKind kind);
// The flat universe with ΩΛ = permille / 1000 (clamped to 0..1000): none
// is the original matter universe, all is de Sitter.
Universe UniverseWithDarkEnergy(int permille);

// ---- the run's expansion, in the run type ----

inline const Extended kRadiationRateNumerator = ExtendedFromDecimal("0.5");  // H = 1 / (2t)

// One universe in one scene: everything a run needs to step it.
struct Expansion {
    UniverseKind kind = UniverseKind::Matter;
    Extended startTime = 0;  // the scene's start on the universe's clock
    Extended startRate = 0;  // H then: the original's at the scene's start
    Extended darkEnergy = 0;  // ΩΛ (flat universe)
    Extended lateRate = 0;    // H∞ = √ΩΛ H_start (flat universe)
};

// `universe` in the scene whose original run starts at `originalStartTime`.
Expansion ExpansionOf(const Universe& universe, const Extended& originalStartTime);

// H(t); in the original universe exactly 0.6667 / t as its runs always had it.
Extended HubbleRate(const Expansion& expansion, const Extended& time);

// The proper distance of the event horizon at `time`, not before the
// scene's start, in the run type, so that the line drawn for it falls on
// the same pixel on every machine; none where all light arrives in the end
// (matter, radiation). Costly: an integral of 400 steps.
std::optional<Extended> EventHorizonInRun(const Expansion& expansion, const Extended& time);

// The most the event horizon's proper distance can grow per unit of time at
// any time from `time` on. It never shrinks: light sent from it, at c
// against a recession of H times its distance, holds its ground only as
// the expansion slows, so its growth H d - c falls with H and stays below
// c (H / H∞ - 1) because d never exceeds c / H∞. 0 where it is fixed.
Extended EventHorizonGrowthBound(const Expansion& expansion, const Extended& time);

// ---- closed forms, for the instruments and the tests ----
// Evaluated in long double: they are shown and logged beside a run, never
// stepped. Distances in pixels, c = 1 pixel per unit of time.

// H(t) and c / H(t).
long double RateAt(const Expansion& expansion, long double time);
long double HubbleRadiusAt(const Expansion& expansion, long double time);

// a(t) / a(t_start).
long double ScaleFactorAt(const Expansion& expansion, long double time);

// The proper distance of the event horizon at `time`; none where all light
// arrives in the end (matter, radiation).
std::optional<long double> EventHorizonAt(const Expansion& expansion, long double time);

// The conformal time light has had since the scene's start, ∫ c dt / a with
// a = 1 at the start: the comoving distance (measured at the start) it
// crosses by `time`. In units of time, so that a clock of it runs as the
// universe's own at the start.
long double ConformalTimeSinceStart(const Expansion& expansion, long double time);

// The proper distance of the particle horizon at `time`; none (infinite)
// where there was no big bang (de Sitter).
std::optional<long double> ParticleHorizonAt(const Expansion& expansion, long double time);

// A photon sent towards the observer from proper distance d0 at t0.
// Its distance at `time`:
long double PhotonDistanceAt(const Expansion& expansion, long double d0, long double t0, long double time);
// The largest of its distances from t0 to `end`, probed at 33 evenly spaced
// times (its path has one hump at most, so that is within a pixel or two).
long double FarthestPhotonDistance(const Expansion& expansion, long double d0, long double t0, long double end);
// When it arrives; none when it was sent from beyond the event horizon.
std::optional<long double> ArrivalTimeOf(const Expansion& expansion, long double d0, long double t0);
// Its 1 + z on arrival, a(t_arrival) / a(t0); none when it never arrives.
std::optional<long double> ArrivalStretchOf(const Expansion& expansion, long double d0, long double t0);

}  // namespace orbivast
