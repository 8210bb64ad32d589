// Software binary floating point with the layout of the x87's 80-bit
// extended format: a 64-bit significand and a 15-bit exponent. Every
// operation rounds to nearest, ties to even, as the processor does, so it
// gives the same results bit for bit where long double is another format.
//
// A number is a sign, an exponent and a 64-bit significand whose top bit is
// set. The four operations work on the significands as 128-bit integers
// (unsigned __int128, which GCC and Clang have on every 64-bit target and
// in WebAssembly) and round once at the end. Everything the processor does
// with finite numbers, zeros and their signs, infinities and NaN is
// reproduced: the models reach infinity and NaN with positions that
// outgrew double (nested runs), and the tests compare every kind of
// operand. Subnormal numbers, which no model reaches, are kept with their
// significand shifted up and the exponent below the smallest normal one,
// and rounded to the fewer bits they have. Which NaN comes out is not
// reproduced, only that it is one.
//
// It was Boost's cpp_bin_float_double_extended, exact but slow: in the
// browser the longest run's frames cost 5 µs each, most of it Boost's
// arithmetic (bench/README.md has the figures of both). Boost still reads
// decimal constants (rounded once, from their digits) and prints numbers,
// both rare; its type converts to and from this one exactly, except that
// it has no subnormal numbers. Boost 1.74 also rounded two kinds of sums
// wrongly (a difference whose smaller operand lay 65 binary places below
// the larger, with an odd significand; double minus an equal value giving
// -0); tests/models/extended_test.cpp keeps those cases.
#pragma once

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <type_traits>

#ifndef __SIZEOF_INT128__
#error "the software extended type needs unsigned __int128 (GCC or Clang)"
#endif

namespace orbivast {

class SoftExtended {
public:
    using Number = boost::multiprecision::cpp_bin_float_double_extended;

    SoftExtended() = default;
    // Every integer of up to 64 bits and every double converts exactly.
    template <class T>
        requires std::is_integral_v<T> || std::is_same_v<T, double>
    SoftExtended(T x) {
        if constexpr (std::is_same_v<T, double>) *this = FromDouble(x);
        else *this = FromInteger(x);
    }
    explicit SoftExtended(const Number& value);

    explicit operator double() const;
    explicit operator long double() const;

    // Boost's number of the same value, for printing and for looking at its
    // parts. It is made when asked for, so it comes as a value, and so does
    // its backend: a reference bound to either keeps it alive.
    class BoostNumber : public Number {
    public:
        explicit BoostNumber(const Number& value) : Number(value) {}
        backend_type backend() const { return Number::backend(); }
    };
    BoostNumber Value() const;

    friend SoftExtended operator+(const SoftExtended& a, const SoftExtended& b) { return Sum(a, b, b.negative_); }
    friend SoftExtended operator-(const SoftExtended& a, const SoftExtended& b) { return Sum(a, b, !b.negative_); }
    friend SoftExtended operator*(const SoftExtended& a, const SoftExtended& b) { return Product(a, b); }
    friend SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) { return Quotient(a, b); }
    friend SoftExtended operator-(const SoftExtended& a) {
        SoftExtended negated = a;
        negated.negative_ = !a.negative_;
        return negated;
    }
    SoftExtended& operator+=(const SoftExtended& b) { return *this = *this + b; }
    SoftExtended& operator-=(const SoftExtended& b) { return *this = *this - b; }

    // NaN is unordered: every comparison with it is false (and != true).
    friend bool operator==(const SoftExtended& a, const SoftExtended& b) {
        if (a.IsNaN() || b.IsNaN()) return false;
        if (a.IsZero() && b.IsZero()) return true;  // +0 == -0
        return a.negative_ == b.negative_ && a.exponent_ == b.exponent_ && a.significand_ == b.significand_;
    }
    friend bool operator<(const SoftExtended& a, const SoftExtended& b) {
        if (a.IsNaN() || b.IsNaN()) return false;
        if (a.negative_ != b.negative_) return a.negative_ && !(a.IsZero() && b.IsZero());
        return a.negative_ ? MagnitudeLess(b, a) : MagnitudeLess(a, b);
    }
    friend bool operator>(const SoftExtended& a, const SoftExtended& b) { return b < a; }
    friend bool operator<=(const SoftExtended& a, const SoftExtended& b) { return a < b || a == b; }
    friend bool operator>=(const SoftExtended& a, const SoftExtended& b) { return b < a || a == b; }

