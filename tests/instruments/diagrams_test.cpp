// The space-time and Hubble diagrams of real runs. Where a value should be
// drawn is read from the diagram's own tick labels, so these tests check
// that the curves, the ticks and the numbers beside them agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "instruments/diagrams.h"
#include "models/expansion_closed_form.h"
#include "tests/instruments/observed_run.h"
#include "tests/scene/picture_check.h"

namespace orbivast::testing {
namespace {

using ::orbivast::testing::PrintTo;

struct Tick {
    double value;
    int pixel;
};

// The value-to-pixel map the tick labels state: numbers centred under the
// x axis, numbers right-aligned left of the y axis.
struct LabelledScale {
    std::vector<Tick> across, up;

    explicit LabelledScale(const Diagram& diagram) {
        for (const DiagramLabel& label : diagram.labels) {
            if (label.text.find_first_not_of("0123456789") != std::string::npos) continue;
            if (label.horizontal == Align::Centre) across.push_back({std::stod(label.text), label.x});
            if (label.horizontal == Align::End) up.push_back({std::stod(label.text), label.y});
        }
    }
    static int Pixel(const std::vector<Tick>& ticks, double v) {
        const Tick& a = ticks.front();
        const Tick& b = ticks.back();
        return int(std::lrint(a.pixel + (v - a.value) * (b.pixel - a.pixel) / (b.value - a.value)));
    }
    int Column(double v) const { return Pixel(across, v); }
    int Row(double v) const { return Pixel(up, v); }
};

// Whether `colour` is within one pixel of (x, y).
bool NearPixel(const Bitmap& picture, int x, int y, Color colour) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (picture.Contains(x + dx, y + dy) && picture.ColorAt(x + dx, y + dy) == colour) return true;
        }
    }
    return false;
}

const DiagramLabel* FindLabel(const Diagram& diagram, std::string_view text) {
    for (const DiagramLabel& label : diagram.labels) {
        if (label.text == text) return &label;
    }
    return nullptr;
}

Diagram SpaceTimeOf(const InstrumentState& observed, SpaceTimeView view) {
    InstrumentState state = observed;
    state.spaceTimeView = view;
    Diagram diagram;
    DrawSpaceTimeDiagram(state, diagram);
    return diagram;
}

// ---- Axes and labels ------------------------------------------------------

struct AxesCase {
    std::string name;
    Choice scene;
    SpaceTimeView view;
    std::string acrossTitle;
    std::string upTitle;
    std::vector<std::string> legend;
};

class SpaceTimeAxes : public ::testing::TestWithParam<AxesCase> {};

