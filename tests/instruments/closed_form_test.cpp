// The closed forms of the expansion law H = k / t: for k = 2/3 against the
// textbook formulas, worked out by hand below; for any k against the
// equations they solve.
#include <gtest/gtest.h>

#include <string>

#include "models/expansion_closed_form.h"
#include "tests/scene/picture_check.h"

namespace orbivast::testing {
namespace {

using ::orbivast::testing::PrintTo;

// Checks the closed forms for a photon's arrival, redshift, distance and turn in two ways. At k =
// 2/3 the results must match a table of worked numbers. At five rates they must satisfy the
// equation of motion, reach zero at arrival and, if space expands, peak on the Hubble radius, with
// the slope taken numerically. The second group shares one start, distance 300 at time 100, beyond
// the Hubble radius for each non-zero rate in its table.
constexpr long double kTextbookRate = 2.0L / 3;

// ---- k = 2/3: t_arr = t0 (1 + D0/(3 t0))^3, 1 + z = (1 + D0/(3 t0))^2,
// ---- turn at 8/27 t_arr where D = c/H = 1.5 t --------------------------

struct TextbookCase {
    std::string name;
    long double d0, t0;
    // The redshift is held as the stretch 1 + z, not z: light from 300 at time 100 arrives at 800,
    // and (800 / 100)^(2/3) = 4.
    long double arrival, redshift;
    bool turns;
    long double turnTime, turnDistance;
};

class TextbookUniverse : public ::testing::TestWithParam<TextbookCase> {};

TEST_P(TextbookUniverse, ArrivalRedshiftAndTurnAsInTheTextbook) {
    const TextbookCase& c = GetParam();
    EXPECT_NEAR(double(PhotonArrivalTime(c.d0, c.t0, kTextbookRate)), double(c.arrival),
                1e-9 * double(c.arrival));
    EXPECT_NEAR(double(ArrivalRedshift(c.d0, c.t0, kTextbookRate)), double(c.redshift), 1e-9);
    if (!c.turns) {
        // The formula still gives a time here, but one before the start: for 70 at time 100, 8/27
        // of the arrival 187.6 is about 55.6. The return skips the turn columns, which hold only
        // zeros in such a row.
        EXPECT_LT(PhotonTurnTime(c.d0, c.t0, kTextbookRate), c.t0)
            << "a photon inside the Hubble radius never recedes";
        return;
    }
    const long double turn = PhotonTurnTime(c.d0, c.t0, kTextbookRate);
    EXPECT_NEAR(double(turn), double(c.turnTime), 1e-9 * double(c.turnTime));
    EXPECT_NEAR(double(PhotonDistanceAt(c.d0, c.t0, turn, kTextbookRate)), double(c.turnDistance),
                1e-9 * 1000);
    EXPECT_NEAR(double(HubbleRadius(turn, kTextbookRate)), double(c.turnDistance), 1e-9 * 1000);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Photons, TextbookUniverse, ::testing::Values(
    //           name             d0    t0   arrival       1 + z         turns  turnTime          turnDistance
    // 1 + 300/300 = 2: 100 * 8, 4, 8/27 * 800, 1.5 * that.
    TextbookCase{"Superluminal",  300,  100, 800,          4,            true,  6400.0L / 27,     9600.0L / 27},
    // 1 + 600/300 = 3: 100 * 27, 9, 8/27 * 2700 = 800, 1.5 * 800.
    TextbookCase{"FarBeyond",     600,  100, 2700,         9,            true,  800,              1200},
    // 1 + 70/300 = 37/30: 100 * 37^3 / 30^3, 37^2 / 30^2.
    TextbookCase{"Subluminal",     70,  100, 5065300.0L / 27000, 1369.0L / 900, false, 0, 0}),
    RowName());
// clang-format on

// ---- Any k: the forms solve dD/dt = k D / t - c with D(t0) = D0 --------

struct RateCase {
    std::string name;
    long double k;
};

class ExpansionLaw : public ::testing::TestWithParam<RateCase> {};

constexpr long double kD0 = 300;
constexpr long double kT0 = 100;

long double Slope(long double t, long double k) {
    // The error of a central difference shrinks with h squared, so this step stays well inside the
    // callers' 1e-6; a far smaller one would lose digits in subtracting two nearly equal
    // distances.
    constexpr long double h = 1e-3L;
    return (PhotonDistanceAt(kD0, kT0, t + h, k) - PhotonDistanceAt(kD0, kT0, t - h, k)) / (2 * h);
}

TEST_P(ExpansionLaw, PhotonDistanceSolvesTheEquationOfMotion) {
    const long double k = GetParam().k;
    EXPECT_NEAR(double(PhotonDistanceAt(kD0, kT0, kT0, k)), double(kD0), 1e-12);
    const long double arrival = PhotonArrivalTime(kD0, kT0, k);
    // The samples lie between start and arrival with room for the slope's step on both sides: for
    // k = 0, where light arrives at 400, they are 130, 250 and 380.
    for (long double t : {kT0 * 1.3L, (kT0 + arrival) / 2, arrival * 0.95L}) {
        const long double d = PhotonDistanceAt(kD0, kT0, t, k);
        EXPECT_NEAR(double(Slope(t, k)), double(k * d / t - kSpeedOfLight), 1e-6) << "t = " << double(t);
    }
}

TEST_P(ExpansionLaw, ArrivesWhereTheDistanceIsZeroRedshiftedByTheStretch) {
    const long double k = GetParam().k;
    const long double arrival = PhotonArrivalTime(kD0, kT0, k);
    EXPECT_NEAR(double(PhotonDistanceAt(kD0, kT0, arrival, k)), 0, 1e-9);
    EXPECT_NEAR(double(ArrivalRedshift(kD0, kT0, k)), double(StretchSince(kT0, arrival, k)), 1e-12);
}

TEST_P(ExpansionLaw, TurnsOnTheHubbleRadiusWhereItIsFarthest) {
    const long double k = GetParam().k;
    const long double turn = PhotonTurnTime(kD0, kT0, k);
    if (k == 0) {
        EXPECT_LT(turn, kT0) << "without expansion light never turns";
        return;
    }
    // Divides by k, so the static case must have returned by now. The largest radius in the table
    // is 100 / 0.5 = 200, still under 300; from inside it there would be no later peak to test.
    ASSERT_GT(kD0, kT0 / k) << "the photon must start beyond the Hubble radius";
    const long double farthest = PhotonDistanceAt(kD0, kT0, turn, k);
    EXPECT_NEAR(double(Slope(turn, k)), 0, 1e-6);
    EXPECT_NEAR(double(farthest), double(HubbleRadius(turn, k)), 1e-9);
    EXPECT_LT(PhotonDistanceAt(kD0, kT0, turn - 1, k), farthest);
    EXPECT_LT(PhotonDistanceAt(kD0, kT0, turn + 1, k), farthest);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rates, ExpansionLaw, ::testing::Values(
    //       name        k
    RateCase{"Static",   0},
    RateCase{"Half",     0.5L},
    RateCase{"Model",    0.6667L},
    RateCase{"Textbook", 2.0L / 3},
    RateCase{"Faster",   0.8L}),
    RowName());
// clang-format on

TEST(StaticUniverse, LightCrossesAtCWithoutRedshift) {
    EXPECT_NEAR(double(PhotonArrivalTime(200, 100, 0)), 300, 1e-12);
    EXPECT_EQ(ArrivalRedshift(200, 100, 0), 1);
}

}  // namespace
}  // namespace orbivast::testing