    friend std::ostream& operator<<(std::ostream& out, const SoftExtended& x) {
        return out << static_cast<const Number&>(x.Value());
    }

    // The nearest integer, ties to even, as the processor's conversion
    // rounds. Where the result does not fit in a long (NaN and infinities
    // included) it is the smallest long, as the processor's "integer
    // indefinite" on x86.
    friend long RoundTiesToEven(const SoftExtended& x);

private:
    __extension__ typedef unsigned __int128 Wide;  // not ISO C++, hence __extension__

    static constexpr std::uint64_t kTopBit = std::uint64_t(1) << 63;
    static constexpr std::uint64_t kHalf = kTopBit;  // one half of a unit in the last place, below it
    // The value is significand × 2^(exponent - 63): the exponent is that of
    // the leading bit. Normal numbers span these exponents; subnormal ones
    // go 63 further down, with as many fewer significant bits.
    static constexpr int kMinNormalExponent = -16382;
    static constexpr int kMaxExponent = 16383;
    static constexpr int kMinSubnormalExponent = kMinNormalExponent - 63;
    // Zero sorts below every finite magnitude, infinity and NaN above.
    static constexpr int kZeroExponent = -0x8000;
    static constexpr int kInfinityNaNExponent = 0x4000;
    static constexpr std::uint64_t kQuietBit = std::uint64_t(1) << 62;

    constexpr SoftExtended(bool negative, int exponent, std::uint64_t significand)
        : significand_(significand), exponent_(exponent), negative_(negative) {}

    static SoftExtended Zero(bool negative) { return {negative, kZeroExponent, 0}; }
    static SoftExtended Infinity(bool negative) { return {negative, kInfinityNaNExponent, kTopBit}; }
    // What an invalid operation gives on x86: the negative quiet NaN.
    static SoftExtended DefaultNaN() { return {true, kInfinityNaNExponent, kTopBit | kQuietBit}; }

    bool IsZero() const { return significand_ == 0; }
    bool IsNaN() const { return exponent_ == kInfinityNaNExponent && significand_ != kTopBit; }
    bool IsInfinity() const { return exponent_ == kInfinityNaNExponent && significand_ == kTopBit; }
    // One comparison: finite non-zero exponents lie between zero's and infinity's.
    bool IsFiniteNonZero() const {
        return unsigned(exponent_ - kMinSubnormalExponent) <= unsigned(kMaxExponent - kMinSubnormalExponent);
    }
    // A NaN operand comes out as it is, made quiet, as on the processor.
    SoftExtended Quieted() const { return {negative_, exponent_, significand_ | kQuietBit}; }

    // Magnitudes in order: exponent first, then significand (zero, infinity
    // and NaN have exponents that keep them apart).
    static bool MagnitudeLess(const SoftExtended& a, const SoftExtended& b) {
        return a.exponent_ < b.exponent_ || (a.exponent_ == b.exponent_ && a.significand_ < b.significand_);
    }

    static int LeadingZeros(Wide x) {
        const std::uint64_t high = std::uint64_t(x >> 64);
        return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(std::uint64_t(x));
    }

    // The full product of two 64-bit integers, from 32-bit halves. The same
    // code everywhere, so that the tests on x86 check what WebAssembly runs;
    // there a 128-bit multiplication is a call to a general routine.
    static Wide MultiplyWide(std::uint64_t a, std::uint64_t b) {
        constexpr std::uint64_t kLow32 = 0xFFFFFFFF;
        const std::uint64_t low = (a & kLow32) * (b & kLow32);
        const std::uint64_t cross1 = (a >> 32) * (b & kLow32);
        const std::uint64_t cross2 = (a & kLow32) * (b >> 32);
        const std::uint64_t high = (a >> 32) * (b >> 32);
        const std::uint64_t middle = (low >> 32) + (cross1 & kLow32) + (cross2 & kLow32);  // < 3 × 2^32
        const std::uint64_t top = high + (cross1 >> 32) + (cross2 >> 32) + (middle >> 32);
        return Wide(top) << 64 | (middle << 32 | (low & kLow32));
    }