TEST_P(SpaceTimeAxes, AreTitledInGermanWithEveryNumberAtItsTick) {
    const AxesCase& c = GetParam();
    const Diagram diagram = SpaceTimeOf(SharedRun(c.scene).state, c.view);
    EXPECT_NE(FindLabel(diagram, c.acrossTitle), nullptr) << c.acrossTitle;
    EXPECT_NE(FindLabel(diagram, c.upTitle), nullptr) << c.upTitle;
    for (const std::string& entry : c.legend) EXPECT_NE(FindLabel(diagram, entry), nullptr) << entry;
    EXPECT_EQ(FindLabel(diagram, "Hubble-Radius c/H") != nullptr, c.scene != Choice::StaticUniverse);

    const LabelledScale scale(diagram);
    ASSERT_GE(scale.across.size(), 3u);
    ASSERT_GE(scale.up.size(), 3u);
    // Each number stands by a tick mark just outside its axis.
    for (const Tick& tick : scale.across) {
        EXPECT_EQ(Hex(diagram.picture.ColorAt(tick.pixel, kPlotTop + kPlotHeight + 3)), Hex(kAxisColour))
            << "tick " << tick.value;
    }
    for (const Tick& tick : scale.up) {
        EXPECT_EQ(Hex(diagram.picture.ColorAt(kPlotLeft - 3, tick.pixel)), Hex(kAxisColour))
            << "tick " << tick.value;
    }
    EXPECT_EQ(scale.across.front().value, 0) << "distance counts from the observer";
    EXPECT_EQ(scale.up.front().value, double(kPhotonRunStart)) << "time counts from the photon's start";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Locations, SpaceTimeAxes, ::testing::Values(
    //       name                     scene                   view                               across title                                          up title                                                legend
    AxesCase{"SuperluminalProper",    Choice::Superluminal,   SpaceTimeView::ProperDistance,     "Eigenentfernung (Pixel)",                            "Zeit t (Zeiteinheiten)",                               {"Beobachter", "Galaxie", "Photon"}},
    AxesCase{"SuperluminalComoving",  Choice::Superluminal,   SpaceTimeView::ComovingDistance,   "mitbewegte Entfernung (Pixel, beim Start gemessen)", "Zeit t (Zeiteinheiten)",                               {"Beobachter", "Galaxie", "Photon"}},
    AxesCase{"SuperluminalConformal", Choice::Superluminal,   SpaceTimeView::ConformalTime,      "mitbewegte Entfernung (Pixel, beim Start gemessen)", "konforme Zeit η (Zeiteinheiten, beim Start gemessen)", {"Beobachter", "Galaxie", "Photon"}},
    AxesCase{"Subluminal",            Choice::Subluminal,     SpaceTimeView::ProperDistance,     "Eigenentfernung (Pixel)",                            "Zeit t (Zeiteinheiten)",                               {"Beobachter", "Galaxie", "Photon"}},
    AxesCase{"SubluminalConformal",   Choice::Subluminal,     SpaceTimeView::ConformalTime,      "mitbewegte Entfernung (Pixel, beim Start gemessen)", "konforme Zeit η (Zeiteinheiten, beim Start gemessen)", {"Beobachter", "Galaxie", "Photon"}},
    AxesCase{"Static",                Choice::StaticUniverse, SpaceTimeView::ProperDistance,     "Eigenentfernung (Pixel)",                            "Zeit t (Zeiteinheiten)",                               {"Beobachter", "Galaxie", "Photon"}}),
    RowName());
// clang-format on

// ---- The curves -----------------------------------------------------------

TEST(SpaceTimeDiagram, DrawsTheHubbleRadiusInRedAtCOverH) {
    const Diagram diagram = SpaceTimeOf(SharedRun(Choice::Superluminal).state, SpaceTimeView::ProperDistance);
    const LabelledScale scale(diagram);
    // Times where the photon and the galaxy are far from the Hubble radius.
    for (long double t : {150.0L, 300.0L, 500.0L}) {
        const int x = scale.Column(double(HubbleRadius(t)));
        const int y = scale.Row(double(t));
        EXPECT_TRUE(NearPixel(diagram.picture, x, y, kRed))
            << "t = " << double(t) << " at (" << x << ", " << y << ")";
    }
}

TEST(SpaceTimeDiagram, MarksTheTurnWhereTheClosedFormPutsIt) {
    const Diagram diagram = SpaceTimeOf(SharedRun(Choice::Superluminal).state, SpaceTimeView::ProperDistance);
    const LabelledScale scale(diagram);
    const long double turn = PhotonTurnTime(300, kPhotonRunStart);
    const int x = scale.Column(double(HubbleRadius(turn)));
    const int y = scale.Row(double(turn));
    // The diamond's corners, 4 pixels from its centre.
    EXPECT_TRUE(NearPixel(diagram.picture, x, y - 4, kBlack))
        << "top corner near (" << x << ", " << y - 4 << ")";
    EXPECT_TRUE(NearPixel(diagram.picture, x - 4, y, kBlack))
        << "left corner near (" << x - 4 << ", " << y << ")";
}

// Where the Hubble radius overtakes the galaxy (at 300 pixels, a little
// after the arrival) a square marks the galaxy's line in the comoving view,
// where the galaxy stands still, and the legend names it; a run whose
// galaxy starts inside the Hubble radius has no such mark.
struct GalaxyMarkCase {
    const char* name;
    Choice scene;
    bool marked;
};

class GalaxyMark : public ::testing::TestWithParam<GalaxyMarkCase> {};

