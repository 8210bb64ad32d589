// The software extended type against the processor's 80-bit long double,
// bit for bit, over millions of random operations of the kinds the models
// use: the four operations, mixed with double and int operands, conversion
// from and to double, comparison, rounding to pixel columns, bringing far
// positions near the strip, and decimal constants. Built only where long
// double is the 80-bit format.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <limits>
#include <random>
#include <sstream>
#include <string>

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

TEST(SoftExtendedDifference, OfEqualValuesIsPositiveZeroWithADoubleOperand) {
    const double x = 32;
    const SoftExtended y = 32;
    EXPECT_TRUE(Same([&] { return "32.0 - 32"; }, x - 32.0L, x - y));
    EXPECT_TRUE(Same([&] { return "32 - 32.0"; }, 32.0L - x, y - x));
}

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
