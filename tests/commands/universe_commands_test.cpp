// The universe as the shared commands set it: the box and the slider, a
// galaxy placed by a click or a lesson, a photon that never arrives, the
// diagram's earlier runs and its view in conformal time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "commands/form_commands.h"
#include "instruments/measurement_csv.h"
#include "commands/front_end.h"
#include "models/galaxy_photon.h"
#include "tests/commands/commands_window.h"

namespace orbivast::testing {
namespace {

// ---- the box and the slider ---------------------------------------------

struct BoxCase {
    const char* name;
    int entry;
    UniverseKind kind;
    int sliderPermille;
    Choice model;
};

const BoxCase kBoxCases[] = {
    // name                  entry  kind                                 slider  model
    {"lcdm_photon",          1,     UniverseKind::MatterAndDarkEnergy,   685,    Choice::GalaxyPhoton},
    {"desitter_chain",       2,     UniverseKind::DarkEnergy,            1000,   Choice::GalaxyChain},
    {"radiation_photon",     3,     UniverseKind::Radiation,             0,      Choice::GalaxyPhoton},
    {"matter_chain",         0,     UniverseKind::Matter,                0,      Choice::GalaxyChain},
};

class UniverseBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(UniverseBox, ChoosesTheUniverseMovesTheSliderAndStartsTheSceneAgain) {
    const BoxCase& c = GetParam();
    Window w;
    if (c.model == Choice::GalaxyPhoton) w.ChoosePhotonAt(Choice::Subluminal);
    if (c.entry == 0) w.commands.UniverseBoxChange(2);  // from elsewhere back to the original
    const long presents = w.view.presents;
    w.commands.UniverseBoxChange(c.entry);