    // (high × 2^64 + low) / divisor for a divisor with its top bit set and
    // high < divisor, so that the quotient fits in 64 bits: two digits of
    // 32 bits, each estimated with one 64-bit division and corrected at most
    // twice (Knuth's algorithm D, as in Hacker's Delight's divlu). A general
    // 128-bit division is a slow loop where the processor has none.
    static std::uint64_t DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                    std::uint64_t& remainder) {
        constexpr std::uint64_t kDigit = std::uint64_t(1) << 32;
        const std::uint64_t divisorHigh = divisor >> 32;
        const std::uint64_t divisorLow = divisor & (kDigit - 1);
        const std::uint64_t lowHigh = low >> 32;
        const std::uint64_t lowLow = low & (kDigit - 1);
        const auto digit = [&](std::uint64_t dividend, std::uint64_t next) {
            std::uint64_t q = dividend / divisorHigh;
            std::uint64_t rest = dividend - q * divisorHigh;
            while (q >= kDigit || q * divisorLow > (rest << 32 | next)) {
                --q;
                rest += divisorHigh;
                if (rest >= kDigit) break;
            }
            return q;
        };
        const std::uint64_t q1 = digit(high, lowHigh);
        const std::uint64_t middle = (high << 32 | lowHigh) - q1 * divisor;  // the partial remainder, < divisor
        const std::uint64_t q0 = digit(middle, lowLow);
        remainder = (middle << 32 | lowLow) - q0 * divisor;
        return q1 << 32 | q0;
    }

    // bits × 2^(exponent - 127), with bit 127 set, rounded once to the
    // nearest number, ties to even. The low 64 bits need only be exact in
    // how they compare with one half (bit 63) and whether they are zero.
    static SoftExtended Round(bool negative, int exponent, Wide bits) {
        if (exponent < kMinNormalExponent) [[unlikely]] return RoundSubnormal(negative, exponent, bits);
        std::uint64_t significand = std::uint64_t(bits >> 64);
        const std::uint64_t below = std::uint64_t(bits);
        if (below > kHalf || (below == kHalf && (significand & 1) != 0)) {
            if (++significand == 0) {  // carried out of all 64 bits: the next power of two
                significand = kTopBit;
                ++exponent;
            }
        }
        if (exponent > kMaxExponent) [[unlikely]] return Infinity(negative);
        return {negative, exponent, significand};
    }

    // Below the normal range the last place stays that of the smallest
    // normal number, 2^(kMinNormalExponent - 63).
    static SoftExtended RoundSubnormal(bool negative, int exponent, Wide bits) {
        // The value in units of that last place is bits / 2^shift.
        const int shift = 64 + kMinNormalExponent - exponent;  // 65 and more
        if (shift > 128) return Zero(negative);                 // less than half the last place
        const Wide whole = shift == 128 ? 0 : bits >> shift;
        const Wide fraction = shift == 128 ? bits : bits & ((Wide(1) << shift) - 1);
        const Wide half = Wide(1) << (shift - 1);
        std::uint64_t units = std::uint64_t(whole);
        if (fraction > half || (fraction == half && (units & 1) != 0)) ++units;  // at most 2^63: the smallest normal
        if (units == 0) return Zero(negative);
        const int zeros = std::countl_zero(units);
        return {negative, kMinNormalExponent - zeros, units << zeros};
    }

    // a + b, with b's sign taken as bNegative (b or -b).
    static SoftExtended Sum(const SoftExtended& a, const SoftExtended& b, bool bNegative) {
        if (!a.IsFiniteNonZero() || !b.IsFiniteNonZero()) [[unlikely]] return SpecialSum(a, b, bNegative);
        // x is the operand of the larger magnitude, y the other.
        const bool aLarger = !MagnitudeLess(a, b);
        const SoftExtended& x = aLarger ? a : b;
        const SoftExtended& y = aLarger ? b : a;
        const bool xNegative = aLarger ? a.negative_ : bNegative;
        const bool yNegative = aLarger ? bNegative : a.negative_;
        const Wide larger = Wide(x.significand_) << 64;
        // y aligned below x: exact up to a gap of 64 places; beyond, the
        // bits shifted out leave a 1 in the lowest place (sticky), which is
        // 62 places below where the result rounds, so the rounding sees
        // whether the exact sum lies below, on or above each half-way point.
        const int gap = x.exponent_ - y.exponent_;
        Wide smaller;
        if (gap <= 64) smaller = Wide(y.significand_) << (64 - gap);
        else if (gap < 128) smaller = (y.significand_ >> (gap - 64)) | ((y.significand_ << (128 - gap)) != 0);
        else smaller = 1;
        if (xNegative == yNegative) {
            const Wide sum = larger + smaller;
            // A carry to 2^128 needs a gap below 64, where the sum is exact
            // and even, so shifting it one place down loses nothing.
            if (sum < larger) return Round(xNegative, x.exponent_ + 1, (Wide(1) << 127) | (sum >> 1));
            return Round(xNegative, x.exponent_, sum);
        }
        const Wide difference = larger - smaller;
        if (difference == 0) return Zero(false);  // x - x is +0
        const int zeros = LeadingZeros(difference);
        return Round(xNegative, x.exponent_ - zeros, difference << zeros);
    }

    static SoftExtended SpecialSum(const SoftExtended& a, const SoftExtended& b, bool bNegative) {
        if (a.IsNaN()) return a.Quieted();
        if (b.IsNaN()) return b.Quieted();
        const SoftExtended signedB{bNegative, b.exponent_, b.significand_};
        if (a.IsInfinity()) return b.IsInfinity() && a.negative_ != bNegative ? DefaultNaN() : a;
        if (b.IsInfinity()) return signedB;
        if (a.IsZero() && b.IsZero()) return Zero(a.negative_ && bNegative);  // -0 only from -0 + -0
        return a.IsZero() ? signedB : a;
    }

    static SoftExtended Product(const SoftExtended& a, const SoftExtended& b) {
        const bool negative = a.negative_ != b.negative_;
        if (!a.IsFiniteNonZero() || !b.IsFiniteNonZero()) [[unlikely]] {
            if (a.IsNaN()) return a.Quieted();
            if (b.IsNaN()) return b.Quieted();
            if (a.IsInfinity() || b.IsInfinity()) return a.IsZero() || b.IsZero() ? DefaultNaN() : Infinity(negative);
            return Zero(negative);
        }
        // Two significands of [2^63, 2^64) give [2^126, 2^128): the
        // product's leading bit is 127 or 126.
        Wide product = MultiplyWide(a.significand_, b.significand_);
        int exponent = a.exponent_ + b.exponent_ + 1;
        if ((product >> 127) == 0) {
            product <<= 1;
            --exponent;
        }
        return Round(negative, exponent, product);
    }

    static SoftExtended Quotient(const SoftExtended& a, const SoftExtended& b) {
        const bool negative = a.negative_ != b.negative_;
        if (!a.IsFiniteNonZero() || !b.IsFiniteNonZero()) [[unlikely]] {
            if (a.IsNaN()) return a.Quieted();
            if (b.IsNaN()) return b.Quieted();
            if (a.IsInfinity()) return b.IsInfinity() ? DefaultNaN() : Infinity(negative);
            if (b.IsInfinity()) return Zero(negative);
            if (a.IsZero()) return b.IsZero() ? DefaultNaN() : Zero(negative);
            return Infinity(negative);  // x / 0
        }
        // The dividend shifted so that the quotient of the significands
        // has exactly 64 bits; the remainder then decides the rounding.
        const std::uint64_t dividend = a.significand_;
        const std::uint64_t divisor = b.significand_;
        const bool atLeastOne = dividend >= divisor;
        std::uint64_t remainder;
        const std::uint64_t quotient = atLeastOne ? DivideWide(dividend >> 1, dividend << 63, divisor, remainder)
                                                  : DivideWide(dividend, 0, divisor, remainder);
        // The remainder against half the divisor, as the low 64 bits of
        // Round. It is never exactly half: that would make the divisor a
        // multiple of 2^64.
        const std::uint64_t below = remainder == 0 ? 0 : remainder > divisor - remainder ? kHalf | 1 : 1;
        const int exponent = a.exponent_ - b.exponent_ - (atLeastOne ? 0 : 1);
        return Round(negative, exponent, (Wide(quotient) << 64) | below);
    }

    template <class T>
    static SoftExtended FromInteger(T x) {
        static_assert(sizeof(T) <= sizeof(std::uint64_t), "integers of up to 64 bits");
        bool negative = false;
        std::uint64_t magnitude = std::uint64_t(x);
        if constexpr (std::is_signed_v<T>) {
            negative = x < 0;
            if (negative) magnitude = 0 - magnitude;  // also right for the most negative
        }
        if (magnitude == 0) return Zero(false);
        const int zeros = std::countl_zero(magnitude);
        return {negative, 63 - zeros, magnitude << zeros};
    }

    static SoftExtended FromDouble(double x) {
        std::uint64_t bits;
        std::memcpy(&bits, &x, sizeof bits);  // std::bit_cast, which Emscripten's library lacks
        const bool negative = (bits >> 63) != 0;
        const int biased = int(bits >> 52) & 0x7FF;
        const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
        if (biased == 0x7FF) {
            if (fraction == 0) return Infinity(negative);
            return {negative, kInfinityNaNExponent, kTopBit | kQuietBit | fraction << 11};
        }
        if (biased == 0) {
            if (fraction == 0) return Zero(negative);
            const int zeros = std::countl_zero(fraction);  // double's subnormals are normal here
            return {negative, -1074 + 63 - zeros, fraction << zeros};
        }
        return {negative, biased - 1023, (kTopBit | fraction << 11)};
    }

    std::uint64_t significand_ = 0;
    std::int32_t exponent_ = kZeroExponent;
    bool negative_ = false;
};

