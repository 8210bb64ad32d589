/*
 * Evaluates how the four kinds of universe expand and how light travels in them. ExpansionOf turns
 * a chosen Universe into an Expansion, and the functions after it read that struct and branch on
 * its kind. Matter and radiation follow power laws, de Sitter has exponentials, and the flat
 * mixture needs numerical integrals over the scale factor a, with a = 1 at the scene's start.
 * Results come in two precisions: Extended for what a run steps or draws, long double for the
 * closed forms shown beside it. The flat formulas need 0 < ΩΛ < 1, which UniverseWithDarkEnergy
 * ensures by turning both ends into other kinds.
 */
#include "models/universe.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "models/expansion_closed_form.h"
#include "models/extended_math.h"

namespace orbivast {

namespace {

inline const Extended kThreeHalves = ExtendedFromDecimal("1.5");
constexpr long double kThreeHalvesLong = 1.5L;

// Simpson's rule with this many intervals; the integrands below are smooth
// on intervals of length at most 1, which leaves errors far below a pixel.
constexpr int kSimpsonIntervals = 400;

// Both end points are evaluated, so the integrand must be finite there; the substitutions in the
// integrals below see to that. An empty interval gives 0.
template <class Real, class F>
Real Simpson(F f, const Real& from, const Real& to) {
    const Real h = (to - from) / kSimpsonIntervals;
    Real sum = f(from) + f(to);
    // Weights run 1, 4, 2, 4, ..., 4, 1, which needs an even number of intervals. Each point is
    // computed from i rather than by adding h repeatedly, so rounding does not build up.
    for (int i = 1; i < kSimpsonIntervals; ++i) sum += Real(i % 2 ? 4 : 2) * f(from + Real(i) * h);
    return sum * h / 3;
}

long double Fraction(const Extended& x) { return static_cast<long double>(x); }

// k in H = k / t for the power laws.
long double RateNumeratorOf(UniverseKind kind) {
    // Meant for the power laws only: a kind other than Radiation gets matter's numerator, so
    // callers handle the dark energy kinds first.
    return kind == UniverseKind::Radiation ? Fraction(kRadiationRateNumerator) : kModelRateNumerator;
}

// ---- the flat universe with matter and dark energy, in terms of a ----
// With u = √a the conformal time η(a) = ∫_0^a da / (a² H) becomes the
// smooth (2 / H_start) ∫_0^√a du / √(Ωm + ΩΛ u^6); with w = 1 / a the
// comoving event horizon ∫_a^∞ da / (a² H) becomes (1 / H_start) ∫_0^(1/a) dw / √(Ωm w³ + ΩΛ).

struct FlatUniverse {
    // H at a = 1. The two fractions below add up to 1, so the root in H(a) is 1 there.
    long double startRate;
    long double matter;
    long double darkEnergy;

