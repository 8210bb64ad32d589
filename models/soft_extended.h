// Boost's software binary floating point with the layout of the x87's 80-bit
// extended format: a 64-bit significand and a 15-bit exponent. Every
// operation rounds to nearest, ties to even, as the processor does, so it
// gives the same results bit for bit where long double is another format.
#pragma once

#include <boost/multiprecision/cpp_bin_float.hpp>

namespace orbivast {

using SoftExtended = boost::multiprecision::cpp_bin_float_double_extended;

// The value nearest to a decimal constant such as "0.6667", rounded once.
// A long double literal would already be rounded to some other format.
inline SoftExtended SoftExtendedFromDecimal(const char* digits) { return SoftExtended(digits); }

// The nearest integer, ties to even, as the processor's conversion rounds.
// Boost's own rint and lrint round ties away from zero.
// Precondition: |x| < 2^62.
inline long RoundTiesToEven(const SoftExtended& x) {
    const SoftExtended below = floor(x);
    // Exact: x and its floor are both whole multiples of x's last place.
    const SoftExtended fraction = x - below;
    const long whole = below.convert_to<long>();
    const bool up = fraction > 0.5 || (fraction == 0.5 && whole % 2 != 0);
    return up ? whole + 1 : whole;
}

}  // namespace orbivast
