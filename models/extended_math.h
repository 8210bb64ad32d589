// Square root, exponential and logarithm on the run type, built from its
// four rounded operations alone, so that a run that needs them gives the
// same figures bit for bit wherever Extended is the 80-bit format, the
// processor's or the software one. The libraries' own functions are not
// rounded the same way on every machine.
#pragma once

#include <cmath>

#include "models/extended.h"

namespace orbivast {

// sqrt(x) for x > 0: Newton's method from double's correctly rounded root.
inline Extended SqrtOf(const Extended& x) {
    Extended root = std::sqrt(double(x));
    for (int i = 0; i < 3; ++i) root = (root + x / root) / 2;
    return root;
}

inline const Extended kLn2 = ExtendedFromDecimal("0.6931471805599453094172321214581765680755");
inline const Extended kLogMantissaHigh = ExtendedFromDecimal("1.5");
inline const Extended kLogMantissaLow = ExtendedFromDecimal("0.75");

// e^x for |x| < 11000: e^x = 2^n e^r with |r| <= ln 2 / 2, e^r by its series.
inline Extended ExpOf(const Extended& x) {
    const long n = RoundTiesToEven(x / kLn2);
    const Extended r = x - Extended(n) * kLn2;
    Extended term = 1;
    Extended sum = 1;
    for (int k = 1; k <= 24; ++k) {
        term = term * r / k;
        sum += term;
    }
    for (long i = 0; i < n; ++i) sum = sum * 2;
    for (long i = 0; i > n; --i) sum = sum / 2;
    return sum;
}

// ln(x) for x > 0: x = 2^e m with 3/4 <= m < 3/2, ln m = 2 artanh((m - 1) / (m + 1)).
inline Extended LogOf(const Extended& x) {
    Extended m = x;
    long e = 0;
    while (m >= kLogMantissaHigh) {
        m = m / 2;
        ++e;
    }
    while (m < kLogMantissaLow) {
        m = m * 2;
        --e;
    }
    const Extended s = (m - 1) / (m + 1);
    const Extended s2 = s * s;
    Extended power = s;
    Extended series = 0;
    for (int k = 1; k <= 61; k += 2) {
        series += power / k;
        power = power * s2;
    }
    return Extended(e) * kLn2 + 2 * series;
}

// artanh(s) for 0 <= s < 1.
inline Extended ArtanhOf(const Extended& s) { return LogOf((1 + s) / (1 - s)) / 2; }

// coth(y) for y > 0.
inline Extended CothOf(const Extended& y) {
    const Extended e2y = ExpOf(2 * y);
    return (e2y + 1) / (e2y - 1);
}

}  // namespace orbivast