    // The upper limit √a stays within 1, which keeps Simpson's fixed number of steps fine enough.
    // At u = 0 the integrand is 1/√Ωm, finite because some matter is present.
    long double ConformalTimeUpToOne(long double a) const {  // a <= 1
        return 2 / startRate *
               Simpson([&](long double u) { return 1 / std::sqrt(matter + darkEnergy * std::pow(u, 6)); }, 0.0L,
                       std::sqrt(a));
    }
    // The infinite future becomes w = 0, where the integrand is 1/√ΩΛ; without dark energy it
    // would diverge.
    long double ComovingEventHorizon(long double a) const {  // a >= 1
        return 1 / startRate *
               Simpson([&](long double w) { return 1 / std::sqrt(matter * w * w * w + darkEnergy); }, 0.0L, 1 / a);
    }
    // Beyond a = 1 the stretch from 1 to a is the horizon at 1 less the horizon at a, so neither
    // integral runs over more than unit length. The result levels off at a finite limit as a
    // grows, which ArrivalTimeOf has to respect.
    long double ConformalTime(long double a) const {
        if (a <= 1) return ConformalTimeUpToOne(a);
        return ConformalTimeUpToOne(1) + ComovingEventHorizon(1) - ComovingEventHorizon(a);
    }
    // The mirror image of ConformalTime: before a = 1 it adds the stretch from a to 1 to the
    // horizon at 1.
    long double ComovingEventHorizonFrom(long double a) const {
        if (a >= 1) return ComovingEventHorizon(a);
        return ComovingEventHorizon(1) + ConformalTimeUpToOne(1) - ConformalTimeUpToOne(a);
    }
};

FlatUniverse FlatOf(const Expansion& e) {
    return {Fraction(e.startRate), 1 - Fraction(e.darkEnergy), Fraction(e.darkEnergy)};
}

long double FlatArgument(const Expansion& e, long double time) { return kThreeHalvesLong * Fraction(e.lateRate) * time; }

// The time at which a(t) / a(t_start) = a in the flat universe.
long double FlatTimeOfScale(const Expansion& e, long double a) {
    // Inverts a = (sinh x / sinh x_start)^(2/3) with x = 3/2 H∞ t, giving sinh x = sinh x_start ·
    // a^(3/2). For a = 1 it returns the start time.
    const long double sinhStart = std::sinh(FlatArgument(e, Fraction(e.startTime)));
    return std::asinh(sinhStart * std::pow(a, kThreeHalvesLong)) / (kThreeHalvesLong * Fraction(e.lateRate));
}

// ---- the same in the run type, for the strip's event horizon line ----

inline const Extended kTwoThirds = Extended(2) / 3;

Extended SinhOf(const Extended& x) { return (ExpOf(x) - ExpOf(-x)) / 2; }

// a(t) / a(t_start) in the flat universe, for t >= t_start.
Extended FlatScaleFactorInRun(const Expansion& e, const Extended& time) {
    // The 2/3 power is taken through the logarithm. From the start on the ratio is at least 1, so
    // the logarithm is not negative.
    const Extended growth = SinhOf(kThreeHalves * e.lateRate * time) / SinhOf(kThreeHalves * e.lateRate * e.startTime);
    return ExpOf(kTwoThirds * LogOf(growth));
}

// (1 / H_start) ∫_0^(1/a) dw / √(Ωm w³ + ΩΛ), as FlatUniverse's, for a >= 1.
Extended FlatComovingEventHorizonInRun(const Expansion& e, const Extended& a) {
    const Extended matter = 1 - e.darkEnergy;
    const auto integrand = [&](const Extended& w) { return 1 / SqrtOf(matter * w * w * w + e.darkEnergy); };
    return Simpson(integrand, Extended(0), 1 / a) / e.startRate;
}

}  // namespace

Universe UniverseOfKind(UniverseKind kind) {
    switch (kind) {
        case UniverseKind::MatterAndDarkEnergy: return {kind, kPlanckDarkEnergyPermille};
        case UniverseKind::DarkEnergy: return {kind, kDarkEnergyPermilleMax};
        default: return {kind, 0};
    }
}

Universe UniverseWithDarkEnergy(int permille) {
    // Clamping first lets out-of-range values land exactly on the ends: 1200 becomes 1000 and so
    // de Sitter, -5 becomes 0 and so matter. The ends must change kind because the flat start time
    // would divide by zero at ΩΛ = 0 and need artanh(1), which is infinite, at ΩΛ = 1.
    permille = std::clamp(permille, 0, kDarkEnergyPermilleMax);
    if (permille == 0) return UniverseOfKind(UniverseKind::Matter);
    if (permille == kDarkEnergyPermilleMax) return UniverseOfKind(UniverseKind::DarkEnergy);
    return {UniverseKind::MatterAndDarkEnergy, permille};
}

// Chooses startTime so that HubbleRate there equals startRate. If the original starts at 100, H is
// 0.006667 and radiation's clock starts at about 75.
Expansion ExpansionOf(const Universe& universe, const Extended& originalStartTime) {
    Expansion e;
    e.kind = universe.kind;
    e.startRate = kExpansionRateNumerator / originalStartTime;
    switch (universe.kind) {
        case UniverseKind::Matter:
        case UniverseKind::DarkEnergy:
            // De Sitter's rate does not depend on time, so its clock could start anywhere; it
            // keeps the original's.
            e.startTime = originalStartTime;
            break;
        case UniverseKind::Radiation:
            e.startTime = kRadiationRateNumerator / e.startRate;
            break;
        case UniverseKind::MatterAndDarkEnergy: {
            // Only this kind fills darkEnergy and lateRate. They stay 0 for de Sitter too, so code
            // for that kind must use startRate.
            e.darkEnergy = Extended(universe.darkEnergyPermille) / kDarkEnergyPermilleMax;
            const Extended root = SqrtOf(e.darkEnergy);
            e.lateRate = root * e.startRate;
            // Solves H∞ coth(3/2 H∞ t) = H_start, that is tanh(3/2 H∞ t) = √ΩΛ. For ΩΛ = 0.685 the
            // root is 0.828, its artanh 1.181, and the start lies at about 0.951 / H_start.
            e.startTime = ArtanhOf(root) / (kThreeHalves * e.lateRate);
            break;
        }
    }
    return e;
}

Extended HubbleRate(const Expansion& e, const Extended& time) {
    switch (e.kind) {
        case UniverseKind::Matter: return kExpansionRateNumerator / time;
        case UniverseKind::Radiation: return kRadiationRateNumerator / time;
        case UniverseKind::DarkEnergy: return e.startRate;
        case UniverseKind::MatterAndDarkEnergy: return e.lateRate * CothOf(kThreeHalves * e.lateRate * time);
    }
    return 0;
}

long double RateAt(const Expansion& e, long double time) {
    switch (e.kind) {
        case UniverseKind::DarkEnergy: return Fraction(e.startRate);
        case UniverseKind::MatterAndDarkEnergy:
            return Fraction(e.lateRate) / std::tanh(FlatArgument(e, time));
        default: return RateNumeratorOf(e.kind) / time;
    }
}

long double HubbleRadiusAt(const Expansion& e, long double time) { return kLightSpeed / RateAt(e, time); }

long double ScaleFactorAt(const Expansion& e, long double time) {
    const long double start = Fraction(e.startTime);
    switch (e.kind) {
        case UniverseKind::DarkEnergy: return std::exp(Fraction(e.startRate) * (time - start));
        case UniverseKind::MatterAndDarkEnergy:
            return std::pow(std::sinh(FlatArgument(e, time)) / std::sinh(FlatArgument(e, start)), 2.0L / 3);
        default: return StretchSince(start, time, RateNumeratorOf(e.kind));
    }
}

std::optional<long double> EventHorizonAt(const Expansion& e, long double time) {
    switch (e.kind) {
        // In de Sitter space ∫ c dt / a from now on, times a, is c / H, so the event horizon is
        // the Hubble radius and stays fixed.
        case UniverseKind::DarkEnergy: return HubbleRadiusAt(e, time);
        case UniverseKind::MatterAndDarkEnergy: {
            const long double a = ScaleFactorAt(e, time);
            return kLightSpeed * a * FlatOf(e).ComovingEventHorizonFrom(a);
        }
        default: return std::nullopt;
    }
}

std::optional<Extended> EventHorizonInRun(const Expansion& e, const Extended& time) {
    switch (e.kind) {
        case UniverseKind::DarkEnergy: return kSpeedOfLight / e.startRate;
        case UniverseKind::MatterAndDarkEnergy: {
            // The integral used next holds for a >= 1 only, and unlike EventHorizonAt there is no
            // branch for earlier times.
            const Extended a = FlatScaleFactorInRun(e, time);
            return kSpeedOfLight * a * FlatComovingEventHorizonInRun(e, a);
        }
        default: return std::nullopt;
    }
}

Extended EventHorizonGrowthBound(const Expansion& e, const Extended& time) {
    if (e.kind != UniverseKind::MatterAndDarkEnergy) return 0;
    // The coth in H falls towards 1, so the bound at `time` also covers later times. At the start
    // with ΩΛ = 0.685 it is (1/0.828 - 1) c, about 0.21 c.
    return kSpeedOfLight * (HubbleRate(e, time) / e.lateRate - 1);
}

long double ConformalTimeSinceStart(const Expansion& e, long double time) {
    const long double start = Fraction(e.startTime);
    switch (e.kind) {
        case UniverseKind::DarkEnergy: {
            const long double h = Fraction(e.startRate);
            // expm1 keeps the digits that 1 - exp would lose shortly after the start. The value
            // approaches c / H and never passes it.
            return kLightSpeed * -std::expm1(-h * (time - start)) / h;
        }
        case UniverseKind::MatterAndDarkEnergy: {
            const FlatUniverse flat = FlatOf(e);
            return kLightSpeed * (flat.ConformalTime(ScaleFactorAt(e, time)) - flat.ConformalTime(1));
        }
        default: {  // a = (t / t_start)^k
            const long double k = RateNumeratorOf(e.kind);
            // The integral of (t / t_start)^-k. For radiation, k = 1/2, at four times the start
            // time it gives 2 c t_start.
            return kLightSpeed * start * (std::pow(time / start, 1 - k) - 1) / (1 - k);
        }
    }
}

std::optional<long double> ParticleHorizonAt(const Expansion& e, long double time) {
    switch (e.kind) {
        case UniverseKind::DarkEnergy: return std::nullopt;
        case UniverseKind::MatterAndDarkEnergy: {
            const long double a = ScaleFactorAt(e, time);
            return kLightSpeed * a * FlatOf(e).ConformalTime(a);
        }
        default: return kLightSpeed * time / (1 - RateNumeratorOf(e.kind));  // a(t) ∫_0^t dt / a, a ∝ t^k
    }
}

// In each kind shown here the comoving distance left is scaled back to a proper one. The result is
// d0 at t0 and turns negative once the photon has passed the observer.
long double PhotonDistanceAt(const Expansion& e, long double d0, long double t0, long double time) {
    switch (e.kind) {
        case UniverseKind::DarkEnergy: {
            const long double h = Fraction(e.startRate);
            return std::exp(h * (time - t0)) * (d0 - kLightSpeed * (1 - std::exp(-h * (time - t0))) / h);
        }
        case UniverseKind::MatterAndDarkEnergy: {
            const FlatUniverse flat = FlatOf(e);
            const long double a0 = ScaleFactorAt(e, t0);
            const long double a = ScaleFactorAt(e, time);
            return a * (d0 / a0 - kLightSpeed * (flat.ConformalTime(a) - flat.ConformalTime(a0)));
        }
        default: return PhotonDistanceAt(d0, t0, time, RateNumeratorOf(e.kind));
    }
}

long double FarthestPhotonDistance(const Expansion& expansion, long double d0, long double t0, long double end) {
    constexpr int kProbes = 32;
    long double farthest = d0;
    // Both ends are probed. A peak between two probes is missed, so the result can fall slightly
    // short of the true maximum but not exceed it.
    for (int i = 0; i <= kProbes; ++i)
        farthest = std::max(farthest, PhotonDistanceAt(expansion, d0, t0, t0 + (end - t0) * i / kProbes));
    return farthest;
}

std::optional<long double> ArrivalTimeOf(const Expansion& e, long double d0, long double t0) {
    // This must come first. At or beyond the horizon the de Sitter logarithm would get an argument
    // of 0 or less, and the flat universe's search for an upper bound would never end, since
    // conformal time has a finite limit. Matter and radiation have no horizon and pass through.
    if (const auto horizon = EventHorizonAt(e, t0); horizon && d0 >= *horizon) return std::nullopt;
    switch (e.kind) {
        case UniverseKind::DarkEnergy: {
            const long double h = Fraction(e.startRate);
            // Sets the de Sitter photon distance to zero and solves for time. Sent from half the
            // horizon distance, light arrives after ln 2 / h.
            return t0 - std::log(1 - h * d0 / kLightSpeed) / h;
        }
        case UniverseKind::MatterAndDarkEnergy: {
            // Light reaches us when it has crossed the comoving distance d0 / a0.
            const FlatUniverse flat = FlatOf(e);
            const long double a0 = ScaleFactorAt(e, t0);
            const long double target = flat.ConformalTime(a0) + d0 / (a0 * kLightSpeed);
            // The search runs over ln a, because a grows exponentially at late times: each step of
            // the upper bound multiplies a by e instead of adding a fixed amount.
            long double low = std::log(a0);
            long double high = low + 1;
            while (flat.ConformalTime(std::exp(high)) < target) high += 1;
            // Halving keeps the target between low and high, and 80 rounds shrink the bracket by a
            // factor of 2^80.
            for (int i = 0; i < 80; ++i) {
                const long double mid = (low + high) / 2;
                (flat.ConformalTime(std::exp(mid)) < target ? low : high) = mid;
            }
            return FlatTimeOfScale(e, std::exp((low + high) / 2));
        }
        default: return PhotonArrivalTime(d0, t0, RateNumeratorOf(e.kind));
    }
}

std::optional<long double> ArrivalStretchOf(const Expansion& e, long double d0, long double t0) {
    if (e.kind == UniverseKind::Matter || e.kind == UniverseKind::Radiation)
        return ArrivalRedshift(d0, t0, RateNumeratorOf(e.kind));
    const std::optional<long double> arrival = ArrivalTimeOf(e, d0, t0);
    if (!arrival) return std::nullopt;
    // Both scale factors are relative to the scene's start, which cancels in the ratio. De Sitter
    // light from half the horizon distance arrives stretched by e^(ln 2) = 2.
    return ScaleFactorAt(e, *arrival) / ScaleFactorAt(e, t0);
}

}  // namespace orbivast
