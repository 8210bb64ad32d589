// The instruments watching whole runs of the real models: the key moments
// and where they fall against the closed forms, the log of one row per unit
// of model time, Hubble's law in the chain's motion, and the selection of a
// galaxy by a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "instruments/readouts.h"
#include "models/expansion_closed_form.h"
#include "tests/instruments/observed_run.h"
#include "tests/scene/picture_check.h"

namespace orbivast::testing {
namespace {

using ::orbivast::testing::PrintTo;

// ---- Key moments --------------------------------------------------------

struct ExpectedMoment {
    KeyMoment moment;
    long double time;  // closed form, k = 0.6667
};

struct MomentCase {
    std::string name;
    Choice scene;
    long every;  // observe every n-th frame
    std::vector<ExpectedMoment> moments;
};

const long double kSubluminalArrival = PhotonArrivalTime(70, 100);
const long double kSuperluminalTurn = PhotonTurnTime(300, 100);
const long double kSuperluminalArrival = PhotonArrivalTime(300, 100);
// With k = 0.6667 a little after the arrival (with 2/3, exactly then).
const long double kSuperluminalGalaxyOvertaken = GalaxyOvertakenTime(300, 100);
const long double kStaticArrival = PhotonArrivalTime(200, 100, 0);

// The photon's stepped distance stays within 0.15 pixel of the closed form
// (see the model tests for the estimate). Near the arrival it moves at c,
// so its arrival time is off by as many units of time as the distance is
// off in pixels. Near the turn the distance stands still, but D - c/H
// shrinks at 1/k = 1.5 per unit of time, so the turn time is off by at
// most 0.15 / 1.5 = 0.1.
constexpr double kArrivalTolerance = 0.15;
constexpr double kTurnTolerance = 0.1;
// The galaxy's stepped distance is off by far less than the photon's, but
// the Hubble radius (1.5 per unit of time) gains on it (1 per unit of time
// there, when it recedes at c) by only 0.5 per unit of time.
constexpr double kGalaxyTolerance = 0.1;

// Where the instruments put `moment` of a run.
std::optional<Crossing> CrossingOf(const InstrumentState& state, KeyMoment moment) {
    if (moment == KeyMoment::HubbleRadiusOvertakesPhoton) return state.turnAround;
    if (moment == KeyMoment::PhotonReachesObserver) return state.arrival;
    if (moment == KeyMoment::PhotonDistanceDoubled) return state.doubled;
    for (const GalaxyMoment& m : state.galaxyMoments) {
        if (m.moment == moment) return m.at;
    }
    return std::nullopt;
}

double ToleranceOf(KeyMoment moment) {
    if (moment == KeyMoment::HubbleRadiusOvertakesPhoton) return kTurnTolerance;
    if (moment == KeyMoment::PhotonReachesObserver) return kArrivalTolerance;
    return kGalaxyTolerance;
}

class KeyMoments : public ::testing::TestWithParam<MomentCase> {};

TEST_P(KeyMoments, ComeOnceEachWhereTheClosedFormPutsThem) {
    const MomentCase& c = GetParam();
    const ObservedRun& run = SharedRun(c.scene, c.every);
    const long double observationGap = c.every * (c.scene == Choice::GalaxyChain ? kChainStep : static_cast<long double>(kPhotonStep));
    std::size_t report = 0;
    for (std::size_t i = 0; i < c.moments.size(); ++i) {
        const ExpectedMoment& expected = c.moments[i];
        const std::optional<Crossing> crossing = CrossingOf(run.state, expected.moment);
        ASSERT_TRUE(crossing.has_value()) << "moment " << i;
        EXPECT_NEAR(double(crossing->time), double(expected.time), ToleranceOf(expected.moment)) << "moment " << i;
        // Reported by the first observation after it; one that passed a
        // later moment too (observed at a display's rate, the galaxy is
        // overtaken a few frames after the arrival) reports the later one.
        ASSERT_LT(report, run.moments.size()) << "moment " << i << " not reported";
        const MomentSeen& seen = run.moments[report];
        EXPECT_GE(seen.time, crossing->time) << "moment " << i;
        EXPECT_LT(seen.time, crossing->time + observationGap + 1e-9L) << "moment " << i;
        if (i + 1 < c.moments.size()) {
            const std::optional<Crossing> next = CrossingOf(run.state, c.moments[i + 1].moment);
            if (next && next->time <= seen.time) continue;
        }
        EXPECT_EQ(seen.moment, expected.moment) << "moment " << i;
        ++report;
    }
    EXPECT_EQ(report, run.moments.size()) << "every report is of a moment";
    EXPECT_EQ(run.state.lastMoment.has_value(), !c.moments.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Runs, KeyMoments, ::testing::Values(
    //         name                   scene                   every               moments
    MomentCase{"Chain",               Choice::GalaxyChain,    1,                  {}},
    MomentCase{"Subluminal",          Choice::Subluminal,     1,                  {{KeyMoment::PhotonReachesObserver, kSubluminalArrival}}},
    MomentCase{"Superluminal",        Choice::Superluminal,   1,                  {{KeyMoment::HubbleRadiusOvertakesPhoton, kSuperluminalTurn},
                                                                                   {KeyMoment::PhotonReachesObserver, kSuperluminalArrival},
                                                                                   {KeyMoment::HubbleRadiusOvertakesGalaxy, kSuperluminalGalaxyOvertaken}}},
    MomentCase{"SuperluminalDisplay", Choice::Superluminal,   kDisplayRateFrames, {{KeyMoment::HubbleRadiusOvertakesPhoton, kSuperluminalTurn},
                                                                                   {KeyMoment::PhotonReachesObserver, kSuperluminalArrival},
                                                                                   {KeyMoment::HubbleRadiusOvertakesGalaxy, kSuperluminalGalaxyOvertaken}}},
    MomentCase{"Static",              Choice::StaticUniverse, 1,                  {{KeyMoment::PhotonReachesObserver, kStaticArrival}}}),
    RowName());
// clang-format on

TEST(TurnAround, IsReportedAtTheFrameWhereThePhotonIsFarthestOnTheHubbleRadius) {
    const ObservedRun& run = SharedRun(Choice::Superluminal);
    ASSERT_FALSE(run.moments.empty());
    EXPECT_EQ(run.moments.front().frame, run.farthestFrame);
    const Crossing& turn = *run.state.turnAround;
    // D - c/H is all but straight between two frames 0.02 apart.
    EXPECT_NEAR(turn.distance, double(HubbleRadius(turn.time)), 1e-6);
    EXPECT_NEAR(turn.distance, double(PhotonDistanceAt(300, 100, kSuperluminalTurn)), 0.15);
}

// ---- Key moments between two frames, from frames made up for the purpose ----

// The frames' times are multiples of the expansion's numerator k, so that
// H = k/t is exact: at t = k/2 it is 2, at t = k it is 1, at t = 2k it is 0.5.
struct MadeUpFrame {
    long double timeInK;  // the time as a multiple of k, or in plain units when `plainTime`
    double photonX;
    double gridLineX;     // 30 at the start: the stretch is gridLineX / 30
    double emitterX = 0;  // the galaxy that sent the photon
};

struct CrossingCase {
    const char* name;
    KeyMoment moment;
    bool plainTime;
    std::vector<MadeUpFrame> frames;
    int reports;              // how often the moment is reported
    long double timeInK;      // where it is put, in the frames' units
    double distance;
    double stretch;
};

class KeyMomentBetweenFrames : public ::testing::TestWithParam<CrossingCase> {};

TEST_P(KeyMomentBetweenFrames, IsPutWhereTheStraightLineBetweenThemCrossesZeroAndReportedOnce) {
    const CrossingCase& c = GetParam();
    const long double k = RateNumeratorIn(Choice::Superluminal);
    const long double unit = c.plainTime ? 1 : k;
    InstrumentState state;
    int reports = 0;
    for (const MadeUpFrame& frame : c.frames) {
        RunSnapshot now;
        now.scene = Choice::Superluminal;
        now.startTime = c.frames.front().timeInK * unit;
        now.time = frame.timeInK * unit;
        now.photonX = frame.photonX;
        now.gridLineX = frame.gridLineX;
        now.emitterX = frame.emitterX;
        if (Observe(state, now).moment == c.moment) ++reports;
    }
    EXPECT_EQ(reports, c.reports);
    const std::optional<Crossing> crossing = CrossingOf(state, c.moment);
    ASSERT_EQ(crossing.has_value(), c.reports > 0);
    if (!crossing) return;
    EXPECT_NEAR(double(crossing->time / unit), double(c.timeInK), 1e-12);
    EXPECT_NEAR(crossing->distance, c.distance, 1e-12);
    EXPECT_NEAR(crossing->stretch, c.stretch, 1e-12);
}

constexpr auto kTurn = KeyMoment::HubbleRadiusOvertakesPhoton;
constexpr auto kArrive = KeyMoment::PhotonReachesObserver;
constexpr auto kGalaxyIn = KeyMoment::HubbleRadiusOvertakesGalaxy;
constexpr auto kGalaxyOut = KeyMoment::GalaxyLeavesHubbleRadius;

// Speeds H D - c: at (k/2, 1) 1; at (k, 1) exactly 0; at (2k, 1) -0.5; at (2k, 1.6) -0.2.
// clang-format off
INSTANTIATE_TEST_SUITE_P(MadeUp, KeyMomentBetweenFrames, ::testing::Values(
    //           name                      moment   plain  frames (time, photon, grid line)                        reports  time     distance  stretch
    CrossingCase{"TurnTwoThirdsOfTheWay",  kTurn,   false, {{0.5L, 1.0, 30}, {2.0L, 1.0, 75}},                      1,       1.5L,    1.0,      2.0},
    CrossingCase{"TurnFiveSixthsOfTheWay", kTurn,   false, {{0.5L, 1.0, 30}, {2.0L, 1.6, 36}},                      1,       1.75L,   1.5,      7.0 / 6},
    CrossingCase{"TurnExactlyAtAFrame",    kTurn,   false, {{0.5L, 1.0, 30}, {1.0L, 1.0, 33}, {2.0L, 1.0, 36}},     1,       1.0L,    1.0,      1.1},
    CrossingCase{"NoTurnFromZeroOnwards",  kTurn,   false, {{1.0L, 1.0, 30}, {2.0L, 1.0, 36}},                      0,       0,       0,        0},
    CrossingCase{"ArriveHalfway",          kArrive, true,  {{100, 10.0, 30}, {101, -10.0, 60}},                     1,       100.5L,  0.0,      1.5},
    CrossingCase{"ArriveThreeQuarters",    kArrive, true,  {{100, 3.0, 30}, {102, -1.0, 30}},                       1,       101.5L,  0.0,      1.0},
    CrossingCase{"ArriveAQuarter",         kArrive, true,  {{200, 1.0, 30}, {204, -3.0, 90}},                       1,       201.0L,  0.0,      1.5},
    CrossingCase{"ArriveExactlyAtAFrame",  kArrive, true,  {{100, 10.0, 30}, {101, 0.0, 33}, {102, -10.0, 36}},     1,       101.0L,  0.0,      1.1},
    CrossingCase{"NoArrivalFromZeroOn",    kArrive, true,  {{101, 0.0, 30}, {102, -10.0, 36}},                      0,       0,       0,        0},
    // The galaxy's H d - c: at (k, 2) 1; at (2k, 1) -0.5; at (k, 0.5) -0.5; at (2k, 4) 1. The
    // photon at 3 recedes all the while.
    CrossingCase{"GalaxyOvertaken",        kGalaxyIn,  false, {{1.0L, 3.0, 30, 2.0}, {2.0L, 3.0, 60, 1.0}},         1,       5.0L / 3, 3.0,      5.0 / 3},
    CrossingCase{"GalaxyLeaves",           kGalaxyOut, false, {{1.0L, 3.0, 30, 0.5}, {2.0L, 3.0, 60, 4.0}},         1,       4.0L / 3, 3.0,      4.0 / 3},
    CrossingCase{"GalaxyStaysBeyond",      kGalaxyIn,  false, {{1.0L, 3.0, 30, 4.0}, {2.0L, 3.0, 60, 4.0}},         0,       0,       0,        0},
    CrossingCase{"GalaxyStaysInside",      kGalaxyOut, false, {{1.0L, 3.0, 30, 0.5}, {2.0L, 3.0, 60, 1.0}},         0,       0,       0,        0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Two moments between the same two observations: both are kept, and the
// observation reports the later one, whose caption is then shown.
struct TwoMomentsCase {
    const char* name;
    double emitterX;            // at both frames; the photon turns at 5k/3
    long double galaxyTimeInK;  // where the galaxy's crossing is put
    KeyMoment reported;
};

class TwoMomentsBetweenFrames : public ::testing::TestWithParam<TwoMomentsCase> {};

TEST_P(TwoMomentsBetweenFrames, AreBothKeptAndTheLaterIsReported) {
    const TwoMomentsCase& c = GetParam();
    const long double k = RateNumeratorIn(Choice::Superluminal);
    InstrumentState state;
    std::optional<KeyMoment> reported;
    for (const MadeUpFrame& frame : {MadeUpFrame{1.0L, 2.0, 30, c.emitterX}, MadeUpFrame{2.0L, 1.0, 60, c.emitterX}}) {
        RunSnapshot now;
        now.scene = Choice::Superluminal;
        now.startTime = k;
        now.time = frame.timeInK * k;
        now.photonX = frame.photonX;
        now.gridLineX = frame.gridLineX;
        now.emitterX = frame.emitterX;
        reported = Observe(state, now).moment;
    }
    ASSERT_TRUE(state.turnAround.has_value());
    EXPECT_NEAR(double(state.turnAround->time / k), 5.0 / 3, 1e-12);
    ASSERT_EQ(state.galaxyMoments.size(), 1u);
    EXPECT_EQ(state.galaxyMoments[0].moment, kGalaxyIn);
    EXPECT_NEAR(double(state.galaxyMoments[0].at.time / k), double(c.galaxyTimeInK), 1e-12);
    EXPECT_EQ(reported, c.reported);
    EXPECT_EQ(state.lastMoment, c.reported);
    EXPECT_EQ(CurrentCaption(state), KeyMomentCaption(c.reported, Choice::Superluminal));
}

// The galaxy's H d - c falls from d - 1 to d/2 - 1: it crosses zero
// a third of the way for d = 1.2, eight ninths for d = 1.8.
// clang-format off
INSTANTIATE_TEST_SUITE_P(MadeUp, TwoMomentsBetweenFrames, ::testing::Values(
    //             name                     galaxy  galaxy's time  reported
    TwoMomentsCase{"GalaxyBeforeTheTurn",   1.2,    4.0L / 3,      kTurn},
    TwoMomentsCase{"GalaxyAfterTheTurn",    1.8,    17.0L / 9,     kGalaxyIn}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct ArrivalCase {
    std::string name;
    Choice scene;
    double startX;
};

class Arrival : public ::testing::TestWithParam<ArrivalCase> {};

// The grid's stepped stretch is off from (t/t0)^k by a relative
// k (1 - k) dt/2 (1/t0 - 1/t) < 2e-5; an arrival time off by up to 0.15
// adds k 0.15 / t_arr, at most 5.4e-4 for the earliest arrival, at 187.6.
constexpr double kRedshiftTolerance = 6e-4;

TEST_P(Arrival, RedshiftOnTheRunsGridMatchesTheClosedForm) {
    const ArrivalCase& c = GetParam();
    const ObservedRun& run = SharedRun(c.scene);
    ASSERT_TRUE(run.state.arrival.has_value());
    const long double k = RateNumeratorIn(c.scene);
    const double expected = double(ArrivalRedshift(c.startX, kPhotonRunStart, k));
    EXPECT_NEAR(run.state.arrival->stretch, expected, kRedshiftTolerance * expected)
        << "arrival at t = " << double(run.state.arrival->time);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Locations, Arrival, ::testing::Values(
    //          name              scene                   startX
    ArrivalCase{"Subluminal",     Choice::Subluminal,         70},
    ArrivalCase{"Superluminal",   Choice::Superluminal,      300},
    ArrivalCase{"StaticUniverse", Choice::StaticUniverse,    200}),
    RowName());
// clang-format on

// ---- Pausing at the moments ---------------------------------------------

RunSnapshot PhotonAt(long double time, double photonX) {
    RunSnapshot now;
    now.scene = Choice::Superluminal;
    now.startTime = 100;
    now.time = time;
    now.gridLineX = 30;
    now.startX = 300;
    now.photonX = photonX;
    now.emitterX = 300;
    return now;
}

struct PauseCase {
    std::string name;
    bool pauseAtKeyMoments;
    double photonX;  // after one at 1 pixel
    bool moment;
    bool pause;
};

class PauseAtKeyMoments : public ::testing::TestWithParam<PauseCase> {};

TEST_P(PauseAtKeyMoments, AsksForAPauseOnlyWhenSwitchedOnAndAtAMoment) {
    const PauseCase& c = GetParam();
    InstrumentState state;
    state.pauseAtKeyMoments = c.pauseAtKeyMoments;
    BeginRun(state, PhotonAt(799.98L, 1));
    const Observation seen = Observe(state, PhotonAt(800, c.photonX));
    EXPECT_EQ(seen.moment.has_value(), c.moment);
    EXPECT_EQ(seen.pause, c.pause);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Switch, PauseAtKeyMoments, ::testing::Values(
    //        name                  pause  photonX  moment  pause
    PauseCase{"OffAtArrival",       false,   -0.5,  true,   false},
    PauseCase{"OnAtArrival",        true,    -0.5,  true,   true},
    PauseCase{"OnAtArrivalExactly", true,     0,    true,   true},
    PauseCase{"OnOnTheWay",         true,     0.5,  false,  false}),
    RowName());
// clang-format on

TEST(PauseAtKeyMoments, IsOffAtFirst) { EXPECT_FALSE(InstrumentState().pauseAtKeyMoments); }

struct CaptionCase {
    std::string name;
    Choice scene;
    double photonX;  // after one at 400 beyond the Hubble radius (c/H = 375 at t = 250)
    std::string says;
};

class Caption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(Caption, ExplainsTheLastKeyMoment) {
    const CaptionCase& c = GetParam();
    InstrumentState state;
    RunSnapshot before = PhotonAt(250, 400);
    before.scene = c.scene;
    BeginRun(state, before);
    EXPECT_EQ(CurrentCaption(state), "");
    RunSnapshot now = PhotonAt(250.02L, c.photonX);
    now.scene = c.scene;
    ASSERT_TRUE(Observe(state, now).moment.has_value());
    EXPECT_NE(CurrentCaption(state).find(c.says), std::string_view::npos) << CurrentCaption(state);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Moments, Caption, ::testing::Values(
    //          name                 scene                    photonX  says
    CaptionCase{"Turn",              Choice::Superluminal,      370,   "nimmt seine Entfernung ab"},
    CaptionCase{"Arrival",           Choice::Superluminal,      -1,    "rotverschoben"},
    CaptionCase{"ArrivalNoExpansion", Choice::StaticUniverse,   -1,    "ohne Rotverschiebung"}),
    RowName());
// clang-format on

// ---- The log --------------------------------------------------------------

struct LogCase {
    std::string name;
    Choice scene;
    long double firstRow, lastRow;
    double startX;  // the photon's
};

class MeasurementLog : public ::testing::TestWithParam<LogCase> {};

TEST_P(MeasurementLog, HasOneRowPerUnitOfModelTime) {
    const LogCase& c = GetParam();
    const std::vector<Sample>& log = SharedRun(c.scene).state.log;
    ASSERT_EQ(log.size(), std::size_t(c.lastRow - c.firstRow + 1));
    for (std::size_t i = 0; i < log.size(); ++i) ASSERT_EQ(log[i].time, c.firstRow + i) << "row " << i;
}

// The grid's stretch and the galaxy's distance within 1e-4 of (t/t0)^k:
// the chain's step of 0.08 leaves a relative k (1 - k) dt/2 / t0 = 5.3e-5.
// The photon within the model tests' 0.15 pixel of its closed form.
constexpr double kStretchTolerance = 1e-4;
constexpr double kPhotonTolerance = 0.15;

TEST_P(MeasurementLog, FollowsTheClosedFormsOfTheExpansionLaw) {
    const LogCase& c = GetParam();
    const bool chain = c.scene == Choice::GalaxyChain;
    const long double start = chain ? kChainStart : kPhotonRunStart;
    const long double k = RateNumeratorIn(c.scene);
    const double galaxyStart = chain ? 10 * kDefaultSelectedGalaxy : c.startX;
    for (const Sample& row : SharedRun(c.scene).state.log) {
        const double stretch = double(StretchSince(start, row.time, k));
        ASSERT_NEAR(row.stretch, stretch, kStretchTolerance * stretch) << "t = " << double(row.time);
        ASSERT_NEAR(row.galaxyX, galaxyStart * stretch, kStretchTolerance * galaxyStart * stretch)
            << "t = " << double(row.time);
        if (chain) continue;
        ASSERT_NEAR(row.photonX, double(PhotonDistanceAt(c.startX, start, row.time, k)), kPhotonTolerance)
            << "t = " << double(row.time);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Runs, MeasurementLog, ::testing::Values(
    //      name              scene                   firstRow  lastRow  startX
    LogCase{"Chain",          Choice::GalaxyChain,         167,    2000,     0},
    LogCase{"Subluminal",     Choice::Subluminal,          100,    2000,    70},
    LogCase{"Superluminal",   Choice::Superluminal,        100,    2000,   300},
    LogCase{"StaticUniverse", Choice::StaticUniverse,      100,    2000,   200}),
    RowName());
// clang-format on

struct SceneCase {
    std::string name;
    Choice scene;
};

class DisplayRateLog : public ::testing::TestWithParam<SceneCase> {};

// Observed every 17th frame, a row is interpolated over up to 1.4 units of
// time instead of 0.08; positions curve by about dt^2/8 k (1 - k) x / t^2
// over that, 2e-6 of the stretch and far below 1e-3 pixel.
TEST_P(DisplayRateLog, MatchesTheLogOfEveryFrame) {
    const Choice scene = GetParam().scene;
    const std::vector<Sample>& everyFrame = SharedRun(scene).state.log;
    const std::vector<Sample>& displayRate = SharedRun(scene, kDisplayRateFrames).state.log;
    ASSERT_EQ(displayRate.size(), everyFrame.size());
    for (std::size_t i = 0; i < everyFrame.size(); ++i) {
        ASSERT_EQ(displayRate[i].time, everyFrame[i].time) << "row " << i;
        ASSERT_NEAR(displayRate[i].stretch, everyFrame[i].stretch, 1e-5) << "row " << i;
        ASSERT_NEAR(displayRate[i].galaxyX, everyFrame[i].galaxyX, 1e-3) << "row " << i;
        ASSERT_NEAR(displayRate[i].photonX, everyFrame[i].photonX, 1e-3) << "row " << i;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Runs, DisplayRateLog, ::testing::Values(
    SceneCase{"Chain",        Choice::GalaxyChain},
    SceneCase{"Superluminal", Choice::Superluminal}),
    RowName());
// clang-format on

TEST(MeasurementLog, FollowsANewlySelectedGalaxyFromTheNextRow) {
    constexpr long kSwitchFrame = 10'000;
    constexpr int kNewGalaxy = 20;
    long double switchTime = 0;
    const ObservedRun run =
        ObserveRun(Choice::GalaxyChain, 1, [&](long frame, const RunSnapshot& now, InstrumentState& state) {
            if (frame != kSwitchFrame) return;
            SelectGalaxy(state, kNewGalaxy);
            switchTime = now.time;
        });
    ASSERT_GT(switchTime, 0);
    // Space carries every galaxy by the same factor, so each row's galaxy
    // stands at 10 times its number times the row's stretch.
    for (const Sample& row : run.state.log) {
        ASSERT_EQ(row.galaxy, row.time > switchTime ? kNewGalaxy : kDefaultSelectedGalaxy)
            << "t = " << double(row.time);
        const double expected = 10.0 * row.galaxy * row.stretch;
        ASSERT_NEAR(row.galaxyX, expected, 1e-9 * expected) << "t = " << double(row.time);
    }
}

TEST(MeasurementLog, StartsAfreshWhenTimeGoesBack) {
    InstrumentState state;
    BeginRun(state, PhotonAt(100, 300));
    Observe(state, PhotonAt(101.5L, 0.5));
    Observe(state, PhotonAt(102.5L, -0.5));
    ASSERT_EQ(state.log.size(), 3u);
    ASSERT_TRUE(state.arrival.has_value());

    Observe(state, PhotonAt(100, 300));
    EXPECT_EQ(state.log.size(), 1u);
    EXPECT_FALSE(state.arrival.has_value());
    EXPECT_FALSE(state.lastMoment.has_value());
    EXPECT_EQ(CurrentCaption(state), "");
}

// ---- Hubble's law in the chain's motion ---------------------------------

TEST(HubblesLaw, EveryGalaxyMovesAtHTimesItsDistanceAndHFalls) {
    // Speeds measured from where the galaxies are one frame later.
    const std::vector<long> frames = {1, 5'000, 20'000};
    std::vector<double> before;
    long double rateBefore = 0;
    long double previousRate = 1;
    int compared = 0;
    ObserveRun(Choice::GalaxyChain, 1, [&](long frame, const RunSnapshot& now, InstrumentState&) {
        if (!before.empty()) {
            for (int i = 1; i <= kGalaxyCount; ++i) {
                const double speed = double((now.galaxyX[i - 1] - before[i - 1]) / kChainStep);
                const double d = before[i - 1];
                ASSERT_NEAR(speed / d, double(rateBefore), 1e-9 * double(rateBefore)) << "galaxy " << i;
            }
            EXPECT_LT(rateBefore, previousRate);
            previousRate = rateBefore;
            before.clear();
            ++compared;
        }
        if (std::find(frames.begin(), frames.end(), frame) == frames.end()) return;
        before.assign(now.galaxyX.begin(), now.galaxyX.end());
        // The rate the readouts give for the selected galaxy, v / d.
        const Measurement m = Measure(TakeSample(now, kDefaultSelectedGalaxy), now.scene);
        rateBefore = m.recessionSpeed / m.galaxyDistance;
    });
    EXPECT_EQ(compared, int(frames.size()));
}

// ---- Choosing a galaxy ----------------------------------------------------

struct ClickCase {
    std::string name;
    double spacing;  // galaxy i at spacing * i
    int x, y;
    std::optional<int> galaxy;
};

class GalaxyClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(GalaxyClick, SelectsTheNearestGalaxyWithinReachOfItsDisc) {
    const ClickCase& c = GetParam();
    std::vector<double> galaxyX;
    for (int i = 1; i <= kGalaxyCount; ++i) galaxyX.push_back(c.spacing * i);
    EXPECT_EQ(GalaxyAt(galaxyX, c.x, c.y), c.galaxy);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Clicks, GalaxyClick, ::testing::Values(
    //        name                spacing     x    y  galaxy
    ClickCase{"Centre",                10,   50,  50, 5},
    ClickCase{"DiscEdge",              10,   47,  53, 5},
    ClickCase{"Between",               10,   54,  50, 5},
    ClickCase{"HalfWayPicksLower",     10,   55,  50, 5},
    ClickCase{"AboveTheRow",           10,   50,  44, std::nullopt},
    ClickCase{"BelowTheRow",           10,   50,  56, std::nullopt},
    ClickCase{"LeftOfTheFirst",        10,    4,  50, std::nullopt},
    ClickCase{"StretchedNear",         30,  124,  48, 4},
    ClickCase{"StretchedGap",          30,  105,  50, std::nullopt},
    // Galaxy 1 at 12.5 is drawn at column 12: a click at 7 is within reach.
    ClickCase{"HalfPixelRoundsToEven", 12.5,  7,  50, 1}),
    RowName());
// clang-format on

TEST(GalaxySelection, IgnoresNumbersOutsideTheChain) {
    InstrumentState state;
    SelectGalaxy(state, 0);
    SelectGalaxy(state, kGalaxyCount + 1);
    EXPECT_EQ(state.selectedGalaxy, kDefaultSelectedGalaxy);
    SelectGalaxy(state, kGalaxyCount);
    EXPECT_EQ(state.selectedGalaxy, kGalaxyCount);
}

TEST(GalaxyMarker, PointsDownAtTheGalaxyFromAbove) {
    Bitmap strip = MakeStripBackground();
    const Bitmap before = strip;
    DrawGalaxyMarker(strip, 50.4);
    // Rows 39 (widest, 45..55) to 44 (the tip at 50); the disc of radius 3
    // on row 50 begins at row 47.
    for (int row = 39; row <= 44; ++row) {
        const int half = 44 - row;
        for (int x = 40; x <= 60; ++x) {
            const bool inside = x >= 50 - half && x <= 50 + half;
            ASSERT_EQ(Hex(strip.ColorAt(x, row)), Hex(inside ? kRed : before.ColorAt(x, row)))
                << "(" << x << ", " << row << ")";
        }
    }
    for (int row = 45; row < kStripHeight; ++row) {
        for (int x = 0; x < kStripWidth; ++x)
            ASSERT_EQ(strip.At(x, row), before.At(x, row)) << x << ", " << row;
    }
}

}  // namespace
}  // namespace orbivast::testing
