// The expansion law H(t) = k / t solved in closed form, for the instruments
// to set beside what a run measures. Distances in pixels, c in pixels per
// unit of model time; k = 2/3 is the textbook (Einstein–de Sitter) universe,
// the models use 0.6667, and k = 0 is a static universe.
//
// Everything space carries grows as dx/dt = H x, so
//     a(t) / a(t0) = (t / t0)^k.
// A photon heading for the observer at c obeys dD/dt = H D - c. With the
// integrating factor t^-k, d/dt (D t^-k) = -c t^-k, so for k != 1
//     D(t) = t^k (D0 t0^-k - c (t^(1-k) - t0^(1-k)) / (1 - k)).
// Setting D = 0 gives the arrival
//     t_arr = t0 (1 + (1 - k) D0 / (c t0))^(1 / (1 - k)),
// for k = 2/3: t0 (1 + D0 / (3 c t0))^3. The light arrives stretched by
//     1 + z = a(t_arr) / a(t0) = (1 + (1 - k) D0 / (c t0))^(k / (1 - k)),
// for k = 2/3: (1 + D0 / (3 c t0))^2.
// The photon turns where dD/dt = 0, that is exactly where D = c / H, the
// Hubble radius. Putting D = c t / k into D(t) gives
//     t_turn = k^(1 / (1 - k)) t_arr,
// for k = 2/3: (8 / 27) t_arr. It lies after t0, so the photon first
// recedes, only when D0 > c t0 / k: when it starts beyond the Hubble radius.
//
// The galaxy that sent it stays where space carries it, D0 (t / t0)^k, and
// recedes at H times that. This reaches c, the galaxy lies on the Hubble
// radius, where k D0 (t / t0)^k / t = c:
//     t_galaxy = t0 (k D0 / (c t0))^(1 / (1 - k)).
// For k < 1 its recession slows, so a galaxy beyond the Hubble radius is
// overtaken by it then, and one inside stays inside; for k = 2/3,
// t0 (2 D0 / (3 c t0))^3, the arrival's time exactly when D0 = 3 c t0.
#pragma once

#include <cmath>

#include "models/expanding_grid.h"
#include "models/galaxy_photon.h"

namespace orbivast {

// The closed forms are evaluated in long double: they are only shown and
// logged beside a run, never stepped, so they need not be the run's type.
inline const long double kModelRateNumerator = static_cast<long double>(kExpansionRateNumerator);
inline const long double kLightSpeed = static_cast<long double>(kSpeedOfLight);

// H(t) = k / t.
inline long double HubbleRate(long double t, long double k = kModelRateNumerator) { return k / t; }

// c / H(t) = c t / k, for k > 0.
inline long double HubbleRadius(long double t, long double k = kModelRateNumerator) {
    return kLightSpeed * t / k;
}

// a(t) / a(t0).
inline long double StretchSince(long double t0, long double t, long double k = kModelRateNumerator) {
    return std::pow(t / t0, k);
}

// Distance at time t of a photon sent towards the observer from D0 at t0.
inline long double PhotonDistanceAt(long double d0, long double t0, long double t,
                                    long double k = kModelRateNumerator) {
    const long double travelled = kLightSpeed * (std::pow(t, 1 - k) - std::pow(t0, 1 - k)) / (1 - k);
    return std::pow(t, k) * (d0 * std::pow(t0, -k) - travelled);
}

// 1 + (1 - k) D0 / (c t0): the base of the arrival time and redshift.
inline long double ArrivalBase(long double d0, long double t0, long double k) {
    return 1 + (1 - k) * d0 / (kLightSpeed * t0);
}

// When a photon sent from D0 at t0 reaches the observer; 0 <= k < 1.
inline long double PhotonArrivalTime(long double d0, long double t0,
                                     long double k = kModelRateNumerator) {
    return t0 * std::pow(ArrivalBase(d0, t0, k), 1 / (1 - k));
}

// 1 + z of that photon on arrival; 0 <= k < 1.
inline long double ArrivalRedshift(long double d0, long double t0, long double k = kModelRateNumerator) {
    return std::pow(ArrivalBase(d0, t0, k), k / (1 - k));
}

// When the photon's distance is largest and equals the Hubble radius;
// 0 < k < 1, and only later than t0 when D0 > c t0 / k.
inline long double PhotonTurnTime(long double d0, long double t0, long double k = kModelRateNumerator) {
    return std::pow(k, 1 / (1 - k)) * PhotonArrivalTime(d0, t0, k);
}

// When the Hubble radius overtakes a galaxy that was at D0 at t0; 0 < k < 1,
// and only later than t0 when D0 > c t0 / k.
inline long double GalaxyOvertakenTime(long double d0, long double t0, long double k = kModelRateNumerator) {
    return t0 * std::pow(k * d0 / (kLightSpeed * t0), 1 / (1 - k));
}

}  // namespace orbivast