    EXPECT_EQ(w.commands.ChosenUniverse().kind, c.kind);
    EXPECT_EQ(w.view.universe.kind, c.kind);
    EXPECT_EQ(w.view.universe.darkEnergyPermille, c.sliderPermille);
    EXPECT_GT(w.view.presents, presents) << "the scene is drawn again";
    const Extended originalStart = c.model == Choice::GalaxyChain ? 1 / ExtendedFromDecimal("0.006") : Extended(100);
    EXPECT_EQ(w.commands.State().ModelTime, ExpansionOf(w.commands.ChosenUniverse(), originalStart).startTime);
}

INSTANTIATE_TEST_SUITE_P(Entries, UniverseBox, ::testing::ValuesIn(kBoxCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UniverseBox, IgnoresEntriesItDoesNotHave) {
    Window w;
    w.commands.UniverseBoxChange(4);
    w.commands.UniverseBoxChange(-1);
    EXPECT_EQ(w.commands.ChosenUniverse(), Universe{});
}

struct SliderCase {
    const char* name;
    int from;  // the universe box's entry first
    int permille;
    UniverseKind kind;
    int shownPermille;
};

const SliderCase kSliderCases[] = {
    // name                   from  permille  kind                                 shown
    {"half",                  0,    500,      UniverseKind::MatterAndDarkEnergy,   500},
    {"between_steps",         0,    503,      UniverseKind::MatterAndDarkEnergy,   500},
    {"none_is_the_original",  1,    0,        UniverseKind::Matter,                0},
    {"nearly_none",           1,    4,        UniverseKind::Matter,                0},
    {"all_is_de_sitter",      0,    1000,     UniverseKind::DarkEnergy,            1000},
    {"planck_stays",          1,    685,      UniverseKind::MatterAndDarkEnergy,   685},
    {"planck_from_elsewhere", 0,    685,      UniverseKind::MatterAndDarkEnergy,   690},
};

class DarkEnergySlider : public ::testing::TestWithParam<SliderCase> {};

TEST_P(DarkEnergySlider, SetsAFlatUniverseOnItsSteps) {
    const SliderCase& c = GetParam();
    Window w;
    w.commands.UniverseBoxChange(c.from);
    w.commands.DarkEnergySliderChange(c.permille);
    EXPECT_EQ(w.commands.ChosenUniverse().kind, c.kind);
    EXPECT_EQ(w.commands.ChosenUniverse().darkEnergyPermille, c.shownPermille);
    EXPECT_EQ(w.view.universe, w.commands.ChosenUniverse());
}

INSTANTIATE_TEST_SUITE_P(Positions, DarkEnergySlider, ::testing::ValuesIn(kSliderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DarkEnergyText, ShowsPlancksThirdDecimalOnly) {
    EXPECT_EQ(DarkEnergyText(685, ','), "ΩΛ = 0,685");
    EXPECT_EQ(DarkEnergyText(500, '.'), "ΩΛ = 0.50");
    EXPECT_EQ(DarkEnergyText(1000, ','), "ΩΛ = 1,00");
}

// ---- placing the galaxy --------------------------------------------------

TEST(PlacedGalaxy, AClickOnTheStripPlacesItUntilALocationIsChosen) {
    Window w;
    w.ChoosePhotonAt(Choice::Superluminal);
    w.commands.StripClick(160, 10);
    EXPECT_EQ(w.commands.State().StartX, 160);
    EXPECT_EQ(w.commands.State().PhotonX, 160);
    EXPECT_EQ(w.view.lastFrame->ColorAt(160, 10), kBlue) << "the start marker stands at the placed galaxy";
    w.commands.StripClick(0, 10);
    w.commands.StripClick(kStripWidth, 10);
    EXPECT_EQ(w.commands.State().StartX, 160) << "outside 1..999";
    // The location buttons keep their places.
    w.commands.Click("RadioButton3");
    EXPECT_EQ(w.commands.State().StartX, kSubluminalStartX);
}

TEST(PlacedGalaxy, StaysWhereItIsDuringARun) {
    Window w;
    w.ChoosePhotonAt(Choice::Subluminal);
    long turns = 0;
    bool placed = true;
    w.view.onPump = [&] {
        if (++turns != 10) return;
        placed = w.commands.PlaceGalaxy(500);
        w.commands.StripClick(600, 10);
        w.commands.RequestEnd();
    };
    w.Click("Button1");
    EXPECT_FALSE(placed);
    EXPECT_EQ(w.commands.State().StartX, kSubluminalStartX);
}

// The location's name says where the placed galaxy starts: "v < c" inside
// the Hubble radius, "v > c" beyond it. Every universe starts with the same
// Hubble radius, 150 pixels.
struct PlacedLocationCase {
    const char* name;
    Choice before;
    UniverseKind universe;
    int x;
    bool byLesson;  // distance= instead of a click
    Choice after;
};

const PlacedLocationCase kPlacedLocations[] = {
    // name                       before                  universe                          x     lesson  after
    {"inside_was_beyond",         Choice::Superluminal,   UniverseKind::Matter,              70,  false,  Choice::Subluminal},
    {"beyond_was_inside",         Choice::Subluminal,     UniverseKind::Matter,             200,  false,  Choice::Superluminal},
    {"just_inside",               Choice::Superluminal,   UniverseKind::Matter,             149,  false,  Choice::Subluminal},
    {"on_the_radius_stays_v_lt",  Choice::Subluminal,     UniverseKind::Matter,             150,  false,  Choice::Subluminal},
    {"on_the_radius_stays_v_gt",  Choice::Superluminal,   UniverseKind::Matter,             150,  false,  Choice::Superluminal},
    {"de_sitter_inside",          Choice::Superluminal,   UniverseKind::DarkEnergy,         140,  false,  Choice::Subluminal},
    {"lesson_distance_70",        Choice::Superluminal,   UniverseKind::Matter,              70,  true,   Choice::Subluminal},
    {"lesson_beyond_dark_energy", Choice::Subluminal,     UniverseKind::MatterAndDarkEnergy, 400,  true,   Choice::Superluminal},
    {"static_stays_static",       Choice::StaticUniverse, UniverseKind::Matter,              70,  false,  Choice::StaticUniverse},
};

class PlacedLocation : public ::testing::TestWithParam<PlacedLocationCase> {};

TEST_P(PlacedLocation, IsChosenByWhereTheGalaxyStarts) {
    const PlacedLocationCase& c = GetParam();
    Window w;
    w.ChoosePhotonAt(c.before);
    const int entry = UniverseBoxEntry(c.universe);
    w.commands.UniverseBoxChange(entry);
    if (c.byLesson) {
        // The lesson's universes are listed as the box lists them.
        w.commands.ApplyLessonUniverse({.model = LessonModel::GalaxyPhoton, .universe = LessonUniverse(entry),
                                        .distance = c.x});
    } else {
        w.commands.StripClick(c.x, 10);
    }
    EXPECT_EQ(w.view.location, c.after);
    EXPECT_EQ(w.commands.State().StartX, c.x) << "the galaxy keeps its place";
    EXPECT_EQ(w.commands.ChosenUniverse().kind, c.universe);
}

INSTANTIATE_TEST_SUITE_P(Commands, PlacedLocation, ::testing::ValuesIn(kPlacedLocations),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LessonUniverse, IsSetAsByTheControlsAfterTheModel) {
    struct Case {
        const char* name;
        LessonSetup setup;
        Universe universe;
        double startX;
    };
    const Case cases[] = {
        {"lcdm_at_160", {.model = LessonModel::GalaxyPhoton, .universe = LessonUniverse::LambdaCdm, .distance = 160},
         UniverseOfKind(UniverseKind::MatterAndDarkEnergy), 160},
        {"slider_after_box", {.model = LessonModel::GalaxyPhoton, .universe = LessonUniverse::Radiation, .darkEnergyHundredths = 30},
         UniverseWithDarkEnergy(300), kSuperluminalStartX},
        {"nothing_given", {.model = LessonModel::GalaxyPhoton}, Universe{}, kSuperluminalStartX},
    };
    for (const Case& c : cases) {
        Window w;
        w.ChoosePhotonAt(Choice::Superluminal);
        w.commands.ApplyLessonUniverse(c.setup);
        EXPECT_EQ(w.commands.ChosenUniverse(), c.universe) << c.name;
        EXPECT_EQ(w.view.universe, c.universe) << c.name;
        EXPECT_EQ(w.commands.State().StartX, c.startX) << c.name;
    }
}

// ---- the horizons on the instruments --------------------------------------

TEST(HorizonReadouts, ShowTheEventHorizonOrNoneAndOnlyBesideTheOriginal) {
    struct Case {
        const char* name;
        int entry;
        std::string eventHorizon;
        std::string particleHorizon;
    };
    const Case cases[] = {
        {"original", 0, "(no readout ReadoutEventHorizon)", "(no readout ReadoutParticleHorizon)"},
        {"lcdm", 1, "172,4", "486,0"},
        {"desitter", 2, "150,0", "unendlich"},
        {"radiation", 3, "keiner", "150,0"},
    };
    for (const Case& c : cases) {
        Window w;
        w.ChoosePhotonAt(Choice::Superluminal);
        w.commands.UniverseBoxChange(c.entry);
        EXPECT_EQ(ReadoutValue(w.view.instruments, "ReadoutEventHorizon"), c.eventHorizon) << c.name;
        EXPECT_EQ(ReadoutValue(w.view.instruments, "ReadoutParticleHorizon"), c.particleHorizon) << c.name;
    }
}

TEST(NeverArrivingPhoton, IsCaptionedAtTheStartAndWhenItsDistanceHasDoubled) {
    // On the test's clock: on the wall clock the instruments are shown at
    // the display's rate of real time, so a slow machine (an emulator)
    // showed them at every frame and took ever longer.
    Window w(FramePacer::Clock::time_point{});
    w.ChoosePhotonAt(Choice::Superluminal);
    w.commands.UniverseBoxChange(1);
    const std::string never(KeyMomentCaption(KeyMoment::PhotonNeverArrives, Choice::Superluminal));
    const std::string doubled(KeyMomentCaption(KeyMoment::PhotonDistanceDoubled, Choice::Superluminal));
    EXPECT_EQ(std::string(w.view.instruments.caption), never) << "before the run";
    w.view.SetSwitch(Switch::AutoPauseBox, true, w.commands);

    std::string captionAtPause;
    double distanceAtPause = 0;
    std::string motionAtPause;
    std::string csvAtPause;
    w.view.onPump = [&] {
        if (!w.commands.State().PauseFlag || !captionAtPause.empty()) return;
        captionAtPause = w.view.instruments.caption;
        distanceAtPause = w.commands.State().PhotonX;
        motionAtPause = ReadoutValue(w.view.instruments, "ReadoutPhotonMotion");
        csvAtPause = MeasurementCsv(w.commands.Instruments(), CsvStyleFor('.'));
        w.commands.RequestEnd();
    };
    w.Click("Button1");
    EXPECT_EQ(captionAtPause, doubled);
    EXPECT_GE(distanceAtPause, 2 * kSuperluminalStartX);
    EXPECT_LT(distanceAtPause, 2 * kSuperluminalStartX + 1);
    EXPECT_EQ(motionAtPause, "wächst");
    // The measurement file has the moment as a row of its own, at twice the start's distance.
    const std::string named = ",Das Photon ist doppelt so weit entfernt wie beim Start\r\n";
    const std::size_t end = csvAtPause.find(named);
    ASSERT_NE(end, std::string::npos) << csvAtPause.substr(csvAtPause.size() - 600);
    const std::string row = csvAtPause.substr(csvAtPause.rfind("\r\n", end) + 2, end - csvAtPause.rfind("\r\n", end) - 2);
    std::vector<std::string> fields;
    for (std::size_t from = 0, at; from <= row.size(); from = at + 1) {
        at = std::min(row.find(',', from), row.size());
        fields.push_back(row.substr(from, at - from));
    }
    ASSERT_GT(fields.size(), 4u) << row;
    EXPECT_NEAR(std::stod(fields[4]), 2 * kSuperluminalStartX, 0.005) << "the photon's distance: " << row;
}

TEST(NeverArrivingPhoton, IsNotCaptionedWhereItArrives) {
    for (int entry : {0, 1}) {
        Window w;
        w.ChoosePhotonAt(Choice::Subluminal);
        w.commands.UniverseBoxChange(entry);
        EXPECT_EQ(std::string(w.view.instruments.caption), "") << "entry " << entry;
    }
}

// ---- earlier runs ---------------------------------------------------------

long GreyPixels(const Diagram& diagram) {
    long grey = 0;
    for (int y = 0; y < diagram.picture.Height(); ++y)
        for (int x = 0; x < diagram.picture.Width(); ++x) grey += diagram.picture.ColorAt(x, y) == kPreviousRunColour;
    return grey;
}

TEST(EarlierRuns, StayInGreyInTheDiagramUntilReset) {
    Window w;
    w.ChoosePhotonAt(Choice::Subluminal);
    w.Click("Button1");  // the original universe
    ASSERT_TRUE(w.view.diagram);
    EXPECT_EQ(GreyPixels(*w.view.diagram), 0);

    w.commands.UniverseBoxChange(1);  // with dark energy: the original's run stays
    EXPECT_EQ(w.commands.Instruments().previousRuns.size(), 1u);
    // Part of a run is enough to show both (and keeps the test quick where
    // long double is a software type, as under qemu).
    constexpr long kFramesOfTheSecondRun = 3000;
    long frames = 0;
    w.view.onPump = [&] {
        if (++frames == kFramesOfTheSecondRun) w.commands.State().StopFlag = true;
    };
    w.Click("Button1");
    w.view.onPump = {};
    EXPECT_EQ(w.commands.Instruments().previousRuns.size(), 1u) << "the initial scene alone is no run";
    ASSERT_TRUE(w.view.diagram);
    EXPECT_GT(GreyPixels(*w.view.diagram), 100);

    w.commands.Click("Button6");
    EXPECT_TRUE(w.commands.Instruments().previousRuns.empty());
    EXPECT_EQ(GreyPixels(*w.view.diagram), 0);
}

struct AfterARunCase {
    const char* name;
    std::vector<const char*> clicks;  // after a whole run
    std::size_t earlierRuns;          // kept in the diagram, in grey
};

const AfterARunCase kAfterARun[] = {
    // name                     clicks                               earlier runs
    {"information_and_back",    {"Button2", "Button7"},              1},
    {"reset",                   {"Button6"},                         0},
    {"information_then_reset",  {"Button2", "Button7", "Button6"},   0},
};

class EarlierRunsAfterARun : public ::testing::TestWithParam<AfterARunCase> {};

// A look at the information page starts the scene again, as "Reset" does,
// but only "Reset" clears the diagram of the runs before.
TEST_P(EarlierRunsAfterARun, StayUntilReset) {
    Window w;
    w.ChoosePhotonAt(Choice::Subluminal);
    w.Click("Button1");
    for (const char* click : GetParam().clicks) w.commands.Click(click);
    EXPECT_EQ(w.commands.Instruments().previousRuns.size(), GetParam().earlierRuns);
    ASSERT_TRUE(w.view.diagram);
    EXPECT_EQ(GreyPixels(*w.view.diagram) > 0, GetParam().earlierRuns > 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, EarlierRunsAfterARun, ::testing::ValuesIn(kAfterARun),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the view in conformal time --------------------------------------------

struct PlotPixel {
    int x;
    int y;
};

bool HasLabel(const Diagram& diagram, std::string_view text) {
    return std::any_of(diagram.labels.begin(), diagram.labels.end(),
                       [&](const DiagramLabel& label) { return label.text == text; });
}

// Where the plot area shows `colour`, in picture pixels.
std::vector<PlotPixel> PlotPixelsOf(const Diagram& diagram, Color colour) {
    std::vector<PlotPixel> pixels;
    for (int y = kPlotTop; y <= kPlotTop + kPlotHeight; ++y)
        for (int x = kPlotLeft; x <= kPlotLeft + kPlotWidth; ++x)
            if (diagram.picture.ColorAt(x, y) == colour) pixels.push_back({x, y});
    return pixels;
}

// The spread of x - y (a line rising to the left at 45 degrees has one
// value) or of x + y (rising to the right) over `pixels`.
struct Spread {
    int low = 0;
    int high = 0;
    double Middle() const { return (low + high) / 2.0; }
};
Spread SpreadOf(const std::vector<PlotPixel>& pixels, int upwards) {
    Spread spread{pixels.front().x + upwards * pixels.front().y, pixels.front().x + upwards * pixels.front().y};
    for (const PlotPixel& p : pixels) {
        spread.low = std::min(spread.low, p.x + upwards * p.y);
        spread.high = std::max(spread.high, p.x + upwards * p.y);
    }
    return spread;
}
constexpr int kRisingLeft = -1;
constexpr int kRisingRight = 1;

// The diagram of a run of the photon from `from` in `entry`'s universe,
// cut off after `frames`, in the view the two boxes choose.
Diagram PhotonDiagram(int entry, int from, long frames, bool comoving, bool conformal) {
    Window w;
    w.view.turnTakes = {};  // the clock stands still: the diagram is drawn where the run stops
    w.ChoosePhotonAt(Choice::Superluminal);
    w.commands.UniverseBoxChange(entry);
    w.commands.StripClick(from, 10);
    w.view.SetSwitch(Switch::ComovingBox, comoving, w.commands);
    w.view.SetSwitch(Switch::ConformalBox, conformal, w.commands);
    long frame = 0;
    w.view.onPump = [&] {
        if (++frame == frames) w.commands.State().StopFlag = true;
    };
    w.Click("Button1");
    EXPECT_TRUE(w.view.diagram);
    return w.view.diagram ? *w.view.diagram : Diagram{};
}

// With dark energy, light from 160 pixels arrives at t = 616 (23,700
// frames). In conformal time its line and the event horizon's run at 45
// degrees, 12.44 pixels of comoving distance apart all the way.
TEST(ConformalView, LightAndTheEventHorizonRunAt45Degrees) {
    constexpr long kPastArrival = 24'500;
    const Diagram diagram = PhotonDiagram(1, 160, kPastArrival, false, true);
    ASSERT_TRUE(HasLabel(diagram, "konforme Zeit η (Zeiteinheiten, beim Start gemessen)"));
    ASSERT_TRUE(HasLabel(diagram, "mitbewegte Entfernung (Pixel, beim Start gemessen)"));

    const std::vector<PlotPixel> light = PlotPixelsOf(diagram, kPhotonColour);
    ASSERT_GT(light.size(), 100u);
    const Spread photon = SpreadOf(light, kRisingLeft);
    EXPECT_LE(photon.high - photon.low, 2) << "x - y from " << photon.low << " to " << photon.high;
    // It reaches the observer's line, comoving distance 0 at the plot's left.
    const auto leftmost = std::min_element(light.begin(), light.end(), [](auto a, auto b) { return a.x < b.x; });
    EXPECT_LE(leftmost->x, kPlotLeft + 1);

    const std::vector<PlotPixel> horizon = PlotPixelsOf(diagram, kEventHorizonColour);
    ASSERT_GT(horizon.size(), 100u);
    const Spread event = SpreadOf(horizon, kRisingLeft);
    EXPECT_LE(event.high - event.low, 2) << "x - y from " << event.low << " to " << event.high;
    // Pixels per unit of comoving distance, from the photon's start at 160.
    const auto lowest = std::max_element(light.begin(), light.end(), [](auto a, auto b) { return a.y < b.y; });
    const double scale = (photon.Middle() + lowest->y - kPlotLeft) / 160;
    EXPECT_NEAR(event.Middle() - photon.Middle(), (172.44 - 160) * scale, 1.5);
}

// The same photon against time bends away from 45 degrees: the test above
// tells the views apart.
TEST(ConformalView, IsNotTheComovingViewAgainstTime) {
    const Diagram diagram = PhotonDiagram(1, 160, 24'500, true, false);
    ASSERT_TRUE(HasLabel(diagram, "Zeit t (Zeiteinheiten)"));
    const Spread photon = SpreadOf(PlotPixelsOf(diagram, kPhotonColour), kRisingLeft);
    EXPECT_GT(photon.high - photon.low, 20);
}

// Radiation has a particle horizon and no event horizon: in conformal time
// the particle horizon grows at 45 degrees, to the right.
TEST(ConformalView, ParticleHorizonRunsAt45DegreesTheOtherWay) {
    const Diagram diagram = PhotonDiagram(3, 70, 3000, false, true);
    EXPECT_TRUE(PlotPixelsOf(diagram, kEventHorizonColour).empty());
    const std::vector<PlotPixel> particle = PlotPixelsOf(diagram, kParticleHorizonColour);
    ASSERT_GT(particle.size(), 50u);
    const Spread spread = SpreadOf(particle, kRisingRight);
    EXPECT_LE(spread.high - spread.low, 2) << "x + y from " << spread.low << " to " << spread.high;
}

// Earlier runs stay in grey in the conformal view, on their own 45 degrees.
TEST(ConformalView, ShowsEarlierRunsInGrey) {
    Window w;
    w.ChoosePhotonAt(Choice::Subluminal);
    w.view.SetSwitch(Switch::ConformalBox, true, w.commands);
    w.Click("Button1");  // the original universe
    w.commands.UniverseBoxChange(1);
    long frames = 0;
    w.view.onPump = [&] {
        if (++frames == 100) w.commands.State().StopFlag = true;
    };
    w.Click("Button1");
    ASSERT_TRUE(w.view.diagram);
    const std::vector<PlotPixel> grey = PlotPixelsOf(*w.view.diagram, kPreviousRunColour);
    ASSERT_GT(grey.size(), 30u);
    const Spread spread = SpreadOf(grey, kRisingLeft);
    EXPECT_LE(spread.high - spread.low, 2) << "x - y from " << spread.low << " to " << spread.high;
}

}  // namespace
}  // namespace orbivast::testing