TEST_P(GalaxyMark, StandsOnTheGalaxysLineWhereTheClosedFormPutsTheCrossing) {
    const GalaxyMarkCase& c = GetParam();
    const InstrumentState& state = SharedRun(c.scene).state;
    const Diagram diagram = SpaceTimeOf(state, SpaceTimeView::ComovingDistance);
    const bool named = std::any_of(diagram.labels.begin(), diagram.labels.end(),
                                   [](const DiagramLabel& label) { return label.text == "Galaxie: d = c/H"; });
    EXPECT_EQ(named, c.marked);
    if (!c.marked) return;
    const LabelledScale scale(diagram);
    const int x = scale.Column(state.photonStartX);
    const int y = scale.Row(double(GalaxyOvertakenTime(state.photonStartX, kPhotonRunStart)));
    // The square's corners, 4 pixels from its centre each way.
    for (const auto& [dx, dy] : {std::pair{-4, -4}, std::pair{4, -4}, std::pair{-4, 4}, std::pair{4, 4}}) {
        EXPECT_TRUE(NearPixel(diagram.picture, x + dx, y + dy, kBlack)) << "corner near (" << x + dx << ", " << y + dy << ")";
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Runs, GalaxyMark, ::testing::Values(
    GalaxyMarkCase{"beyond_overtaken", Choice::Superluminal, true},
    GalaxyMarkCase{"inside",           Choice::Subluminal,   false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Room a label's text may take, generously: 8 pixels a character (the widest
// of the front ends' 11-pixel fonts stays below that), 8 above and below its row.
bool OnlyWhiteUnder(const Diagram& diagram, const DiagramLabel& label) {
    const int width = 8 * int(label.text.size());
    for (int y = label.y - 8; y <= label.y + 8; ++y) {
        for (int x = label.x; x < label.x + width; ++x) {
            if (diagram.picture.Contains(x, y) && diagram.picture.ColorAt(x, y) != kWhite) return false;
        }
    }
    return true;
}

// On a low screen the diagram is drawn lower: the plot loses rows, its
// margins for the numbers and titles stay, and the curves still stand
// where the diagram's own tick numbers put them.
TEST(SpaceTimeDiagram, DrawnLowerKeepsItsMarginsAndItsCurvesOnTheirTicks) {
    for (const int height : {kSmallestDiagramHeight, 261}) {
        Diagram diagram;
        diagram.picture = Bitmap(kDiagramWidth, height);
        DrawSpaceTimeDiagram(SharedRun(Choice::Superluminal).state, diagram);
        ASSERT_EQ(diagram.picture.Height(), height) << "drawn again at its own height";
        const LabelledScale scale(diagram);
        ASSERT_GE(scale.up.size(), 3u) << height;
        // The time axis spans the plot's rows, first to last, below the unchanged top margin.
        EXPECT_EQ(scale.up.front().pixel, kPlotTop + PlotHeightOf(height)) << height;
        EXPECT_EQ(scale.up.back().pixel, kPlotTop) << height;
        EXPECT_EQ(Hex(diagram.picture.ColorAt(kPlotLeft + 10, kPlotTop + PlotHeightOf(height) + 1)), Hex(kAxisColour))
            << height << ": the distance axis below the plot";
        for (const DiagramLabel& label : diagram.labels) {
            EXPECT_TRUE(label.y >= 0 && label.y < height) << height << ": \"" << label.text << "\" at row " << label.y;
        }
        for (long double t : {150.0L, 300.0L, 500.0L}) {
            const int x = scale.Column(double(HubbleRadius(t)));
            const int y = scale.Row(double(t));
            EXPECT_TRUE(NearPixel(diagram.picture, x, y, kRed))
                << height << ": t = " << double(t) << " at (" << x << ", " << y << ")";
        }
    }
}

TEST(SpaceTimeDiagram, NamesTheTurnWhereNoCurveRunsUnderIt) {
    for (SpaceTimeView view : {SpaceTimeView::ProperDistance, SpaceTimeView::ComovingDistance, SpaceTimeView::ConformalTime}) {
        const Diagram diagram = SpaceTimeOf(SharedRun(Choice::Superluminal).state, view);
        const DiagramLabel* label = FindLabel(diagram, "Umkehr: D = c/H");
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(OnlyWhiteUnder(diagram, *label)) << "view " << int(view);
    }
}

TEST(SpaceTimeDiagram, DrawsThePhotonInTheLightConesColour) {
    const Diagram diagram = SpaceTimeOf(SharedRun(Choice::StaticUniverse).state, SpaceTimeView::ProperDistance);
    const LabelledScale scale(diagram);
    // Half way along the light's line, clear of the galaxy and the observer.
    EXPECT_TRUE(NearPixel(diagram.picture, scale.Column(100), scale.Row(200), kLightConeTraceColour));
}

// Pixels of `colour` in the plot area.
int PixelsOf(const Diagram& diagram, Color colour) {
    int count = 0;
    for (int y = kPlotTop; y <= kPlotTop + kPlotHeight; ++y) {
        for (int x = kPlotLeft; x <= kPlotLeft + kPlotWidth; ++x) count += diagram.picture.ColorAt(x, y) == colour;
    }
    return count;
}

TEST(SpaceTimeDiagram, BeamerWidensEveryCurve) {
    InstrumentState state = SharedRun(Choice::Superluminal).state;
    const Diagram normal = SpaceTimeOf(state, SpaceTimeView::ProperDistance);
    state.beamer = true;
    const Diagram beamer = SpaceTimeOf(state, SpaceTimeView::ProperDistance);
    struct Curve {
        const char* name;
        Color colour;
        double widening;  // at least; the observer's line runs along the plot's edge, which cuts its pen short
    };
    for (const Curve& curve : {Curve{"observer", kBlack, 1.8}, Curve{"galaxy", kGalaxyWorldlineColour, 2},
                               Curve{"photon", kPhotonColour, 2}, Curve{"Hubble radius", kRed, 2}}) {
        EXPECT_GE(PixelsOf(beamer, curve.colour), curve.widening * PixelsOf(normal, curve.colour)) << curve.name;
    }
    EXPECT_EQ(normal.labels, beamer.labels);
}

// WCAG's contrast ratio of `colour` against white.
double ContrastOnWhite(Color colour) {
    const auto linear = [](unsigned channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * linear(colour & 0xFF) + 0.7152 * linear((colour >> 8) & 0xFF) +
                             0.0722 * linear((colour >> 16) & 0xFF);
    return 1.05 / (luminance + 0.05);
}

TEST(Diagrams, EveryWordCanBeReadOnTheWhite) {
    InstrumentState photon = SharedRun(Choice::Superluminal).state;
    EarlierRun earlier;
    earlier.log = photon.log;
    earlier.startX = photon.photonStartX;
    earlier.endTime = 800;
    photon.previousRuns.push_back(earlier);
    Diagram spaceTime;
    DrawSpaceTimeDiagram(photon, spaceTime);
    Diagram hubble;
    ObserveRun(Choice::GalaxyChain, 1, [&](long frame, const RunSnapshot& now, InstrumentState& state) {
        if (frame == 1000) DrawHubbleDiagram(state, now, hubble);
    });
    ASSERT_FALSE(hubble.labels.empty());
    for (const Diagram* diagram : {&spaceTime, &hubble}) {
        for (const DiagramLabel& label : diagram->labels) {
            EXPECT_GE(ContrastOnWhite(label.colour), 4.5) << label.text;
        }
    }
}

TEST(SpaceTimeDiagram, ComovingGalaxyStandsStill) {
    const InstrumentState& state = SharedRun(Choice::Superluminal).state;
    const Diagram diagram = SpaceTimeOf(state, SpaceTimeView::ComovingDistance);
    const LabelledScale scale(diagram);
    const int column = scale.Column(300);
    // Where the Hubble radius overtakes the galaxy, a mark lies on its line.
    ASSERT_EQ(state.galaxyMoments.size(), 1u);
    constexpr int kMarkReach = 4;
    const int markRow = scale.Row(double(state.galaxyMoments[0].at.time));
    // From the row after the start, where the photon has left its galaxy.
    for (int y = scale.Row(double(kPhotonRunStart)) - 1; y >= scale.Row(1000); --y) {
        if (std::abs(y - markRow) <= kMarkReach) continue;
        ASSERT_EQ(Hex(diagram.picture.ColorAt(column, y)), Hex(kGalaxyWorldlineColour)) << "row " << y;
    }
    for (int y = kPlotTop; y <= kPlotTop + kPlotHeight; ++y) {
        for (int x = kPlotLeft; x <= kPlotLeft + kPlotWidth; ++x) {
            if (x == column) continue;
            ASSERT_NE(Hex(diagram.picture.ColorAt(x, y)), Hex(kGalaxyWorldlineColour)) << "(" << x << ", " << y << ")";
        }
    }
}

// In the original universe too: against conformal time the superluminal
// photon's light runs straight to the observer at 45 degrees, arriving
// when the conformal clock has run its 300 pixels of comoving distance.
TEST(SpaceTimeDiagram, ConformalViewShowsLightAt45Degrees) {
    const Diagram diagram = SpaceTimeOf(SharedRun(Choice::Superluminal).state, SpaceTimeView::ConformalTime);
    const LabelledScale scale(diagram);
    EXPECT_EQ(scale.Column(300) - scale.Row(double(kPhotonRunStart)), scale.Column(0) - scale.Row(400))
        << "one pixel across for each pixel up";
    for (double travelled : {0.0, 50.0, 150.0, 250.0, 299.0}) {
        const int x = scale.Column(300 - travelled);
        const int y = scale.Row(double(kPhotonRunStart) + travelled);
        EXPECT_TRUE(NearPixel(diagram.picture, x, y, kPhotonColour))
            << "after " << travelled << " pixels, at (" << x << ", " << y << ")";
    }
}

TEST(SpaceTimeDiagram, StaticUniverseShowsAStraightLightLineAt45Degrees) {
    const Diagram diagram = SpaceTimeOf(SharedRun(Choice::StaticUniverse).state, SpaceTimeView::ProperDistance);
    const LabelledScale scale(diagram);
    // From (200, 100) to (0, 300): one pixel across for each pixel up.
    const int diagonal = scale.Column(200) - scale.Row(double(kPhotonRunStart));
    EXPECT_EQ(scale.Column(0) - scale.Row(300), diagonal);
    int lightPixels = 0;
    for (int y = kPlotTop; y <= kPlotTop + kPlotHeight; ++y) {
        for (int x = kPlotLeft; x <= kPlotLeft + kPlotWidth; ++x) {
            const Color colour = diagram.picture.ColorAt(x, y);
            ASSERT_NE(Hex(colour), Hex(kRed))
                << "no Hubble radius without expansion, (" << x << ", " << y << ")";
            if (colour != kPhotonColour) continue;
            ++lightPixels;
            ASSERT_EQ(x - y, diagonal) << "(" << x << ", " << y << ")";
        }
    }
    EXPECT_EQ(lightPixels, scale.Row(double(kPhotonRunStart)) - scale.Row(300) + 1);
}

TEST(SpaceTimeDiagram, DrawsLiveOnlyWhatTheRunHasReached) {
    constexpr long kFrame = 10'000;  // t = 300
    Diagram diagram;
    ObserveRun(Choice::Superluminal, 1, [&](long frame, const RunSnapshot&, InstrumentState& state) {
        if (frame == kFrame) DrawSpaceTimeDiagram(state, diagram);
    });
    const LabelledScale scale(diagram);
    const int nowRow = scale.Row(300);
    for (int y = kPlotTop; y <= kPlotTop + kPlotHeight; ++y) {
        for (int x = kPlotLeft; x <= kPlotLeft + kPlotWidth; ++x) {
            if (y >= nowRow - 1) continue;
            ASSERT_EQ(Hex(diagram.picture.ColorAt(x, y)), Hex(kWhite))
                << "(" << x << ", " << y << ") lies after t = 300";
        }
    }
    EXPECT_EQ(Hex(diagram.picture.ColorAt(kPlotLeft, nowRow)), Hex(kBlack))
        << "the observer's worldline reaches now";
    EXPECT_TRUE(NearPixel(diagram.picture, scale.Column(double(HubbleRadius(300))), nowRow, kRed));
}

TEST(SpaceTimeDiagram, StaysBlankWithoutAPhotonRun) {
    Diagram diagram;
    diagram.labels.push_back({"alt"});
    DrawSpaceTimeDiagram(SharedRun(Choice::GalaxyChain).state, diagram);
    EXPECT_TRUE(diagram.labels.empty());
    EXPECT_TRUE(SamePicture(diagram.picture, Bitmap(kDiagramWidth, kDiagramHeight), "space_time_chain"));
}

// ---- Hubble diagram ---------------------------------------------------------

struct HubbleCase {
    std::string name;
    long frame;  // of the chain run
};

class HubbleDiagram : public ::testing::TestWithParam<HubbleCase> {};

TEST_P(HubbleDiagram, PutsEveryGalaxyOnTheStripOnTheLineOfSlopeH) {
    Diagram diagram;
    RunSnapshot seen;
    std::vector<double> galaxies;
    ObserveRun(Choice::GalaxyChain, 1, [&](long frame, const RunSnapshot& now, InstrumentState& state) {
        if (frame != GetParam().frame) return;
        DrawHubbleDiagram(state, now, diagram);
        galaxies.assign(now.galaxyX.begin(), now.galaxyX.end());
        seen = now;
    });
    ASSERT_FALSE(galaxies.empty());
    EXPECT_NE(FindLabel(diagram, "Entfernung d (Pixel)"), nullptr);
    EXPECT_NE(FindLabel(diagram, "Fluchtgeschwindigkeit v (Pixel/Zeiteinheit)"), nullptr);

    const LabelledScale scale(diagram);
    const double rate = double(HubbleRate(seen.time));
    int farthestColumn = 0;
    for (int i = 1; i <= kGalaxyCount; ++i) {
        const double d = galaxies[std::size_t(i - 1)];
        if (PixelColumn(d) >= kStripWidth) continue;
        const int x = scale.Column(d);
        const int y = scale.Row(rate * d);
        const Color colour = i == kDefaultSelectedGalaxy ? kRed : kBlue;
        EXPECT_TRUE(NearPixel(diagram.picture, x, y, colour))
            << "galaxy " << i << " at (" << x << ", " << y << ")";
        farthestColumn = x;
    }
    for (int y = kPlotTop; y <= kPlotTop + kPlotHeight; ++y) {
        for (int x = farthestColumn + 2; x <= kPlotLeft + kPlotWidth; ++x) {
            ASSERT_NE(Hex(diagram.picture.ColorAt(x, y)), Hex(kBlue))
                << "a galaxy off the strip at (" << x << ", " << y << ")";
        }
    }
    // The line v = H d ends at the plot's right edge.
    const double right = scale.across.back().value;
    EXPECT_TRUE(NearPixel(diagram.picture, scale.Column(right), scale.Row(rate * right), kAxisColour));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Times, HubbleDiagram, ::testing::Values(
    //         name       frame
    HubbleCase{"Start",       1},
    HubbleCase{"Later",    8000},
    HubbleCase{"End",     22916}),
    RowName());
// clang-format on

// Before a model's first scene its clock stands at 0, where H = k/t has
// no bound; positions may be anything a long run leaves.
struct UnboundCase {
    std::string name;
    long double time;
    double galaxyX;
};

class HubbleDiagramUnbound : public ::testing::TestWithParam<UnboundCase> {};

TEST_P(HubbleDiagramUnbound, DrawsALineUpTheSpeedAxisAndStaysInThePicture) {
    const UnboundCase& c = GetParam();
    std::vector<double> galaxies(kGalaxyCount, c.galaxyX);
    RunSnapshot now;
    now.time = c.time;
    now.galaxyX = galaxies;
    Diagram diagram;
    DrawHubbleDiagram(InstrumentState{}, now, diagram);
    // The law's line leaves the origin all but straight up.
    const int originX = kPlotLeft;
    const int originY = kPlotTop + kPlotHeight;
    constexpr int kSteepLineReach = 4;  // columns the line may lean over the plot's height
    EXPECT_EQ(Hex(diagram.picture.ColorAt(originX, originY)), Hex(kAxisColour));
    bool reachesTheTop = false;
    for (int x = originX; x <= originX + kSteepLineReach; ++x) {
        reachesTheTop = reachesTheTop || diagram.picture.ColorAt(x, kPlotTop) == kAxisColour;
    }
    EXPECT_TRUE(reachesTheTop);
    EXPECT_EQ(Hex(diagram.picture.ColorAt(kPlotLeft + kPlotWidth, originY - 1)), Hex(kWhite));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Clocks, HubbleDiagramUnbound, ::testing::Values(
    //           name                 time                galaxyX
    UnboundCase{"ClockAtZero",        0,                  32},
    UnboundCase{"TinyTime",           1e-300L,            32},
    UnboundCase{"GalaxiesAtInfinity", 0,                  HUGE_VAL},
    UnboundCase{"GalaxiesNaN",        0,                  std::nan("")}),
    RowName());
// clang-format on

}  // namespace
}  // namespace orbivast::testing
