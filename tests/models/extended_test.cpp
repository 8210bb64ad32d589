// The software extended type against the processor's 80-bit long double,
// bit for bit, over millions of random operations of the kinds the models
// use: the four operations, mixed with double and int operands, conversion
// from and to double, comparison, rounding to pixel columns, bringing far
// positions near the strip, and decimal constants. Built only where long
// double is the 80-bit format.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <utility>

#include "models/extended.h"
#include "models/model_state.h"
#include "models/soft_extended.h"
#include "tests/scene/picture_check.h"

static_assert(LDBL_MANT_DIG == 64, "the comparison needs the processor's 80-bit long double");

namespace orbivast::testing {
namespace {

using ::orbivast::testing::PrintTo;

// The 80-bit layout: sign and biased exponent, and the significand with its
// explicit leading bit. Every NaN is written the same way.
struct Bits80 {
    std::uint16_t signExponent;
    std::uint64_t significand;
    bool operator==(const Bits80&) const = default;
};

constexpr Bits80 kNaNBits{0x7FFF, 0xC000000000000000u};
constexpr int kExponentBias = 16383;

Bits80 BitsOf(long double x) {
    if (std::isnan(x)) return kNaNBits;
    Bits80 bits{};
    std::memcpy(&bits.significand, &x, sizeof bits.significand);
    std::memcpy(&bits.signExponent, reinterpret_cast<const char*>(&x) + sizeof bits.significand,
                sizeof bits.signExponent);
    return bits;
}

Bits80 BitsOf(const SoftExtended& x) {
    using Backend = SoftExtended::Number::backend_type;
    static_assert(sizeof(*x.Value().backend().bits().limbs()) == sizeof(std::uint64_t), "one 64-bit limb");
    const Backend& b = x.Value().backend();
    const std::uint16_t sign = b.sign() ? 0x8000 : 0;
    switch (b.exponent()) {
        case Backend::exponent_zero: return {sign, 0};
        case Backend::exponent_infinity: return {std::uint16_t(sign | 0x7FFF), std::uint64_t(1) << 63};
        case Backend::exponent_nan: return kNaNBits;
        default:
            return {std::uint16_t(sign | (b.exponent() + kExponentBias)), std::uint64_t(*b.bits().limbs())};
    }
}

std::string Show(const Bits80& bits);

std::ostream& operator<<(std::ostream& out, const Bits80& bits) { return out << Show(bits); }

std::string Show(const Bits80& bits) {
    std::ostringstream out;
    out << std::hex << std::setfill('0') << std::setw(4) << bits.signExponent << ':' << std::setw(16)
        << bits.significand;
    return out.str();
}

std::string Show(long double x) {
    std::ostringstream out;
    out << std::hexfloat << x << " [" << Show(BitsOf(x)) << ']';
    return out.str();
}

std::string Show(double x) {
    std::ostringstream out;
    out << std::hexfloat << x;
    return out.str();
}

// A number as a sign, an integer significand and a power of two.
struct Parts {
    bool negative;
    std::uint64_t significand;
    int exponent;
};

// One number in both types, each made from the same parts, without
// converting one type into the other.
struct Twin {
    long double hard;
    SoftExtended soft;
};

Twin MakeTwin(const Parts& parts) {
    long double hard = std::ldexp(static_cast<long double>(parts.significand), parts.exponent);
    SoftExtended soft(ldexp(SoftExtended::Number(parts.significand), parts.exponent));
    if (parts.negative) {
        hard = -hard;
        soft = -soft;
    }
    return {hard, soft};
}

// What must agree: the bits of an extended or a double value (every NaN
// counting as one), or an integer.
Bits80 Key(long double x) { return BitsOf(x); }
Bits80 Key(const SoftExtended& x) { return BitsOf(x); }
std::uint64_t Key(double x) { return std::isnan(x) ? 0x7FF8000000000000u : std::bit_cast<std::uint64_t>(x); }
long Key(long x) { return x; }

std::string Show(const SoftExtended& x) { return Show(BitsOf(x)); }
std::string Show(long x) { return std::to_string(x); }

// A comparison names its operation only when it fails: `describe` gives the
// text, so that millions of trials format nothing.
template <class Describe, class Hard, class Soft>
::testing::AssertionResult Same(const Describe& describe, const Hard& hard, const Soft& soft) {
    if (Key(hard) == Key(soft)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << describe() << ": long double gives " << Show(hard)
                                         << ", software type " << Show(soft);
}

// Random operands. Significands have from 1 to 64 significant bits, so that
// exact results and exact ties between two neighbours are common, which is
// where rounding goes wrong.
class RandomNumbers {
public:
    explicit RandomNumbers(std::uint64_t seed) : engine_(seed) {}

    // A value of magnitude 2^minExponent to 2^(maxExponent + 1).
    Parts Draw(int minExponent, int maxExponent) {
        const int significantBits = Uniform(1, 64);
        const std::uint64_t significand = (engine_() | std::uint64_t(1) << 63) >> (64 - significantBits);
        return {Coin(), significand, Uniform(minExponent, maxExponent) - significantBits + 1};
    }

    Twin Extended(int minExponent, int maxExponent) { return MakeTwin(Draw(minExponent, maxExponent)); }

    // A value that differs from `near` only in its last few to 63 bits.
    Twin Neighbour(const Parts& near) {
        const int shift = 63 - std::bit_width(near.significand) + 1;
        const std::uint64_t full = near.significand << shift;
        const std::uint64_t change = engine_() >> Uniform(1, 63);  // less than full, which has its top bit
        const bool down = Coin() || change > std::numeric_limits<std::uint64_t>::max() - full;
        const std::uint64_t significand = down ? full - change : full + change;
        return MakeTwin({near.negative, significand, near.exponent - shift});
    }

    // Any double: random bits, finite, subnormals included.
    double AnyDouble() {
        for (;;) {
            const double x = std::bit_cast<double>(engine_());
            if (std::isfinite(x)) return x;
        }
    }

    // A double of the size of a position, with a short or a full significand.
    double Position() { return double(Extended(-20, 30).hard); }

    // Near a half-way point k + 1/2 with |k| <= limit: on it, or up to two
    // units in the last place either side.
    Twin NearHalf(long limit) {
        const std::uint64_t halves = 2 * std::uint64_t(Uniform(0, int(limit))) + 1;  // 2k + 1
        const int shift = 64 - std::bit_width(halves);
        const std::uint64_t significand = (halves << shift) + std::uint64_t(Uniform(-2, 2));
        return MakeTwin({Coin(), significand, -1 - shift});
    }

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    bool Coin() { return engine_() & 1; }

private:
    std::mt19937_64 engine_;
};

std::string Operands(const char* op, long double a, long double b) {
    return Show(a) + ' ' + op + ' ' + Show(b);
}

// ---- One trial of each kind of operation -------------------------------

::testing::AssertionResult AddTrial(RandomNumbers& random) {
    const Twin a = random.Extended(-70, 70);
    const Twin b = random.Extended(-70, 70);
    return Same([&] { return Operands("+", a.hard, b.hard); }, a.hard + b.hard, a.soft + b.soft);
}

::testing::AssertionResult SubtractTrial(RandomNumbers& random) {
    const Parts parts = random.Draw(-70, 70);
    const Twin a = MakeTwin(parts);
    // Half the time a close neighbour, where most leading bits cancel.
    const Twin b = random.Coin() ? random.Extended(-70, 70) : random.Neighbour(parts);
    return Same([&] { return Operands("-", a.hard, b.hard); }, a.hard - b.hard, a.soft - b.soft);
}

::testing::AssertionResult MultiplyTrial(RandomNumbers& random) {
    const Twin a = random.Extended(-40, 40);
    const Twin b = random.Extended(-40, 40);
    return Same([&] { return Operands("*", a.hard, b.hard); }, a.hard * b.hard, a.soft * b.soft);
}

::testing::AssertionResult DivideTrial(RandomNumbers& random) {
    const Twin a = random.Extended(-40, 40);
    const Twin b = random.Extended(-40, 40);
    return Same([&] { return Operands("/", a.hard, b.hard); }, a.hard / b.hard, a.soft / b.soft);
}

// Products and sums with a stored position, as in factor * x and
// (H * x) * dt + x - dt * c.
::testing::AssertionResult WithDoubleTrial(RandomNumbers& random) {
    const Twin a = random.Extended(-30, 30);
    const double x = random.Position();
    switch (random.Uniform(0, 3)) {
        case 0: return Same([&] { return Operands("*", a.hard, x); }, a.hard * x, a.soft * x);
        case 1: return Same([&] { return Operands("+", a.hard, x); }, a.hard + x, a.soft + x);
        case 2: return Same([&] { return Operands("-", x, a.hard); }, x - a.hard, x - a.soft);
        default: return Same([&] { return Operands("/", x, a.hard); }, x / a.hard, x / a.soft);
    }
}

// The speed bar's position times a step scale, and one over a divisor.
::testing::AssertionResult WithIntTrial(RandomNumbers& random) {
    const Twin a = random.Extended(-30, 30);
    const int n = random.Uniform(-1000, 1000);
    switch (random.Uniform(0, 2)) {
        case 0: return Same([&] { return Operands("*", n, a.hard); }, n * a.hard, n * a.soft);
        case 1: return Same([&] { return Operands("/", a.hard, n); }, a.hard / n, a.soft / n);
        default: return Same([&] { return Operands("/", n, a.hard); }, n / a.hard, n / a.soft);
    }
}

::testing::AssertionResult FromDoubleTrial(RandomNumbers& random) {
    const double x = random.AnyDouble();
    return Same([&] { return "from " + Show(x); }, static_cast<long double>(x), SoftExtended(x));
}

// Far beyond double's range both ways, for overflow to infinity and
// subnormal results.
::testing::AssertionResult ToDoubleTrial(RandomNumbers& random) {
    const Twin a = random.Extended(-1100, 1100);
    return Same([&] { return "to double " + Show(a.hard); }, double(a.hard), double(a.soft));
}

::testing::AssertionResult CompareTrial(RandomNumbers& random) {
    const Twin a = random.Extended(-8, 8);
    const Twin b = random.Coin() ? a : random.Extended(-8, 8);
    const long hard = (a.hard > b.hard ? 1 : 0) + (a.hard == b.hard ? 2 : 0) + (a.hard < b.hard ? 4 : 0);
    const long soft = (a.soft > b.soft ? 1 : 0) + (a.soft == b.soft ? 2 : 0) + (a.soft < b.soft ? 4 : 0);
    return Same([&] { return "compare " + Operands("with", a.hard, b.hard); }, hard, soft);
}

::testing::AssertionResult RoundToColumnTrial(RandomNumbers& random) {
    const Twin a = random.Coin() ? random.NearHalf(1L << 30) : random.Extended(-70, 40);
    return Same([&] { return "round " + Show(a.hard); }, RoundTiesToEven(a.hard), RoundTiesToEven(a.soft));
}

// Positions anywhere from on the strip to infinity, and NaN.
::testing::AssertionResult KeepNearStripTrial(RandomNumbers& random) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    Twin a = random.Extended(-10, 1100);
    switch (random.Uniform(0, 9)) {
        case 0: a = {kInfinity, kInfinity}; break;
        case 1: a = {-kInfinity, -kInfinity}; break;
        case 2: a = {kNaN, kNaN}; break;
        default: break;
    }
    const long double hard = KeepNearStrip(a.hard);
    const SoftExtended soft = KeepNearStrip(a.soft);
    const ::testing::AssertionResult same = Same([&] { return "near strip " + Show(a.hard); }, hard, soft);
    if (!same) return same;
    return Same([&] { return "column of " + Show(a.hard); }, RoundTiesToEven(hard), RoundTiesToEven(soft));
}

struct OperationCase {
    std::string name;
    ::testing::AssertionResult (*trial)(RandomNumbers&);
    long trials;
};

class SoftExtendedAgainstLongDouble : public ::testing::TestWithParam<OperationCase> {};

TEST_P(SoftExtendedAgainstLongDouble, GivesTheSameBitsInEveryTrial) {
    const OperationCase& c = GetParam();
    RandomNumbers random(std::hash<std::string>{}(c.name));
    for (long i = 0; i < c.trials; ++i) {
        const ::testing::AssertionResult same = c.trial(random);
        ASSERT_TRUE(same) << c.name << ", trial " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, SoftExtendedAgainstLongDouble, ::testing::Values(
    //            name             trial               trials
    OperationCase{"Add",           AddTrial,           1'000'000},
    OperationCase{"Subtract",      SubtractTrial,      1'000'000},
    OperationCase{"Multiply",      MultiplyTrial,      1'000'000},
    OperationCase{"Divide",        DivideTrial,        1'000'000},
    OperationCase{"WithDouble",    WithDoubleTrial,    1'000'000},
    OperationCase{"WithInt",       WithIntTrial,         500'000},
    OperationCase{"FromDouble",    FromDoubleTrial,    1'000'000},
    OperationCase{"ToDouble",      ToDoubleTrial,      1'000'000},
    OperationCase{"Compare",       CompareTrial,         500'000},
    OperationCase{"RoundToColumn", RoundToColumnTrial, 1'000'000},
    OperationCase{"KeepNearStrip", KeepNearStripTrial,   500'000}),
    RowName());

// ---- Sums that Boost 1.74 on its own gets wrong ------------------------

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

struct SumCase {
    std::string name;
    long double a;
    long double b;
};

class SoftExtendedSum : public ::testing::TestWithParam<SumCase> {};

TEST_P(SoftExtendedSum, RoundsAsTheProcessorDoes) {
    const SumCase& c = GetParam();
    const SoftExtended a(SoftExtended::Number(c.a));
    const SoftExtended b(SoftExtended::Number(c.b));
    EXPECT_TRUE(Same([&] { return Operands("+", c.a, c.b); }, c.a + c.b, a + b));
    EXPECT_TRUE(Same([&] { return Operands("+", c.b, c.a); }, c.b + c.a, b + a));
    EXPECT_TRUE(Same([&] { return Operands("-", c.a, -c.b); }, c.a - -c.b, a - -b));
    EXPECT_TRUE(Same([&] { return Operands("-", -c.b, c.a); }, -c.b - c.a, -b - a));
}

// Opposite signs, the smaller operand 64 to 66 binary places below the larger.
INSTANTIATE_TEST_SUITE_P(Gaps, SoftExtendedSum, ::testing::Values(
    //      name                              a                          b
    SumCase{"Gap64",                          0xc.bb54dd82138f2e9p+2L,   -0xcp-62L},
    SumCase{"Gap65OddSignificand",            0xc.bb54dd82138f2e9p+2L,   -0xcp-63L},
    SumCase{"Gap65EvenSignificand",           0xc.bb54dd82138f2e8p+2L,   -0xcp-63L},
    SumCase{"Gap65SmallerIsPowerOfTwo",       0xc.bb54dd82138f2e9p+2L,   -0x8p-63L},
    SumCase{"Gap65LargerIsPowerOfTwo",        0x8p+2L,                   -0xcp-63L},
    SumCase{"Gap65BothPowersOfTwo",           0x8p+2L,                   -0x8p-63L},
    SumCase{"Gap66OddSignificand",            0xc.bb54dd82138f2e9p+2L,   -0xcp-64L},
    SumCase{"PhotonFarOutMinusStep",          0x8.000000000000001p+56L,  -0.02L}),
    RowName());

// Where rounding, its sticky bit, zero signs and the ends of the range meet.
INSTANTIATE_TEST_SUITE_P(Edges, SoftExtendedSum, ::testing::Values(
    //      name                              a                          b
    SumCase{"Gap63",                          0xc.bb54dd82138f2e9p+2L,   -0xc.8000000000000f1p-61L},
    SumCase{"Gap127",                         0xc.bb54dd82138f2e9p+2L,   -0xcp-125L},
    SumCase{"Gap128",                         0xc.bb54dd82138f2e9p+2L,   -0xcp-126L},
    SumCase{"Gap129",                         0x8p+2L,                   -0xfp-127L},
    // Exactly half a unit below 32 but for the lowest bit of b, which falls
    // out of the aligned sum: only the sticky bit keeps the result off 32.
    SumCase{"Gap65StickyBelowHalf",           0x8p+2L,                   -0x8.000000000000001p-63L},
    SumCase{"Gap66StickyBelowHalf",           0x8p+2L,                   -0x8.000000000000001p-64L},
    SumCase{"TieCarriesToTheNextPower",       0xf.fffffffffffffffp+0L,   0x1p-61L},
    SumCase{"TieStaysEven",                   0xf.ffffffffffffffep+0L,   0x1p-61L},
    SumCase{"SameSignsCarryAndRound",         0xf.fffffffffffffffp+0L,   0xf.fffffffffffffffp-63L},
    SumCase{"EqualMagnitudesCancel",          0x1.8p+0L,                 -0x1.8p+0L},
    SumCase{"NearlyAllBitsCancel",            0xc.bb54dd82138f2e9p+2L,   -0xc.bb54dd82138f2e8p+2L},
    SumCase{"NegativeZeros",                  -0.0L,                     -0.0L},
    SumCase{"ZerosOfBothSigns",               0.0L,                      -0.0L},
    SumCase{"NegativeZeroAndNumber",          -0.0L,                     0x1p-5L},
    SumCase{"RoundsUpToInfinity",             LDBL_MAX,                  0x1p16319L},
    SumCase{"StaysJustBelowInfinity",         LDBL_MAX,                  0x1.fffffffffffffffep16318L},
    SumCase{"InfinityAndNumber",              kInfinity,                 -5.0L},
    SumCase{"InfinitiesOfBothSigns",          kInfinity,                 -kInfinity}),
    RowName());

TEST(SoftExtendedDifference, OfEqualValuesIsPositiveZeroWithADoubleOperand) {
    const double x = 32;
    const SoftExtended y = 32;
    EXPECT_TRUE(Same([&] { return "32.0 - 32"; }, x - 32.0L, x - y));
    EXPECT_TRUE(Same([&] { return "32 - 32.0"; }, 32.0L - x, y - x));
}

// ---- Edges of every operation ------------------------------------------

// A long double in the software type, also where Boost's type cannot hold
// it (subnormal numbers): its integer significand, scaled by powers of two
// that each leave it exact, since the result is representable.
SoftExtended SoftOf(long double x) {
    if (std::isnan(x)) return SoftExtended(std::numeric_limits<double>::quiet_NaN());
    if (std::isinf(x) || x == 0) return SoftExtended(double(x));
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(x), &exponent);
    SoftExtended soft(static_cast<std::uint64_t>(std::ldexp(fraction, 64)));
    for (exponent -= 64; exponent != 0;) {
        const int step = std::clamp(exponent, -1000, 1000);
        soft = soft * SoftExtended(std::ldexp(1.0, step));
        exponent -= step;
    }
    return std::signbit(x) ? -soft : soft;
}

// Results compared through long double, which holds the software type's
// every number exactly, subnormal ones included.
::testing::AssertionResult SameValue(const std::string& what, long double hard, const SoftExtended& soft) {
    return Same([&] { return what; }, hard, static_cast<long double>(soft));
}

struct EdgeCase {
    std::string name;
    long double a;
    long double b;
};

class SoftExtendedEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(SoftExtendedEdge, EveryOperationGivesWhatTheProcessorGives) {
    const EdgeCase& c = GetParam();
    const SoftExtended a = SoftOf(c.a);
    const SoftExtended b = SoftOf(c.b);
    ASSERT_TRUE(SameValue("a", c.a, a));
    ASSERT_TRUE(SameValue("b", c.b, b));
    EXPECT_TRUE(SameValue(Operands("+", c.a, c.b), c.a + c.b, a + b));
    EXPECT_TRUE(SameValue(Operands("-", c.a, c.b), c.a - c.b, a - b));
    EXPECT_TRUE(SameValue(Operands("-", c.b, c.a), c.b - c.a, b - a));
    EXPECT_TRUE(SameValue(Operands("*", c.a, c.b), c.a * c.b, a * b));
    EXPECT_TRUE(SameValue(Operands("*", -c.a, c.b), -c.a * c.b, -a * b));
    EXPECT_TRUE(SameValue(Operands("/", c.a, c.b), c.a / c.b, a / b));
    EXPECT_TRUE(SameValue(Operands("/", c.b, c.a), c.b / c.a, b / a));
    const auto relations = [](const auto& x, const auto& y) {
        return long(x < y) | long(x <= y) << 1 | long(x == y) << 2 | long(x != y) << 3 | long(x >= y) << 4 |
               long(x > y) << 5;
    };
    EXPECT_TRUE(Same([&] { return "compare " + Operands("with", c.a, c.b); }, relations(c.a, c.b), relations(a, b)));
}

INSTANTIATE_TEST_SUITE_P(Operands, SoftExtendedEdge, ::testing::Values(
    //       name                                    a                             b
    // Products whose low half is exactly one half, and one that rounds up
    // out of its 64 bits.
    EdgeCase{"ProductTieStaysEven",                  0x8.00000008p+0L,             0x8.00000028p+0L},
    EdgeCase{"ProductTieRoundsUp",                   0x8.00000008p+0L,             0x8.00000018p+0L},
    EdgeCase{"ProductCarriesToTheNextPower",         0xc.000000000000003p-3L,      0xa.aaaaaaaaaaaaaa8p-3L},
    EdgeCase{"ProductOverflows",                     LDBL_MAX,                     2.0L},
    EdgeCase{"ProductIsSubnormal",                   0x1.8p-8000L,                 0x1.4p-8410L},
    EdgeCase{"ProductBelowHalfTheSmallest",          0x1p-8000L,                   0x1p-8500L},
    // A quotient is never exactly half-way between two numbers of 64 bits,
    // but it can be between two subnormal ones.
    EdgeCase{"QuotientTieInSubnormalsRoundsUp",      0x1.8p-16382L,                0x1p+63L},
    EdgeCase{"QuotientTieInSubnormalsStaysEven",     0x1.4p-16381L,                0x1p+63L},
    // Above a subnormal tie by a third of the last of the quotient's 64 bits.
    EdgeCase{"QuotientJustAboveASubnormalTie",       0x8.000000000000002p-16384L,  3.0L},
    EdgeCase{"QuotientJustBelowOne",                 0xf.fffffffffffffffp+0L,      0x8.000000000000001p+1L},
    EdgeCase{"SubnormalOperands",                    0x3p-16445L,                  0x1.0000000000000002p-16440L},
    EdgeCase{"SubnormalsSumToTheSmallestNormal",     0x7fffffffffffffffp-16445L,   0x1p-16445L},
    EdgeCase{"DifferenceIsTheSmallestSubnormal",     0x1.0000000000000002p-16382L, 0x1p-16382L},
    EdgeCase{"LargestAndSmallest",                   LDBL_MAX,                     0x1p-16445L},
    EdgeCase{"ZerosOfBothSigns",                     0.0L,                         -0.0L},
    EdgeCase{"NegativeZeroAndNegativeNumber",        -0.0L,                        -3.0L},
    EdgeCase{"ZeroAndInfinity",                      0.0L,                         kInfinity},
    EdgeCase{"NegativeInfinityAndNumber",            -kInfinity,                   0x1.8p-3L},
    EdgeCase{"InfinitiesOfBothSigns",                kInfinity,                    -kInfinity},
    EdgeCase{"NotANumberAndNumber",                  std::nanl(""),                1.0L},
    EdgeCase{"NumberAndNegativeZero",                -0x1.8p+3L,                   -0.0L}),
    RowName());

// ---- Conversions --------------------------------------------------------

struct IntegerCase {
    std::string name;
    long double hard;
    SoftExtended soft;
};

template <class T>
IntegerCase FromInteger(std::string name, T n) {
    return {std::move(name), static_cast<long double>(n), SoftExtended(n)};
}

class SoftExtendedFromInteger : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(SoftExtendedFromInteger, IsExactAndRoundsBackAsTheProcessorDoes) {
    const IntegerCase& c = GetParam();
    EXPECT_TRUE(Same([&] { return "from " + c.name; }, c.hard, c.soft));
    EXPECT_TRUE(Same([&] { return "back from " + c.name; }, RoundTiesToEven(c.hard), RoundTiesToEven(c.soft)));
}

// Beyond long's range RoundTiesToEven gives what the processor's
// conversion gives there.
INSTANTIATE_TEST_SUITE_P(Integers, SoftExtendedFromInteger, ::testing::Values(
    FromInteger("Int64Min",            std::numeric_limits<std::int64_t>::min()),
    FromInteger("Int64Max",            std::numeric_limits<std::int64_t>::max()),
    FromInteger("Uint64Max",           std::numeric_limits<std::uint64_t>::max()),
    FromInteger("Uint64TopBitOnly",    std::uint64_t(1) << 63),
    FromInteger("Int32Min",            std::numeric_limits<std::int32_t>::min()),
    FromInteger("Uint32Max",           std::numeric_limits<std::uint32_t>::max()),
    FromInteger("ShortMin",            std::numeric_limits<short>::min()),
    FromInteger("MinusOne",            -1),
    FromInteger("Zero",                0),
    FromInteger("UnsignedCharMax",     static_cast<unsigned char>(255))),
    RowName());

struct ToDoubleCase {
    std::string name;
    long double x;
};

class SoftExtendedToDouble : public ::testing::TestWithParam<ToDoubleCase> {};

TEST_P(SoftExtendedToDouble, RoundsAsTheProcessorDoes) {
    const ToDoubleCase& c = GetParam();
    const SoftExtended x(SoftExtended::Number(c.x));
    EXPECT_TRUE(Same([&] { return "to double " + Show(c.x); }, double(c.x), double(x)));
    EXPECT_TRUE(Same([&] { return "to double " + Show(-c.x); }, double(-c.x), double(-x)));
}

// Half-way between two doubles, and just either side.
INSTANTIATE_TEST_SUITE_P(Ties, SoftExtendedToDouble, ::testing::Values(
    //           name                             x
    ToDoubleCase{"TieStaysEven",                  0x1.00000000000008p+0L},
    ToDoubleCase{"TieRoundsUp",                   0x1.00000000000018p+0L},
    ToDoubleCase{"JustAboveATie",                 0x1.0000000000000802p+0L},
    ToDoubleCase{"JustBelowATie",                 0x1.00000000000007fep+0L},
    ToDoubleCase{"TieCarriesToTheNextPower",      0x1.fffffffffffff8p+0L},
    ToDoubleCase{"TieRoundsUpToInfinity",         0x1.fffffffffffff8p+1023L},
    ToDoubleCase{"JustBelowInfinity",             0x1.fffffffffffff7fep+1023L},
    ToDoubleCase{"SubnormalTieToZero",            0x1p-1075L},
    ToDoubleCase{"SubnormalTieRoundsUp",          0x1.8p-1074L},
    ToDoubleCase{"SubnormalTieStaysEven",         0x1.4p-1073L},
    ToDoubleCase{"BelowHalfTheSmallest",          0x1.fffffffffffffffep-1076L},
    ToDoubleCase{"JustAboveHalfTheSmallest",      0x1.0000000000000002p-1075L},
    ToDoubleCase{"SubnormalTieToTheSmallestNormal", 0x1.fffffffffffffp-1023L}),
    RowName());

// ---- Decimal constants --------------------------------------------------

struct DecimalCase {
    std::string name;
    const char* digits;
};

class DecimalConstant : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalConstant, RoundsToTheSameValueInBothTypes) {
    const char* digits = GetParam().digits;
    EXPECT_TRUE(Same([&] { return digits; }, LongDoubleFromDecimal(digits), SoftExtendedFromDecimal(digits)));
}

// The models' constants, and a few more.
INSTANTIATE_TEST_SUITE_P(Models, DecimalConstant, ::testing::Values(
    //          name                  digits
    DecimalCase{"RateNumerator",      "0.6667"},
    DecimalCase{"PhotonStepScale",    "0.02"},
    DecimalCase{"ChainStepScale",     "0.08"},
    DecimalCase{"ChainStartDivisor",  "0.006"},
    DecimalCase{"SuperluminalAcross", "1.2"},
    DecimalCase{"SubluminalAcross",   "0.42"},
    DecimalCase{"SuperluminalUp",     "0.8"},
    DecimalCase{"SubluminalUp",       "1.4"},
    DecimalCase{"HubbleRadiusFactor", "1.5"},
    DecimalCase{"EndTime",            "2000"},
    DecimalCase{"JustPastEndTime",    "2000.01"},
    DecimalCase{"LongFraction",       "166.66666666666666666666"},
    DecimalCase{"SmallWithExponent",  "1e-5"}),
    RowName());

TEST(DecimalConstants, RandomDecimalsRoundTheSameInBothTypes) {
    std::mt19937_64 engine(20000);
    for (int i = 0; i < 100'000; ++i) {
        std::string digits = std::to_string(engine() % 100000) + '.' + std::to_string(engine());
        digits += 'e' + std::to_string(int(engine() % 41) - 20);
        const char* text = digits.c_str();
        ASSERT_TRUE(Same([&] { return digits; }, LongDoubleFromDecimal(text), SoftExtendedFromDecimal(text)));
    }
}

TEST(DecimalConstants, AreRoundedOnceFromTheirDigits) {
    // 0.6667 as a double, widened, is not 0.6667 rounded to 64 bits.
    EXPECT_NE(BitsOf(static_cast<long double>(0.6667)), BitsOf(LongDoubleFromDecimal("0.6667")));
    EXPECT_EQ(BitsOf(LongDoubleFromDecimal("0.6667")), BitsOf(0.6667L));
    EXPECT_THROW(LongDoubleFromDecimal("0,6667"), std::invalid_argument);
}

}  // namespace
}  // namespace orbivast::testing
