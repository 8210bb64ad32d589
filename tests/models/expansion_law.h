// The expansion law in closed form, for checking the stepped models
// against it.
//
// With H(t) = k / t every position carried by space grows as
//     dx/dt = H x   =>   x(t) = x0 (t / t0)^k.
// A photon moving towards the observer at c = 1 obeys
//     dD/dt = H D - c.
// Multiplying by the integrating factor t^-k gives d/dt (D t^-k) = -t^-k, so
//     D(t) t^-k - D0 t0^-k = -(t^(1-k) - t0^(1-k)) / (1 - k)
//     D(t) = t^k (D0 t0^-k - (t^(1-k) - t0^(1-k)) / (1 - k)).
// Check: at t = t0 this is D0; differentiating,
//     D' = k t^(k-1) (...) - t^k t^-k = k D / t - 1.
// With k = 0 (a static universe) it is D0 - (t - t0), light at c.
//
// The closed forms are evaluated in double: they are compared with the runs
// only within tolerances far above double's rounding.
#pragma once

#include <cmath>

#include "models/extended.h"

namespace orbivast::testing {

// H = 0.6667 / t, rounded as the models round it, for checks of single steps.
inline const Extended kRateNumerator = ExtendedFromDecimal("0.6667");
inline constexpr double kRate = 0.6667;

inline double Stretch(double t0, double t, double k = kRate) { return std::pow(t / t0, k); }

// `c` is +1 for light moving towards the observer; -1 gives the law with
// the sign of c flipped, to show a check can tell the two apart.
inline double PhotonDistance(double d0, double t0, double t, double k = kRate, double c = 1) {
    const double travelled = (std::pow(t, 1 - k) - std::pow(t0, 1 - k)) / (1 - k);
    return std::pow(t, k) * (d0 * std::pow(t0, -k) - c * travelled);
}

}  // namespace orbivast::testing
