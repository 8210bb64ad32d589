// The readouts: the names the front ends bind to, the values shown for
// snapshots worked out by hand, and the photon's travel time and redshift
// once a real run has brought it to the observer.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "instruments/readouts.h"
#include "models/expansion_closed_form.h"
#include "tests/instruments/observed_run.h"
#include "tests/scene/picture_check.h"

namespace orbivast::testing {
namespace {

using ::orbivast::testing::PrintTo;

// Readouts turns an instrument state and a snapshot into named texts, and the tests look these up
// by name and compare them as shown, German words and decimal commas included. The snapshots are
// written by hand; the state is either fresh, with at most a galaxy selected, or the one left by a
// whole recorded photon run. That recorded state is shared by both arrival tests and only read, so
// their order doesn't matter. The last tests check the number formatting alone, without a
// snapshot.
std::string ValueOf(const std::vector<Readout>& readouts, std::string_view name) {
    for (const Readout& r : readouts) {
        if (r.name == name) return r.value;
    }
    // A missing name comes back as a text unlike the expected values, so the comparison fails and
    // its message says which readout is absent.
    return "(no readout " + std::string(name) + ")";
}

// "1.234,5" style text back to a number: only decimal commas occur.
double ParseGerman(std::string text) {
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    // With the comma replaced, "4,0004" reads as 4.0004. A dash holds no number and makes stod
    // throw, so a readout that stayed blank fails the test instead of counting as 0.
    return std::stod(text);
}

// The views copy no characters, so what the names refer to must outlive the result. A temporary
// list passed inside an EXPECT_EQ lasts until the comparison is done.
std::vector<std::string_view> NamesOf(const std::vector<Readout>& readouts) {
    std::vector<std::string_view> names;
    for (const Readout& r : readouts) names.push_back(r.name);
    return names;
}

// ---- The names the window and the web page give the fields ------------

TEST(ReadoutNames, ChainShowsItsGalaxyAndHubblesLaw) {
    // All galaxies can stand at one place because only the names are compared here.
    const std::vector<double> galaxies(kGalaxyCount, 10);
    RunSnapshot now{Choice::GalaxyChain, kChainStart, kChainStart, 30, galaxies};
    // Whole lists are compared, so a field that is added, dropped or moved fails, not just one
    // that is renamed.
    EXPECT_EQ(
        NamesOf(Readouts(InstrumentState(), now)),
        (std::vector<std::string_view>{"ReadoutTime", "ReadoutStretch", "ReadoutHubbleRate",
                                       "ReadoutHubbleRadius", "ReadoutGalaxyNumber", "ReadoutGalaxyDistance",
                                       "ReadoutRecessionSpeed", "ReadoutSpeedRatio", "ReadoutHubbleRatio"}));
}

// The state has seen no run, yet the travel time and both redshifts are already listed: before the
// arrival these fields exist and only their values are blank.
TEST(ReadoutNames, PhotonShowsItsMotionAndOnArrivalTheRedshift) {
    RunSnapshot now{Choice::Superluminal, 100, 100, 30, {}, 300, 300, 300};
    EXPECT_EQ(NamesOf(Readouts(InstrumentState(), now)),
              (std::vector<std::string_view>{
                  "ReadoutTime", "ReadoutStretch", "ReadoutHubbleRate", "ReadoutHubbleRadius",
                  "ReadoutPhotonDistance", "ReadoutPhotonSpeed", "ReadoutPhotonMotion", "ReadoutPhotonRegion",
                  "ReadoutGalaxyDistance", "ReadoutRecessionSpeed", "ReadoutTravelTime", "ReadoutRedshift",
                  "ReadoutRedshiftExpected"}));
}

// ---- Values at hand-made moments, k = 0.6667 --------------------------

struct ReadoutCase {
    std::string name;
    // After the empty galaxy list a photon row gives the start distance, the photon and its
    // galaxy. In the row at t = 250 these are 300, 380 and 555, and the grid spacing of 55.5
    // against 30 gives the stretch of 1.85 that also carries the galaxy from 300 to 555.
    RunSnapshot now;
    double galaxySpacing;  // the chain's galaxy i at this times i
    // Counted from 1, as the readout shows it: number 60 at a spacing of 30 lies at 1800. Photon
    // rows pass the default.
    int selectedGalaxy;
    // Only the readouts listed are checked, so a row can name just those its moment is about.
    std::vector<std::pair<std::string_view, std::string>> expected;
};

class ReadoutValues : public ::testing::TestWithParam<ReadoutCase> {};

TEST_P(ReadoutValues, ShowTheModelsQuantitiesWithDecimalCommas) {
    const ReadoutCase& c = GetParam();
    std::vector<double> galaxies;
    // Galaxy i lands at index i - 1, so the list has no unused entry at the front.
    for (int i = 1; i <= kGalaxyCount; ++i) galaxies.push_back(c.galaxySpacing * i);
    RunSnapshot now = c.now;
    // The row itself is const, hence the copy. Photon rows keep their empty list, and their
    // spacing of 0 has no effect.
    if (now.scene == Choice::GalaxyChain) now.galaxyX = galaxies;
    InstrumentState state;
    // The selection lives in the state and not in the snapshot, so it has to be made before
    // Readouts is called.
    SelectGalaxy(state, c.selectedGalaxy);
    const std::vector<Readout> readouts = Readouts(state, now);
    for (const auto& [name, value] : c.expected) EXPECT_EQ(ValueOf(readouts, name), value) << name;
}

// Chain at its start: H = 0.6667 / 166.67 = 0.0040002, c/H = 249.99,
// galaxy 5 at 50 recedes at 0.20001.
const ReadoutCase kChainStartCase{"ChainStart",
                                  {Choice::GalaxyChain, kChainStart, kChainStart, 30, {}},
                                  10,
                                  kDefaultSelectedGalaxy,
                                  {{"ReadoutTime", "166,67"},
                                   {"ReadoutStretch", "1,0000"},
                                   {"ReadoutHubbleRate", "0,004000"},
                                   {"ReadoutHubbleRadius", "250,0"},
                                   {"ReadoutGalaxyNumber", "5"},
                                   {"ReadoutGalaxyDistance", "50,00"},
                                   {"ReadoutRecessionSpeed", "0,2000"},
                                   {"ReadoutSpeedRatio", "0,2000"},
                                   {"ReadoutHubbleRatio", "0,004000"}}};

// Chain at t = 1000 with space stretched 3-fold: H = 0.0006667, c/H =
// 1499.93; galaxy 60 at 1800 recedes faster than light, at 1.20006.
const ReadoutCase kChainLateCase{"ChainLateFarGalaxy",
                                 {Choice::GalaxyChain, kChainStart, 1000, 90, {}},
                                 30,
                                 60,
                                 {{"ReadoutTime", "1000,00"},
                                  {"ReadoutStretch", "3,0000"},
                                  {"ReadoutHubbleRate", "0,000667"},
                                  {"ReadoutHubbleRadius", "1499,9"},
                                  {"ReadoutGalaxyNumber", "60"},
                                  {"ReadoutGalaxyDistance", "1800,00"},
                                  {"ReadoutRecessionSpeed", "1,2001"},
                                  {"ReadoutSpeedRatio", "1,2001"},
                                  {"ReadoutHubbleRatio", "0,000667"}}};

// t = 250: H = 0.0026668, c/H = 374.98; the photon at 380 moves at
// 0.0026668 * 380 - 1 = +0.013384; its galaxy at 555 at 1.480074.
const ReadoutCase kRecedingCase{"PhotonBeyondHubbleRadius",
                                {Choice::Superluminal, 100, 250, 55.5, {}, 300, 380, 555},
                                0,
                                kDefaultSelectedGalaxy,
                                {{"ReadoutTime", "250,00"},
                                 {"ReadoutStretch", "1,8500"},
                                 {"ReadoutHubbleRate", "0,002667"},
                                 {"ReadoutHubbleRadius", "375,0"},
                                 {"ReadoutPhotonDistance", "380,00"},
                                 {"ReadoutPhotonSpeed", "0,0134"},
                                 {"ReadoutPhotonMotion", "wächst"},
                                 {"ReadoutPhotonRegion", "jenseits des Hubble-Radius"},
                                 {"ReadoutGalaxyDistance", "555,00"},
                                 {"ReadoutRecessionSpeed", "1,4801"},
                                 {"ReadoutTravelTime", "–"},
                                 {"ReadoutRedshift", "–"},
                                 {"ReadoutRedshiftExpected", "–"}}};

// t = 400: H = 0.00166675; the photon at 300 moves at 0.500025 - 1.
const ReadoutCase kApproachingCase{"PhotonInsideHubbleRadius",
                                   {Choice::Superluminal, 100, 400, 75, {}, 300, 300, 750},
                                   0,
                                   kDefaultSelectedGalaxy,
                                   {{"ReadoutHubbleRate", "0,001667"},
                                    {"ReadoutPhotonSpeed", "-0,5000"},
                                    {"ReadoutPhotonMotion", "nimmt ab"},
                                    {"ReadoutPhotonRegion", "innerhalb des Hubble-Radius"}}};

// Just past the observer: a distance that rounds to zero shows no sign.
const ReadoutCase kPastObserverCase{
    "PhotonPastObserver",
    {Choice::Subluminal, 100, 187.62L, 45.6, {}, 70, -0.004, 106},
    0,
    kDefaultSelectedGalaxy,
    {{"ReadoutPhotonDistance", "0,00"}, {"ReadoutPhotonMotion", "ist 0: angekommen"}}};

// No expansion: H = 0, no Hubble radius, light at c.
const ReadoutCase kStaticCase{"StaticUniverse",
                              {Choice::StaticUniverse, 100, 150, 30, {}, 200, 150, 200},
                              0,
                              kDefaultSelectedGalaxy,
                              {{"ReadoutStretch", "1,0000"},
                               {"ReadoutHubbleRate", "0,000000"},
                               {"ReadoutHubbleRadius", "unendlich"},
                               {"ReadoutPhotonSpeed", "-1,0000"},
                               {"ReadoutPhotonMotion", "nimmt ab"},
                               {"ReadoutPhotonRegion", "innerhalb des Hubble-Radius"},
                               {"ReadoutRecessionSpeed", "0,0000"}}};

// Before the first scene the clock stands at 0, where H = k / t has no
// value: nothing is shown rather than "inf" or "nan".
TEST(ReadoutValues, ShowNothingBeforeTheFirstScene) {
    // The chain and the photon list different readouts, so both lists have to be tried. The
    // chain's snapshot also has no galaxy positions here, which Readouts must cope with.
    for (Choice scene : {Choice::GalaxyChain, Choice::Superluminal}) {
        const RunSnapshot none{scene, 0, 0, kGridSpacing, {}, 0, 0, 0};
        const std::vector<Readout> readouts = Readouts(InstrumentState(), none);
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(readouts.empty());
        // Even the time and the distances must be blank, though their 0 could be written as a
        // number.
        for (const Readout& r : readouts) EXPECT_EQ(r.value, "–") << r.name;
    }
}

TEST(ReadoutValues, NeverShowAnInfiniteOrUndefinedNumber) {
    for (long double value : {std::numeric_limits<long double>::infinity(), -std::numeric_limits<long double>::infinity(),
                              std::numeric_limits<long double>::quiet_NaN()}) {
        // FormatCell writes the placeholder its caller passes, while FormatNumber has the dash
        // built in; infinities of both signs and NaN must end in the placeholder.
        EXPECT_EQ(FormatCell(value, 2, ',', "?"), "?") << double(value);
        EXPECT_EQ(FormatNumber(value, 2, ','), "–") << double(value);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Moments, ReadoutValues,
                         ::testing::Values(kChainStartCase, kChainLateCase, kRecedingCase, kApproachingCase,
                                           kPastObserverCase, kStaticCase),
                         RowName());
// clang-format on

// ---- On arrival -------------------------------------------------------

struct ArrivalReadoutCase {
    std::string name;
    Choice scene;
    // Goes into the snapshots and the closed form but not into the run, which takes its start from
    // the scene. The two must agree, or the measured values miss the expected ones.
    double startX;
    std::string expectedRedshift;  // the closed form's, as shown
};

class ArrivalReadouts : public ::testing::TestWithParam<ArrivalReadoutCase> {};

// The run's arrival lies within 0.15 of the closed form's, its redshift
// within a relative 6e-4 (see the observation tests).
TEST_P(ArrivalReadouts, ShowTravelTimeAndMeasuredRedshiftBesideTheClosedForm) {
    const ArrivalReadoutCase& c = GetParam();
    // The reference stays valid because the recorded runs are kept in a static map until the
    // process ends.
    const InstrumentState& state = SharedRun(c.scene).state;
    ASSERT_TRUE(state.arrival.has_value());
    // One time unit before the arrival, with the photon still at 1. The state comes from the
    // finished run and already holds the arrival, so the blanks below show that Readouts compares
    // the snapshot's time with it and doesn't merely ask whether there is one.
    RunSnapshot before{c.scene, kPhotonRunStart, state.arrival->time - 1, 30, {}, c.startX, 1, c.startX};
    for (std::string_view name : {"ReadoutTravelTime", "ReadoutRedshift", "ReadoutRedshiftExpected"}) {
        EXPECT_EQ(ValueOf(Readouts(state, before), name), "–") << name << " before the arrival";
    }

    // Only the clock moves on. Grid and galaxy still stand as at the start, a stretch of 1, so a
    // redshift near 4 for Superluminal can't come from the snapshot and must come from the
    // recorded arrival.
    RunSnapshot after = before;
    after.time = kPhotonRunEnd;
    const std::vector<Readout> readouts = Readouts(state, after);
    // The closed form needs the scene's own k, since the static universe doesn't expand.
    const long double k = RateNumeratorIn(c.scene);
    // For Superluminal the closed form puts the arrival near t = 800, a travel time of about 700
    // from the start at 100.
    EXPECT_NEAR(ParseGerman(ValueOf(readouts, "ReadoutTravelTime")),
                double(PhotonArrivalTime(c.startX, kPhotonRunStart, k) - kPhotonRunStart), 0.15);
    const double expected = double(ArrivalRedshift(c.startX, kPhotonRunStart, k));
    // The tolerance scales with the value: about 0.0024 at 4.0004, far above the rounding to four
    // decimals.
    EXPECT_NEAR(ParseGerman(ValueOf(readouts, "ReadoutRedshift")), expected, 6e-4 * expected);
    // The closed form's value has no stepping error, so its text must match exactly.
    EXPECT_EQ(ValueOf(readouts, "ReadoutRedshiftExpected"), c.expectedRedshift);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Locations, ArrivalReadouts, ::testing::Values(
    //                 name              scene                   startX  1 + z by the closed form
    // (1 + 0.3333 * 0.7)^2.0006 and (1 + 0.3333 * 3)^2.0006.
    ArrivalReadoutCase{"Subluminal",     Choice::Subluminal,         70, "1,5211"},
    ArrivalReadoutCase{"Superluminal",   Choice::Superluminal,      300, "4,0004"},
    ArrivalReadoutCase{"StaticUniverse", Choice::StaticUniverse,    200, "1,0000"}),
    RowName());
// clang-format on

// After the arrival the photon is past the observer: its own readouts keep
// what they showed on arrival, under labels that say so, while the clock,
// the expansion and the galaxy go on.
TEST_P(ArrivalReadouts, ThePhotonsOwnReadoutsHoldTheirArrivalValues) {
    const ArrivalReadoutCase& c = GetParam();
    const InstrumentState& state = SharedRun(c.scene).state;
    ASSERT_TRUE(state.arrival.has_value());
    // Photon and galaxy are placed far from where they were on arrival, so a readout taken from
    // the wrong moment shows. Read from this snapshot, the distance would be -1579,00 and, with k
    // = 0.6667, the speed 0.00033335 * -1579 - 1 = -1.5264.
    RunSnapshot late{c.scene, kPhotonRunStart, kPhotonRunEnd, 30, {}, c.startX, -1579, 2 * c.startX};
    const std::vector<Readout> readouts = Readouts(state, late);
    const auto labelOf = [&](std::string_view name) {
        for (const Readout& r : readouts) {
            if (r.name == name) return std::string(r.label);
        }
        // This text lacks the arrival note, so a missing readout fails the label check below too.
        return std::string("(no readout)");
    };
    EXPECT_EQ(ValueOf(readouts, "ReadoutPhotonDistance"), "0,00");
    // At distance 0 the term H * D vanishes, which leaves -1 in every scene whatever its k.
    EXPECT_EQ(ValueOf(readouts, "ReadoutPhotonSpeed"), "-1,0000") << "light at c, at the observer";
    EXPECT_EQ(ValueOf(readouts, "ReadoutPhotonMotion"), "ist 0: angekommen");
    EXPECT_EQ(ValueOf(readouts, "ReadoutPhotonRegion"), "innerhalb des Hubble-Radius");
    for (std::string_view name : {"ReadoutPhotonDistance", "ReadoutPhotonSpeed", "ReadoutPhotonMotion", "ReadoutPhotonRegion"}) {
        // The held values would pass for current ones beside a running clock, so each of the four
        // labels must carry the German for "on arrival".
        EXPECT_NE(labelOf(name).find("bei der Ankunft"), std::string::npos) << name << ": " << labelOf(name);
    }
    EXPECT_EQ(ValueOf(readouts, "ReadoutTime"), "2000,00") << "the clock goes on";
    // The expected text depends on the row, 600,00 for a start at 300, so it is formatted here.
    EXPECT_EQ(ValueOf(readouts, "ReadoutGalaxyDistance"), FormatNumber(2 * c.startX, 2, ','));
    // Compared whole, so the arrival note can't have spread to the clock's label.
    EXPECT_EQ(labelOf("ReadoutTime"), "Zeit t (Zeiteinheiten)");
}

// ---- Numbers ----------------------------------------------------------

struct NumberCase {
    std::string name;
    // A long double, so that the value reaches the formatting without first being rounded to
    // double.
    long double value;
    int decimals;
    char mark;
    std::string text;
};

class NumberFormat : public ::testing::TestWithParam<NumberCase> {};

// The rows fix the rules at the edges: 2.5 without decimals goes to the even 2, -0.006 keeps its
// sign as -0,01, but -0.004 rounds to zero and loses it. Large numbers get no grouping mark, so
// 1234567.89 becomes 1234567.9.
TEST_P(NumberFormat, RoundsToTheDecimalsWithTheGivenMark) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, c.decimals, c.mark), c.text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Numbers, NumberFormat, ::testing::Values(
    //         name                 value        decimals  mark  text
    NumberCase{"DecimalComma",      1.5L,        2,        ',',  "1,50"},
    NumberCase{"DecimalPoint",      1234567.89L, 1,        '.',  "1234567.9"},
    NumberCase{"NegativeRounded",   -0.006L,     2,        ',',  "-0,01"},
    NumberCase{"NegativeZero",      -0.004L,     2,        ',',  "0,00"},
    NumberCase{"TieToEven",         2.5L,        0,        ',',  "2"},
    NumberCase{"SmallRate",         0.00012345L, 6,        ',',  "0,000123"}),
    RowName());
// clang-format on

}  // namespace
}  // namespace orbivast::testing
