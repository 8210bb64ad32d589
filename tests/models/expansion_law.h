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
#pragma once

#include <cmath>

namespace orbivast::testing {

inline constexpr long double kRateNumerator = 0.6667L;  // H = 0.6667 / t

inline long double Stretch(long double t0, long double t, long double k = kRateNumerator) {
    return std::pow(t / t0, k);
}

// `c` is +1 for light moving towards the observer; -1 gives the law with
// the sign of c flipped, to show a check can tell the two apart.
inline long double PhotonDistance(long double d0, long double t0, long double t, long double k = kRateNumerator,
                                  long double c = 1) {
    const long double travelled = (std::pow(t, 1 - k) - std::pow(t0, 1 - k)) / (1 - k);
    return std::pow(t, k) * (d0 * std::pow(t0, -k) - c * travelled);
}

}  // namespace orbivast::testing
