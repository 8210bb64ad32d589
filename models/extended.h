// The precision of the models' run values: model time, time step, expansion
// rate and every product formed from them carry a 64-bit significand and are
// rounded to nearest, ties to even, after each operation, as in the x87's
// 80-bit extended format. Where long double is that format (x86) it is used
// as it is; elsewhere (64-bit ARM, WebAssembly, MSVC) the software type of
// models/soft_extended.h gives the same results. Defining
// ORBIVAST_SOFT_EXTENDED chooses the software type on x86 too.
#pragma once

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#if LDBL_MANT_DIG == 64 && !defined(ORBIVAST_SOFT_EXTENDED)
#define ORBIVAST_EXTENDED_IS_LONG_DOUBLE 1
#else
#include "models/soft_extended.h"
#endif

namespace orbivast {

#if LDBL_MANT_DIG == 64
// The value nearest to a decimal constant, rounded once to the 64-bit
// significand; independent of the C locale, unlike strtold.
inline long double LongDoubleFromDecimal(const char* digits) {
    long double value = 0;
    const char* end = digits + std::strlen(digits);
    const auto [stop, error] = std::from_chars(digits, end, value);
    if (error != std::errc() || stop != end)
        throw std::invalid_argument(std::string("not a decimal: ") + digits);
    return value;
}

// The nearest integer, ties to even (the processor's default rounding).
inline long RoundTiesToEven(long double x) { return std::lrint(x); }
#endif

#ifdef ORBIVAST_EXTENDED_IS_LONG_DOUBLE
using Extended = long double;
inline Extended ExtendedFromDecimal(const char* digits) { return LongDoubleFromDecimal(digits); }
#else
using Extended = SoftExtended;
inline Extended ExtendedFromDecimal(const char* digits) { return SoftExtendedFromDecimal(digits); }
#endif

}  // namespace orbivast
