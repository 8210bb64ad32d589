// The universes besides the original: where each starts, its horizons and
// photon arrivals in closed form, and whole stepped runs against them.
//
// A stepped run differs from the closed forms by its step: each frame moves
// the photon by H(t) x dt - c dt with H taken at the frame's start, a
// forward Euler step of dt = 0.02, whose error grows with dt and the
// photon's travel time. The original's superluminal photon arrives at
// 800.08 against the closed form's 800.05 in the same way.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "models/extended_math.h"
#include "models/galaxy_chain.h"
#include "models/galaxy_photon.h"
#include "models/universe.h"
#include "tests/models/fake_window.h"

namespace orbivast::testing {
namespace {

const Universe kLambdaCdm = UniverseOfKind(UniverseKind::MatterAndDarkEnergy);
const Universe kDeSitter = UniverseOfKind(UniverseKind::DarkEnergy);
const Universe kRadiation = UniverseOfKind(UniverseKind::Radiation);
const Universe kMatter = UniverseOfKind(UniverseKind::Matter);

long double PhotonSceneStart(const Universe& universe) {
    return static_cast<long double>(ExpansionOf(universe, Extended(100)).startTime);
}

// ---- the arithmetic the runs build on --------------------------------------

TEST(ExtendedMath, AgreesWithTheLibraryToTheRunTypesPrecision) {
    struct Case { const char* name; long double x; };
    const Case cases[] = {{"small", 1e-6L}, {"one", 1}, {"between", 0.8276472678623L}, {"large", 33.7L}, {"tiny_log", 3e-4L}};
    for (const Case& c : cases) {
        const Extended x = static_cast<double>(c.x);
        const long double exact = static_cast<long double>(double(c.x));
        EXPECT_NEAR(static_cast<long double>(ExpOf(x)) / std::exp(exact), 1, 1e-17L) << c.name;
        EXPECT_NEAR(static_cast<long double>(LogOf(x)), std::log(exact), 1e-17L * std::fabs(std::log(exact)) + 1e-18L) << c.name;
        EXPECT_NEAR(static_cast<long double>(SqrtOf(x)) / std::sqrt(exact), 1, 1e-18L) << c.name;
        EXPECT_NEAR(static_cast<long double>(ExpOf(-x)) * std::exp(exact), 1, 1e-17L) << c.name;
    }
}

// ---- where each universe starts ---------------------------------------------

struct StartCase {
    const char* name;
    Universe universe;
    Extended originalStart;
    long double start;     // on the universe's clock
    long double tolerance;
};

class UniverseStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(UniverseStart, HasTheOriginalsHubbleRateAtTheOriginalsStart) {
    const StartCase& c = GetParam();
    const Expansion e = ExpansionOf(c.universe, c.originalStart);
    const long double start = static_cast<long double>(e.startTime);
    EXPECT_NEAR(start, c.start, c.tolerance);
    const long double originalRate = 0.6667L / static_cast<long double>(c.originalStart);
    EXPECT_NEAR(static_cast<long double>(HubbleRate(e, e.startTime)) / originalRate, 1, 1e-15L);
    EXPECT_NEAR(RateAt(e, start) / originalRate, 1, 1e-15L);
    EXPECT_EQ(ScaleFactorAt(e, start), 1);
}

INSTANTIATE_TEST_SUITE_P(Scenes, UniverseStart, ::testing::Values(
    //        name                   universe     original start                      start      tolerance
    StartCase{"matter_photon",       kMatter,     Extended(100),                      100,       0},
    StartCase{"lcdm_photon",         kLambdaCdm,  Extended(100),                      142.64L,   0.005L},
    StartCase{"radiation_photon",    kRadiation,  Extended(100),                      75.00L,    0.005L},
    StartCase{"desitter_photon",     kDeSitter,   Extended(100),                      100,       0},
    StartCase{"lcdm_chain",          kLambdaCdm,  1 / ExtendedFromDecimal("0.006"),   237.73L,   0.005L},
    StartCase{"desitter_chain",      kDeSitter,   1 / ExtendedFromDecimal("0.006"),   166.67L,   0.005L}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UniverseStart, TheOriginalKeepsItsOwnRateBitForBit) {
    const Extended start = 1 / ExtendedFromDecimal("0.006");
    const Expansion e = ExpansionOf(kMatter, start);
    EXPECT_EQ(e.startTime, start);
    for (const Extended& t : {start, Extended(100), ExtendedFromDecimal("1234.56")})
        EXPECT_EQ(HubbleRate(e, t), ExtendedFromDecimal("0.6667") / t);
}

TEST(DarkEnergyFraction, NoneIsTheOriginalAllIsDeSitter) {
    EXPECT_EQ(UniverseWithDarkEnergy(0), kMatter);
    EXPECT_EQ(UniverseWithDarkEnergy(1000), kDeSitter);
    EXPECT_EQ(UniverseWithDarkEnergy(1200), kDeSitter);
    EXPECT_EQ(UniverseWithDarkEnergy(685), kLambdaCdm);
    EXPECT_EQ(UniverseWithDarkEnergy(10).kind, UniverseKind::MatterAndDarkEnergy);
    // More dark energy, later start: the rate then falls more slowly.
    long double previous = 0;
    for (int permille = 10; permille <= 990; permille += 10) {
        const long double start = PhotonSceneStart(UniverseWithDarkEnergy(permille));
        EXPECT_GT(start, previous) << permille;
        previous = start;
    }
}

// ---- horizons -----------------------------------------------------------------

TEST(Horizons, OfTheLambdaCdmUniverseAtThePhotonsStart) {
    const Expansion e = ExpansionOf(kLambdaCdm, Extended(100));
    const long double start = static_cast<long double>(e.startTime);
    ASSERT_TRUE(EventHorizonAt(e, start));
    ASSERT_TRUE(ParticleHorizonAt(e, start));
    EXPECT_NEAR(*EventHorizonAt(e, start), 172.44L, 0.005L);
    EXPECT_NEAR(*ParticleHorizonAt(e, start), 486.0L, 0.05L);
    EXPECT_NEAR(HubbleRadiusAt(e, start), 149.99L, 0.005L);
    // The event horizon grows towards the Hubble radius of dark energy alone, c / H∞.
    const long double late = HubbleRadiusAt(e, 1e5L);
    EXPECT_NEAR(*EventHorizonAt(e, 1e5L) / late, 1, 1e-6L);
    EXPECT_NEAR(late, 150 / std::sqrt(0.685L), 0.01L);
}

struct HorizonCase {
    const char* name;
    Universe universe;
    std::optional<long double> eventHorizon;     // at the photon's start
    std::optional<long double> particleHorizon;
};

class StartHorizons : public ::testing::TestWithParam<HorizonCase> {};

TEST_P(StartHorizons, AreThoseOfTheClosedForm) {
    const HorizonCase& c = GetParam();
    const Expansion e = ExpansionOf(c.universe, Extended(100));
    const long double start = static_cast<long double>(e.startTime);
    const auto event = EventHorizonAt(e, start);
    const auto particle = ParticleHorizonAt(e, start);
    ASSERT_EQ(event.has_value(), c.eventHorizon.has_value());
    ASSERT_EQ(particle.has_value(), c.particleHorizon.has_value());
    if (event) {
        EXPECT_NEAR(*event, *c.eventHorizon, 0.01L);
    }
    if (particle) {
        EXPECT_NEAR(*particle, *c.particleHorizon, 0.01L);
    }
}

INSTANTIATE_TEST_SUITE_P(Universes, StartHorizons, ::testing::Values(
    //          name          universe     event horizon  particle horizon
    // a ∝ t^k sees c t / (1 - k); matter and radiation have no event horizon.
    HorizonCase{"matter",     kMatter,     std::nullopt,  300.03L},
    HorizonCase{"radiation",  kRadiation,  std::nullopt,  149.99L},
    // de Sitter's event horizon is its Hubble radius; it had no big bang.
    HorizonCase{"desitter",   kDeSitter,   149.99L,       std::nullopt},
    HorizonCase{"lcdm",       kLambdaCdm,  172.44L,       486.0L}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- conformal time ----------------------------------------------------------

// ∫ dt / a from the start, by the trapezoid rule on the closed-form a(t).
long double ConformalTimeByTrapezoids(const Expansion& e, long double time) {
    constexpr int kSteps = 20000;
    const long double start = static_cast<long double>(e.startTime);
    const long double h = (time - start) / kSteps;
    long double sum = (1 / ScaleFactorAt(e, start) + 1 / ScaleFactorAt(e, time)) / 2;
    for (int i = 1; i < kSteps; ++i) sum += 1 / ScaleFactorAt(e, start + i * h);
    return sum * h;
}

struct ConformalCase {
    const char* name;
    Universe universe;
};

class ConformalTime : public ::testing::TestWithParam<ConformalCase> {};

TEST_P(ConformalTime, IsTheIntegralOfOneOverTheScaleFactor) {
    const Expansion e = ExpansionOf(GetParam().universe, Extended(100));
    const long double start = static_cast<long double>(e.startTime);
    EXPECT_EQ(ConformalTimeSinceStart(e, start), 0);
    for (const long double after : {10.0L, 300.0L, 1800.0L}) {
        EXPECT_NEAR(ConformalTimeSinceStart(e, start + after), ConformalTimeByTrapezoids(e, start + after), 1e-4L)
            << "t = start + " << after;
    }
}

INSTANTIATE_TEST_SUITE_P(Universes, ConformalTime, ::testing::Values(
    //            name          universe
    ConformalCase{"matter",     kMatter},
    ConformalCase{"radiation",  kRadiation},
    ConformalCase{"desitter",   kDeSitter},
    ConformalCase{"lcdm",       kLambdaCdm}),
    [](const auto& info) { return std::string(info.param.name); });

// Light sent from inside the event horizon has crossed its comoving
// distance when it arrives: that is what makes its line 45 degrees in
// conformal time.
TEST(ConformalTime, OfAnArrivalIsTheComovingDistanceCrossed) {
    const Expansion e = ExpansionOf(kLambdaCdm, Extended(100));
    const long double start = static_cast<long double>(e.startTime);
    for (const long double from : {70.0L, 160.0L}) {
        EXPECT_NEAR(ConformalTimeSinceStart(e, *ArrivalTimeOf(e, from, start)), from, 1e-6L) << from;
    }
}

// ---- the event horizon's line on the strip -----------------------------------

struct EventHorizonLineCase {
    const char* name;
    Universe universe;
};

const EventHorizonLineCase kEventHorizonLines[] = {
    //                   name             universe
    EventHorizonLineCase{"lcdm",          kLambdaCdm},
    EventHorizonLineCase{"little_dark",   UniverseWithDarkEnergy(300)},
    EventHorizonLineCase{"mostly_dark",   UniverseWithDarkEnergy(950)},
    EventHorizonLineCase{"desitter",      kDeSitter},
};

class EventHorizonLineIn : public ::testing::TestWithParam<EventHorizonLineCase> {};

// The run type's integral is the closed form's, to far below a pixel.
TEST_P(EventHorizonLineIn, RunTypeDistanceIsTheClosedForms) {
    const Expansion e = ExpansionOf(GetParam().universe, Extended(100));
    for (const int after : {0, 1, 10, 100, 500, 1800}) {
        const Extended time = e.startTime + after;
        const auto inRun = EventHorizonInRun(e, time);
        const auto closedForm = EventHorizonAt(e, static_cast<long double>(time));
        ASSERT_TRUE(inRun && closedForm) << "t = start + " << after;
        EXPECT_NEAR(static_cast<long double>(*inRun), *closedForm, 1e-9L) << "t = start + " << after;
    }
}

// The bound holds: the horizon never grows faster than it says, from the
// time it is taken on, and never shrinks.
TEST_P(EventHorizonLineIn, GrowsNoFasterThanItsBound) {
    const Expansion e = ExpansionOf(GetParam().universe, Extended(100));
    for (Extended from = e.startTime; from < kEndTime; from += 37) {
        const long double t = static_cast<long double>(from);
        const long double bound = static_cast<long double>(EventHorizonGrowthBound(e, from));
        for (const long double later : {t + 0.5L, t + 40, t + 400}) {
            const long double growth = *EventHorizonAt(e, later) - *EventHorizonAt(e, t);
            EXPECT_GE(growth, -1e-9L) << "from t = " << t << " to " << later;
            EXPECT_LE(growth, bound * (later - t) + 1e-9L) << "from t = " << t << " to " << later;
        }
    }
}

// Evaluated seldom, the line still falls on the column of the distance
// evaluated at every frame, frame by frame (a fast run's first 3000 frames,
// where it moves most), and a whole run evaluates it at most a few hundred times
// among its 44,000 to 46,000 frames.
TEST_P(EventHorizonLineIn, IsOnTheColumnOfEachFramesDistanceAndEvaluatedSeldom) {
    const Expansion e = ExpansionOf(GetParam().universe, Extended(100));
    const Extended step = 200 * kPhotonStepScale / kSpeedScale;
    EventHorizonLine line(e);
    long frames = 0;
    for (Extended time = e.startTime; !(time > kEndTime); time += step, ++frames) {
        const double x = line.At(time);
        if (frames >= 3000) continue;
        const double everyFrame = double(*EventHorizonInRun(e, time));
        ASSERT_EQ(PixelColumn(x), PixelColumn(everyFrame)) << "frame " << frames << ", x " << x << ", every frame " << everyFrame;
    }
    EXPECT_GT(frames, 44'000);
    EXPECT_LT(line.Evaluations(), 250) << "of " << frames << " frames";
}

INSTANTIATE_TEST_SUITE_P(Universes, EventHorizonLineIn, ::testing::ValuesIn(kEventHorizonLines),
    [](const auto& info) { return std::string(info.param.name); });

// Without an event horizon there is no line, and nothing is evaluated twice.
TEST(EventHorizonLineOf, MatterAndRadiationIsNone) {
    for (const Universe& universe : {kMatter, kRadiation}) {
        const Expansion e = ExpansionOf(universe, Extended(100));
        EventHorizonLine line(e);
        EXPECT_EQ(line.At(e.startTime), 0);
        EXPECT_EQ(line.At(e.startTime + 500), 0);
        EXPECT_EQ(line.Evaluations(), 1);
    }
}

// With little dark energy the horizon grows far right of the strip; it
// only grows, so once there it is never evaluated again.
TEST(EventHorizonLineOf, FarRightOfTheStripIsEvaluatedOnce) {
    const Expansion e = ExpansionOf(UniverseWithDarkEnergy(5), Extended(100));
    EventHorizonLine line(e);
    EXPECT_GT(line.At(e.startTime + 1000), kStripWidth + kEventHorizonLineWidth + 1);
    line.At(e.startTime + 1001);
    line.At(e.startTime + 1500);
    EXPECT_EQ(line.Evaluations(), 1);
}

// A run draws the line in its colour where the horizon is at that frame.
TEST(EventHorizonLineOf, LcdmRunDrawsItAtTheHorizon) {
    ModelState state;
    FakeWindow window(state);
    window.ChoosePhotonAt(Choice::Superluminal);
    state.ChosenUniverse = kLambdaCdm;
    ShowPhotonStart(state, window);
    EXPECT_EQ(PixelColumn(state.EventHorizonX), 172);
    window.onPump = [&](long turn) { if (turn >= 2'000) state.StopFlag = true; };
    state.StopFlag = false;
    RunPhoton(state, window);
    const Expansion e = PhotonExpansion(state);
    const long double frameTime = static_cast<long double>(state.ModelTime - kPhotonStepScale);
    const int column = PixelColumn(double(*EventHorizonAt(e, frameTime)));
    EXPECT_EQ(PixelColumn(state.EventHorizonX), column);
    EXPECT_GT(column, 172);
    EXPECT_EQ(window.screen.ColorAt(column, kPhotonRow + 30), kEventHorizonColour)
        << "column " << column << ", Hubble radius " << state.HubbleX;
}

// ---- photons: closed form and stepped runs ----------------------------------

struct ArrivalCase {
    const char* name;
    Universe universe;
    double from;                            // pixels
    std::optional<long double> arrival;     // model time; none: never
    long double redshift;                   // 1 + z on arrival
    long double tolerance;                  // of the closed form against the figures
    long double steppedTimeTolerance;       // of a stepped run against the closed form
};

const ArrivalCase kArrivals[] = {
    // Measured at speed 100 (dt = 0.02): the frame whose step brings the
    // photon to the observer lies 0.021, 0.041, 0.061 (lcdm 70, 150, 160),
    // 0.006, 0.046 (radiation 70, 300) and 0.010 (de Sitter 70) after the
    // figures below; the stepped tolerances leave a little room above those.
    //            name              universe     from  arrival        1 + z     tol      stepped
    ArrivalCase{"lcdm_70",         kLambdaCdm,   70,  234.68L,       1.7508L,  0.005L,  0.03L},
    ArrivalCase{"lcdm_150",        kLambdaCdm,  150,  509.24L,       8.075L,   0.005L,  0.05L},
    ArrivalCase{"lcdm_160",        kLambdaCdm,  160,  616.14L,       14.567L,  0.005L,  0.07L},
    ArrivalCase{"lcdm_300",        kLambdaCdm,  300,  std::nullopt,  0,        0,       0},
    ArrivalCase{"radiation_70",    kRadiation,   70,  161.33L,       1.4667L,  0.005L,  0.02L},
    ArrivalCase{"radiation_300",   kRadiation,  300,  675.01L,       3.0001L,  0.005L,  0.05L},
    ArrivalCase{"desitter_70",     kDeSitter,    70,  194.29L,       1.875L,   0.005L,  0.02L},
    ArrivalCase{"desitter_160",    kDeSitter,   160,  std::nullopt,  0,        0,       0},
};

class PhotonArrival : public ::testing::TestWithParam<ArrivalCase> {};

TEST_P(PhotonArrival, InClosedForm) {
    const ArrivalCase& c = GetParam();
    const Expansion e = ExpansionOf(c.universe, Extended(100));
    const long double start = static_cast<long double>(e.startTime);
    const auto arrival = ArrivalTimeOf(e, c.from, start);
    ASSERT_EQ(arrival.has_value(), c.arrival.has_value());
    if (!arrival) {
        EXPECT_FALSE(ArrivalStretchOf(e, c.from, start));
        EXPECT_GE(c.from, *EventHorizonAt(e, start));
        return;
    }
    EXPECT_NEAR(*arrival, *c.arrival, c.tolerance);
    EXPECT_NEAR(*ArrivalStretchOf(e, c.from, start), c.redshift, c.tolerance * c.redshift / 10);
    EXPECT_NEAR(PhotonDistanceAt(e, c.from, start, *arrival), 0, 1e-6L);
    EXPECT_NEAR(PhotonDistanceAt(e, c.from, start, start), c.from, 1e-9L);
}

// What the photon run shows: when the photon first reaches the observer
// (the model time of that frame) and the grid's stretch then.
struct SteppedRun {
    std::optional<long double> arrival;
    double stretchAtArrival = 0;
    double photonAtEnd = 0;
    double largestPhotonDistance = 0;
    long frames = 0;
};

// The photon's scene in `universe` with the galaxy `from` pixels away,
// ready for RunPhoton.
void ReadyPhotonRun(ModelState& state, FakeWindow& window, const Universe& universe, double from) {
    window.ChoosePhotonAt(Choice::Superluminal);
    window.keepScreen = false;
    state.ChosenUniverse = universe;
    state.ChosenStartX = from;
    ShowPhotonStart(state, window);
    state.StopFlag = false;
}

SteppedRun StepPhoton(const Universe& universe, double from) {
    ModelState state(OnePixelStrip());
    FakeWindow window(state);
    ReadyPhotonRun(state, window, universe, from);
    SteppedRun run;
    window.onPump = [&](long) {
        run.largestPhotonDistance = std::max(run.largestPhotonDistance, state.PhotonX);
        if (!run.arrival && state.PhotonX <= 0) {
            run.arrival = static_cast<long double>(state.ModelTime);
            run.stretchAtArrival = state.GridX[1] / kGridSpacing;
        }
    };
    RunPhoton(state, window);
    run.photonAtEnd = state.PhotonX;
    run.frames = window.frames;
    return run;
}

TEST_P(PhotonArrival, InASteppedRunWithinItsStep) {
    const ArrivalCase& c = GetParam();
    const SteppedRun run = StepPhoton(c.universe, c.from);
    ASSERT_EQ(run.arrival.has_value(), c.arrival.has_value()) << "photon ended at " << run.photonAtEnd;
    if (!run.arrival) {
        // It recedes for ever: far beyond where it started when the run ends.
        EXPECT_GT(run.photonAtEnd, 100 * c.from);
        EXPECT_EQ(run.photonAtEnd, run.largestPhotonDistance);
        return;
    }
    // The stepped photon arrives late, never early: each step takes the rate
    // at its start, which is the step's largest in these universes.
    EXPECT_GE(*run.arrival, *c.arrival - c.tolerance);
    EXPECT_LE(*run.arrival, *c.arrival + c.steppedTimeTolerance);
    EXPECT_NEAR(run.stretchAtArrival / c.redshift, 1, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Universes, PhotonArrival, ::testing::ValuesIn(kArrivals),
                         [](const auto& info) { return std::string(info.param.name); });

// A galaxy just inside the event horizon still gets its light through, one
// just beyond it never does: the horizon is where the closed form and the
// stepped run both draw the line.
TEST(EventHorizon, SeparatesLightThatArrivesFromLightThatNeverDoes) {
    const Expansion e = ExpansionOf(kLambdaCdm, Extended(100));
    const long double start = static_cast<long double>(e.startTime);
    const long double horizon = *EventHorizonAt(e, start);
    EXPECT_TRUE(ArrivalTimeOf(e, horizon - 1, start));
    EXPECT_FALSE(ArrivalTimeOf(e, horizon + 0.01L, start));
    EXPECT_FALSE(StepPhoton(kLambdaCdm, 175).arrival);
}

// ---- a photon's distance on its way -----------------------------------------
// Between its start and its arrival, not only there, the photon is where its
// comoving distance still to go, stretched by the expansion since the start,
// puts it:
//     D(t) = a(t) (D0 - c ∫ dt / a),   a = 1 at the start,
// which solves dD/dt = H D - c; in de Sitter e^(h Δt) (D0 - c (1 - e^(-h Δt)) / h).

struct JourneyCase {
    const char* name;
    Universe universe;
    double from;             // pixels
    long double span;        // model time followed where the photon never arrives
    double steppedTolerance; // pixels, of a stepped run against the closed form
};

void PrintTo(const JourneyCase& c, std::ostream* out) { *out << c.name; }

class PhotonOnItsWay : public ::testing::TestWithParam<JourneyCase> {};

// The journey's times to look at: from just after the start to just before
// the arrival, or over `span` where there is none.
std::vector<long double> TimesOnTheWay(const Expansion& e, const JourneyCase& c) {
    const long double start = static_cast<long double>(e.startTime);
    const std::optional<long double> arrival = ArrivalTimeOf(e, c.from, start);
    const long double length = arrival ? *arrival - start : c.span;
    std::vector<long double> times;
    for (const long double part : {0.05L, 0.25L, 0.5L, 0.75L, 0.95L}) times.push_back(start + part * length);
    return times;
}

TEST_P(PhotonOnItsWay, IsTheComovingDistanceLeftStretchedByTheExpansion) {
    const JourneyCase& c = GetParam();
    const Expansion e = ExpansionOf(c.universe, Extended(100));
    const long double start = static_cast<long double>(e.startTime);
    for (const long double t : TimesOnTheWay(e, c)) {
        const long double distance = PhotonDistanceAt(e, c.from, start, t);
        const long double comovingLeft = c.from - ConformalTimeSinceStart(e, t);
        EXPECT_NEAR(distance, ScaleFactorAt(e, t) * comovingLeft, 1e-9L * c.from) << "t = " << double(t);
        constexpr long double kDt = 1e-3L;
        const long double slope =
            (PhotonDistanceAt(e, c.from, start, t + kDt) - PhotonDistanceAt(e, c.from, start, t - kDt)) / (2 * kDt);
        EXPECT_NEAR(slope, RateAt(e, t) * distance - 1, 1e-6L) << "dD/dt at t = " << double(t);
    }
}

// The model's own photon, stepped frame by frame, runs along the closed form.
TEST_P(PhotonOnItsWay, ASteppedRunFollowsItFrameByFrame) {
    const JourneyCase& c = GetParam();
    const Expansion e = ExpansionOf(c.universe, Extended(100));
    const long double start = static_cast<long double>(e.startTime);
    const std::vector<long double> times = TimesOnTheWay(e, c);

    ModelState state(OnePixelStrip());
    FakeWindow window(state);
    ReadyPhotonRun(state, window, c.universe, c.from);
    std::size_t next = 0;
    window.onPump = [&](long) {
        const long double now = static_cast<long double>(state.ModelTime);
        if (next == times.size() || now < times[next]) return;
        EXPECT_NEAR(state.PhotonX, double(PhotonDistanceAt(e, c.from, start, now)), c.steppedTolerance)
            << "t = " << double(now);
        ++next;
        if (next == times.size()) state.StopFlag = true;
    };
    RunPhoton(state, window);
    EXPECT_EQ(next, times.size()) << "the run ended before t = " << double(times[next]);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Universes, PhotonOnItsWay, ::testing::Values(
    // Measured largest differences of the stepped run (Euler steps of 0.02):
    // 0.006, 0.023, 0.009, 0.025, 0.039 and 0.045 pixels.
    //          name                  universe     from  span (never arrives)  stepped tolerance
    JourneyCase{"desitter_70",        kDeSitter,    70,  0,                    0.01},
    JourneyCase{"desitter_140",       kDeSitter,   140,  0,                    0.03},
    JourneyCase{"desitter_160",       kDeSitter,   160,  300,                  0.015},
    JourneyCase{"lcdm_150",           kLambdaCdm,  150,  0,                    0.04},
    JourneyCase{"radiation_300",      kRadiation,  300,  0,                    0.05},
    JourneyCase{"matter_300",         kMatter,     300,  0,                    0.06}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- exact figures of the new universes' runs ------------------------------
// As the original's: every build must reach them bit for bit, whichever
// extended type it runs on.

struct UniverseFigures {
    const char* name;
    Universe universe;
    double from;
    long frames;
    double photonAtEnd;
    double lastGridLine;
    double eventHorizonAtEnd;  // the line's place: the last distance evaluated, in the run type
};

class UniverseExactFigures : public ::testing::TestWithParam<UniverseFigures> {};

TEST_P(UniverseExactFigures, AreReachedBitForBit) {
    const UniverseFigures& c = GetParam();
    ModelState state(OnePixelStrip());
    FakeWindow window(state);
    ReadyPhotonRun(state, window, c.universe, c.from);
    RunPhoton(state, window);
    EXPECT_EQ(window.frames, c.frames);
    EXPECT_EQ(state.PhotonX, c.photonAtEnd) << std::hexfloat << state.PhotonX;
    EXPECT_EQ(state.GridX[33], c.lastGridLine) << std::hexfloat << state.GridX[33];
    EXPECT_EQ(state.EventHorizonX, c.eventHorizonAtEnd) << std::hexfloat << state.EventHorizonX;
}

INSTANTIATE_TEST_SUITE_P(Universes, UniverseExactFigures, ::testing::Values(
    //              name          universe     from  frames  photonAtEnd             lastGridLine            eventHorizonAtEnd
    UniverseFigures{"lcdm",       kLambdaCdm,  160,  92'868, -0x1.6e32387958ac2p+18, 0x1.c79720d058e9p+24,  0x1.6a74269c4c646p+7},
    UniverseFigures{"radiation",  kRadiation,  300,  96'251, -0x1.a308e770a7dc7p+10, 0x1.3f8a68fb44577p+12, 0},
    UniverseFigures{"desitter",   kDeSitter,    70,  95'000, -0x1.82d8ab6922a47p+24, 0x1.2b3b36f8735bfp+28, 0x1.2bfc2902579fep+7}),
    [](const auto& info) { return std::string(info.param.name); });

// The chain expands in the chosen universe from its own start.
TEST(ChainInAUniverse, StartsOnItsClockAndStretchesAsItsScaleFactor) {
    ModelState state(OnePixelStrip());
    FakeWindow window(state);
    window.keepScreen = false;
    state.ChosenUniverse = kLambdaCdm;
    ShowChainStart(state, window);
    const Expansion e = ChainExpansion(state);
    EXPECT_EQ(state.ModelTime, e.startTime);
    state.StopFlag = false;
    RunChain(state, window);
    const long double end = static_cast<long double>(state.ModelTime);
    EXPECT_NEAR(state.GalaxyX[1] / 10 / ScaleFactorAt(e, end), 1, 2e-3);
}

}  // namespace
}  // namespace orbivast::testing
