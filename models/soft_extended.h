// Software binary floating point with the layout of the x87's 80-bit
// extended format: a 64-bit significand and a 15-bit exponent. Every
// operation rounds to nearest, ties to even, as the processor does, so it
// gives the same results bit for bit where long double is another format.
//
// It is Boost's cpp_bin_float_double_extended with two faults of Boost 1.74
// mended, both found by comparing it with the processor operation by
// operation (tests/models/extended_test.cpp):
//  - a difference whose smaller operand lies exactly 65 binary places below
//    the larger is rounded one unit low when the larger's significand is odd;
//  - double minus number of equal value gives -0 instead of +0.
// Mixed operands are therefore converted first (exactly), and sums go
// through Sum below.
#pragma once

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <ostream>
#include <type_traits>

namespace orbivast {

class SoftExtended {
public:
    using Number = boost::multiprecision::cpp_bin_float_double_extended;

    SoftExtended() = default;
    // Every integer of up to 64 bits and every double converts exactly.
    template <class T>
        requires std::is_integral_v<T> || std::is_same_v<T, double>
    SoftExtended(T x) : value_(x) {}
    explicit SoftExtended(const Number& value) : value_(value) {}

    explicit operator double() const { return value_.convert_to<double>(); }
    const Number& Value() const { return value_; }

    friend SoftExtended operator+(const SoftExtended& a, const SoftExtended& b) {
        return Sum(a.value_, b.value_);
    }
    friend SoftExtended operator-(const SoftExtended& a, const SoftExtended& b) {
        return Sum(a.value_, -b.value_);
    }
    friend SoftExtended operator*(const SoftExtended& a, const SoftExtended& b) {
        return SoftExtended(a.value_ * b.value_);
    }
    friend SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) {
        return SoftExtended(a.value_ / b.value_);
    }
    friend SoftExtended operator-(const SoftExtended& a) { return SoftExtended(-a.value_); }
    SoftExtended& operator+=(const SoftExtended& b) { return *this = *this + b; }
    SoftExtended& operator-=(const SoftExtended& b) { return *this = *this - b; }

    friend bool operator==(const SoftExtended& a, const SoftExtended& b) { return a.value_ == b.value_; }
    friend bool operator<(const SoftExtended& a, const SoftExtended& b) { return a.value_ < b.value_; }
    friend bool operator>(const SoftExtended& a, const SoftExtended& b) { return a.value_ > b.value_; }
    friend bool operator<=(const SoftExtended& a, const SoftExtended& b) { return a.value_ <= b.value_; }
    friend bool operator>=(const SoftExtended& a, const SoftExtended& b) { return a.value_ >= b.value_; }

    friend std::ostream& operator<<(std::ostream& out, const SoftExtended& x) { return out << x.value_; }

private:
    // a + b rounded once. With opposite signs and the smaller operand 65
    // places down, the smaller is less than half a unit in the last place of
    // the larger, so the larger is the rounded result; Boost gets that right
    // only when the larger is a power of two, where the units below it are
    // half as wide.
    static SoftExtended Sum(const Number& a, const Number& b) {
        constexpr int kFirstUnsafeGap = Number::backend_type::bit_count + 1;
        if (a.backend().sign() != b.backend().sign() && IsFiniteNonZero(a) && IsFiniteNonZero(b)) {
            const int gap = int(a.backend().exponent()) - int(b.backend().exponent());
            if (gap == kFirstUnsafeGap && !IsPowerOfTwo(a)) return SoftExtended(a);
            if (gap == -kFirstUnsafeGap && !IsPowerOfTwo(b)) return SoftExtended(b);
        }
        return SoftExtended(a + b);
    }

    static bool IsFiniteNonZero(const Number& x) {
        return x.backend().exponent() >= Number::backend_type::min_exponent &&
               x.backend().exponent() <= Number::backend_type::max_exponent;
    }

    static bool IsPowerOfTwo(const Number& x) {
        using boost::multiprecision::backends::eval_lsb;
        return eval_lsb(x.backend().bits()) == Number::backend_type::bit_count - 1;
    }

    Number value_;
};

// The value nearest to a decimal constant such as "0.6667", rounded once.
// A long double literal would already be rounded to some other format.
inline SoftExtended SoftExtendedFromDecimal(const char* digits) {
    return SoftExtended(SoftExtended::Number(digits));
}

// The nearest integer, ties to even, as the processor's conversion rounds.
// Boost's own rint and lrint round ties away from zero.
// Precondition: |x| < 2^62.
inline long RoundTiesToEven(const SoftExtended& x) {
    const SoftExtended::Number below = floor(x.Value());
    // Exact: x and its floor are both whole multiples of x's last place.
    const SoftExtended::Number fraction = x.Value() - below;
    const long whole = below.convert_to<long>();
    const bool up = fraction > 0.5 || (fraction == 0.5 && whole % 2 != 0);
    return up ? whole + 1 : whole;
}

}  // namespace orbivast
