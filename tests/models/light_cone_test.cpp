// The light-cone diagram: where a point of the photon's path lands on the
// 180 x 361 plot, and where each location's trace starts, enters and
// leaves the plot during a whole run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "models/light_cone.h"
#include "tests/models/fake_window.h"
#include "tests/models/photon_run_log.h"
#include "tests/scene/picture_check.h"

namespace orbivast::testing {
namespace {

using ::orbivast::testing::PrintTo;

// Superluminal: (round(1.2 x) - 260, 440 - round(0.8 t));
// static: (round(0.42 x) + 18, 510 - round(1.4 t));
// subluminal: (round(0.42 x) + 70, 510 - round(1.4 t)).
struct PointCase {
    std::string name;
    Choice location;
    double photonX;
    Extended time;
    long px, py;
};

class LightConePointOf : public ::testing::TestWithParam<PointCase> {};

TEST_P(LightConePointOf, ScalesDistanceAcrossAndTimeUpwards) {
    const PointCase& c = GetParam();
    ModelState state;
    FakeWindow window(state);
    window.ChoosePhotonAt(c.location);
    EXPECT_EQ(LightConePoint(window, c.photonX, c.time), (PlotPoint{c.px, c.py}))
        << "photon at " << c.photonX << ", t = " << double(c.time);

    PlotLightConePoint(window, c.photonX, c.time);
    EXPECT_EQ(window.lastPlotX, c.px);
    EXPECT_EQ(window.lastPlotY, c.py);
}

INSTANTIATE_TEST_SUITE_P(Points, LightConePointOf, ::testing::Values(
    //        name                   location                 photonX  time     px    py
    PointCase{"SuperStart",          Choice::Superluminal,     300.02, 100.0,   100,  360},
    PointCase{"SuperTurn",           Choice::Superluminal,     355.6,  237.0,   167,  250},
    PointCase{"SuperObserver",       Choice::Superluminal,       0,    800.0,  -260, -200},
    PointCase{"SuperRoundsDown",     Choice::Superluminal,     217.0,  550.6,     0,    0},
    PointCase{"SubStart",            Choice::Subluminal,        70,    100.0,    99,  370},
    PointCase{"SubObserver",         Choice::Subluminal,         0,    187.6,    70,  247},
    PointCase{"SubNegative",         Choice::Subluminal,      -167.0,  328.0,     0,   51},
    PointCase{"StaticStart",         Choice::StaticUniverse,   200,    100.0,   102,  370},
    PointCase{"StaticObserver",      Choice::StaticUniverse,     0,    300.0,    18,   90},
    PointCase{"StaticBottomRow",     Choice::StaticUniverse,   192.86, 107.2,    99,  360}),
    RowName());

TEST(LightConePlot, DropsPointsOffThePlot) {
    ModelState state;
    FakeWindow window(state);
    window.ChoosePhotonAt(Choice::Subluminal);
    PlotLightConePoint(window, 70, 100);    // py = 370, below the plot
    PlotLightConePoint(window, -200, 300);  // px < 0
    EXPECT_TRUE(SamePicture(window.plot, Bitmap(180, 361, kWhite), "plot_off"));
    PlotLightConePoint(window, 0, 200);  // (70, 230)
    Bitmap expected(180, 361, kWhite);
    expected.At(70, 230) = ToPixel(kBlue);
    EXPECT_TRUE(SamePicture(window.plot, expected, "plot_on"));
}

// Where a whole run's trace is on the plot.
enum class Exit { LeftEdge, TopLeftCorner };

struct TraceCase {
    std::string name;
    Choice location;
    double firstTime;  // first point on the plot
    double firstTimeSlack;
    int firstX, firstY;
    double lastTime;  // last point on the plot
    double lastTimeSlack;
    Exit exit;
    int widestColumn;  // largest column on the plot
};

bool OnPlot(const PhotonFrame& f) { return f.plotX >= 0 && f.plotX < 180 && f.plotY >= 0 && f.plotY < 361; }

class LightConeTrace : public ::testing::TestWithParam<TraceCase> {};

TEST_P(LightConeTrace, EntersAndLeavesThePlotWhereThePhotonsPathDoes) {
    const TraceCase& c = GetParam();
    const PhotonRunLog& run = FullPhotonRun(c.location);

    const auto first = std::find_if(run.frames.begin(), run.frames.end(), OnPlot);
    ASSERT_NE(first, run.frames.end()) << "no point on the plot";
    const auto last = std::find_if(run.frames.rbegin(), run.frames.rend(), OnPlot);
    EXPECT_NEAR(double(first->time), c.firstTime, c.firstTimeSlack);
    EXPECT_NEAR(first->plotX, c.firstX, 1) << "entered at t = " << double(first->time);
    EXPECT_EQ(first->plotY, c.firstY) << "entered at t = " << double(first->time);

    EXPECT_NEAR(double(last->time), c.lastTime, c.lastTimeSlack)
        << "last point (" << last->plotX << ", " << last->plotY << ")";
    const PhotonFrame& after = *(last.base());  // the first point off the plot again
    switch (c.exit) {
        case Exit::LeftEdge:
            EXPECT_EQ(last->plotX, 0) << "t = " << double(last->time);
            EXPECT_LT(after.plotX, 0) << "t = " << double(after.time);
            EXPECT_GT(after.plotY, 0) << "t = " << double(after.time);
            break;
        case Exit::TopLeftCorner:
            EXPECT_LE(last->plotX, 5) << "t = " << double(last->time);
            EXPECT_LE(last->plotY, 1) << "t = " << double(last->time);
            break;
    }

    int widest = -1;
    for (auto f = first; f != last.base(); ++f) widest = std::max(widest, f->plotX);
    EXPECT_NEAR(widest, c.widestColumn, 1);

    // The plot keeps exactly the points that fell on it.
    Bitmap expected(180, 361, kWhite);
    for (const PhotonFrame& f : run.frames) {
        if (OnPlot(f)) expected.At(f.plotX, f.plotY) = ToPixel(kBlue);
    }
    EXPECT_TRUE(SamePicture(run.plot, expected, "trace_" + c.name));
}

TEST_P(LightConeTrace, PlotsEachFrameAtThePhotonsNewPositionAndTheFramesTime) {
    // The point of a frame is plotted after the photon has moved in it, at
    // the time the frame is drawn at; plotting before the move would put
    // many points one pixel off.
    struct Scale {
        const char* across;
        long observerColumn;
        const char* up;
        long baseRow;
    };
    const Scale scale = GetParam().location == Choice::Superluminal     ? Scale{"1.2", -260, "0.8", 440}
                        : GetParam().location == Choice::StaticUniverse ? Scale{"0.42", 18, "1.4", 510}
                                                                        : Scale{"0.42", 70, "1.4", 510};
    const Extended across = ExtendedFromDecimal(scale.across);
    const Extended up = ExtendedFromDecimal(scale.up);
    const PhotonRunLog& run = FullPhotonRun(GetParam().location);
    for (std::size_t i = 0; i < run.frames.size(); ++i) {
        const PhotonFrame& f = run.frames[i];
        const long px = RoundTiesToEven(across * f.photonX) + scale.observerColumn;
        const long py = scale.baseRow - RoundTiesToEven(up * f.time);
        ASSERT_EQ(f.plotX, px) << "frame " << i + 1 << ", photon at " << f.photonX;
        ASSERT_EQ(f.plotY, py) << "frame " << i + 1 << ", t = " << double(f.time);
    }
}

INSTANTIATE_TEST_SUITE_P(Locations, LightConeTrace, ::testing::Values(
    //        name              location                 first  slack  firstX firstY  last  slack  exit                  widest
    TraceCase{"Superluminal",   Choice::Superluminal,    100,   0.01,  100,   360,    550,  3,     Exit::TopLeftCorner,   167},
    TraceCase{"Subluminal",     Choice::Subluminal,      107,   0.5,    98,   360,    328,  1.5,   Exit::LeftEdge,         98},
    TraceCase{"StaticUniverse", Choice::StaticUniverse,  107,   0.5,    99,   360,    344,  1.5,   Exit::LeftEdge,         99}),
    RowName());

// ---- the light cone of every set-up ---------------------------------------

// A placed galaxy or another universe gets a scale that holds the photon's
// whole path; the three built-in locations keep theirs (above).
struct SetUpCase {
    std::string name;
    UniverseKind universe;
    Choice location;
    double startX;
    bool arrives;  // else followed until it is twice as far
};
void PrintTo(const SetUpCase& c, std::ostream* out) { *out << c.name; }

class LightConeOfEverySetUp : public ::testing::TestWithParam<SetUpCase> {};

// The trace grows on the plot from the emission at its bottom to the
// arrival on the time axis, or up to where the photon is twice as far.
TEST_P(LightConeOfEverySetUp, GrowsInsideThePlotAllTheWay) {
    const SetUpCase& c = GetParam();
    ModelState state;
    FakeWindow window(state);
    window.speed = 200;
    state.ChosenUniverse = UniverseOfKind(c.universe);
    state.ChosenStartX = c.startX;
    PreparePhotonRun(state, window, c.location);
    std::vector<std::pair<int, int>> onPlot;
    window.onPump = [&](long) {
        if (window.lastPlotX >= 0 && window.lastPlotX < window.plot.Width() &&
            window.lastPlotY >= 0 && window.lastPlotY < window.plot.Height())
            onPlot.emplace_back(window.lastPlotX, window.lastPlotY);
        // The run ends where its path does.
        if (state.PhotonX <= 0 || (!c.arrives && state.PhotonX >= 2 * c.startX)) state.StopFlag = true;
    };
    RunPhoton(state, window);

    // The scale is the models' to say, for the labels that write it out.
    ASSERT_TRUE(state.FittedLightCone) << "no fitted scale";
    EXPECT_EQ(state.FittedLightCone->endsAtObserver, c.arrives) << "the corner the path ends in";
    ASSERT_GT(onPlot.size(), 100u) << "the trace stays off the plot";
    const auto [lowest, highest] = std::minmax_element(onPlot.begin(), onPlot.end(),
                                                       [](const auto& a, const auto& b) { return a.second > b.second; });
    EXPECT_GE(lowest->second, 300) << "the emission near the plot's bottom";
    EXPECT_LE(highest->second, 200) << "the trace climbs the plot";
    if (c.arrives) {
        EXPECT_LE(onPlot.back().first, 2) << "the arrival on the observer's axis, at the left";
    } else {
        EXPECT_GE(onPlot.back().first, onPlot.front().first) << "twice as far: further right than the start";
    }
}

INSTANTIATE_TEST_SUITE_P(SetUps, LightConeOfEverySetUp, ::testing::Values(
    //       name                        universe                           location                 startX  arrives
    SetUpCase{"original_at_150",          UniverseKind::Matter,              Choice::Superluminal,    150,    true},
    SetUpCase{"original_at_161",          UniverseKind::Matter,              Choice::Superluminal,    161,    true},
    SetUpCase{"original_at_400",          UniverseKind::Matter,              Choice::Superluminal,    400,    true},
    SetUpCase{"static_at_400",            UniverseKind::Matter,              Choice::StaticUniverse,  400,    true},
    SetUpCase{"dark_energy_at_70",        UniverseKind::MatterAndDarkEnergy, Choice::Subluminal,       70,    true},
    SetUpCase{"dark_energy_at_150",       UniverseKind::MatterAndDarkEnergy, Choice::Superluminal,    150,    true},
    SetUpCase{"dark_energy_at_161",       UniverseKind::MatterAndDarkEnergy, Choice::Superluminal,    161,    true},
    SetUpCase{"dark_energy_at_300_never", UniverseKind::MatterAndDarkEnergy, Choice::Superluminal,    300,    false},
    SetUpCase{"dark_energy_at_400_never", UniverseKind::MatterAndDarkEnergy, Choice::Superluminal,    400,    false},
    SetUpCase{"de_sitter_at_140",         UniverseKind::DarkEnergy,          Choice::Subluminal,      140,    true},
    SetUpCase{"radiation_at_300",         UniverseKind::Radiation,           Choice::Superluminal,    300,    true}),
    RowName());

}  // namespace
}  // namespace orbivast::testing