inline SoftExtended::SoftExtended(const Number& value) {
    const Number::backend_type& b = value.backend();
    negative_ = b.sign();
    switch (b.exponent()) {
        case Number::backend_type::exponent_zero: *this = Zero(negative_); return;
        case Number::backend_type::exponent_infinity: *this = Infinity(negative_); return;
        case Number::backend_type::exponent_nan: *this = DefaultNaN(); return;
        default:
            static_assert(sizeof(*b.bits().limbs()) == sizeof(std::uint64_t), "one 64-bit limb");
            exponent_ = b.exponent();
            significand_ = *b.bits().limbs();
    }
}

inline SoftExtended::BoostNumber SoftExtended::Value() const {
    Number value;
    if (IsNaN()) {
        value = std::numeric_limits<Number>::quiet_NaN();
    } else if (IsInfinity()) {
        value = std::numeric_limits<Number>::infinity();
    } else if (!IsZero()) {
        // Boost has no subnormal numbers: below its smallest normal number
        // this gives zero or that number, as Boost rounds.
        value = ldexp(Number(significand_), exponent_ - 63);
    }
    if (negative_) value = -value;
    return BoostNumber(value);
}

inline SoftExtended::operator double() const {
    constexpr int kFractionBits = 52;
    constexpr int kDropped = 63 - kFractionBits;  // significand bits below double's
    std::uint64_t bits;
    if (!IsFiniteNonZero()) {
        if (IsZero()) bits = 0;
        else if (IsInfinity()) bits = std::uint64_t(0x7FF) << kFractionBits;
        else bits = std::uint64_t(0x7FF) << kFractionBits | (std::uint64_t(1) << 51) | (significand_ & ~(kTopBit | kQuietBit)) >> kDropped;
    } else if (exponent_ > 1023) {
        bits = std::uint64_t(0x7FF) << kFractionBits;  // beyond double's range even before rounding
    } else {
        // Normal doubles keep 53 bits; subnormal ones fewer, down to none
        // for numbers below half the smallest subnormal.
        const int shift = exponent_ >= -1022 ? kDropped : kDropped + (-1022 - exponent_);
        std::uint64_t kept = 0;
        std::uint64_t below = significand_;  // the bits shifted out, at the top of a word
        if (shift < 64) {
            kept = significand_ >> shift;
            below = significand_ << (64 - shift);
        } else if (shift > 64) {
            below = 1;  // far below one half
        }
        if (below > kHalf || (below == kHalf && (kept & 1) != 0)) ++kept;
        // Added, not or-ed: the leading bit of a normal number adds one to
        // the exponent field, and a carry from rounding another, which also
        // turns the largest finite numbers into infinity.
        const std::uint64_t exponentField = exponent_ >= -1022 ? std::uint64_t(exponent_ + 1022) : 0;
        bits = (exponentField << kFractionBits) + kept;
    }
    if (negative_) bits |= kTopBit;
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

inline SoftExtended::operator long double() const {
    if constexpr (LDBL_MANT_DIG <= 53) {
        return static_cast<long double>(static_cast<double>(*this));
    } else {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        // Normal numbers are written into the format directly: both formats
        // share the exponent's width and bias, and where long double is the
        // 128-bit one (WebAssembly, 64-bit ARM) it is software too, and
        // ldexp would cost several of its operations. The instruments take
        // the run's clock in long double at every frame.
        if constexpr (LDBL_MANT_DIG == 64 || LDBL_MANT_DIG == 113) {
            if (exponent_ >= kMinNormalExponent && exponent_ <= kMaxExponent) {
                const std::uint64_t signExponent = (negative_ ? 0x8000u : 0u) | std::uint64_t(exponent_ + 16383);
                std::uint64_t words[2];
                if constexpr (LDBL_MANT_DIG == 64) {  // x87: the significand with its leading bit, then sign and exponent
                    words[0] = significand_;
                    words[1] = signExponent;
                } else {  // binary128: sign, exponent and 112 bits of fraction, the leading bit implicit
                    const std::uint64_t fraction = significand_ & ~kTopBit;
                    words[0] = fraction << 49;
                    words[1] = signExponent << 48 | fraction >> 15;
                }
                static_assert(sizeof(long double) <= sizeof words);
                long double x;
                std::memcpy(&x, words, sizeof x);
                return x;
            }
        }
#endif
        // Exact: the 80-bit and the 128-bit format hold every such number.
        long double magnitude;
        if (IsNaN()) magnitude = std::numeric_limits<long double>::quiet_NaN();
        else if (IsInfinity()) magnitude = std::numeric_limits<long double>::infinity();
        else if (IsZero()) magnitude = 0;
        else magnitude = std::ldexp(static_cast<long double>(significand_), exponent_ - 63);
        return negative_ ? -magnitude : magnitude;
    }
}

inline long RoundTiesToEven(const SoftExtended& x) {
    constexpr long kIndefinite = std::numeric_limits<long>::min();
    if (!x.IsFiniteNonZero()) return x.IsZero() ? 0 : kIndefinite;
    if (x.exponent_ < -1) return 0;                // below one half
    if (x.exponent_ > 63) return kIndefinite;      // 2^64 and beyond
    const int shift = 63 - x.exponent_;            // 0 to 64 fraction bits
    std::uint64_t whole = shift == 64 ? 0 : x.significand_ >> shift;
    const std::uint64_t fraction = shift == 0 ? 0 : x.significand_ << (64 - shift);
    if (fraction > SoftExtended::kHalf || (fraction == SoftExtended::kHalf && (whole & 1) != 0)) ++whole;
    const std::uint64_t limit = std::uint64_t(std::numeric_limits<long>::max()) + (x.negative_ ? 1 : 0);
    if (whole > limit) return kIndefinite;
    return x.negative_ ? long(0 - whole) : long(whole);
}

// The value nearest to a decimal constant such as "0.6667", rounded once.
// A long double literal would already be rounded to some other format.
inline SoftExtended SoftExtendedFromDecimal(const char* digits) {
    return SoftExtended(SoftExtended::Number(digits));
}

}  // namespace orbivast
