// Every set-up measured: each runs to its last key moment (the arrival, or
// where a photon that never arrives is twice as far, or the galaxy's last
// crossing of a horizon), and then the key moments came in the order the
// set-up has them, the galaxy's crossings where the closed forms put them,
// the space-time diagram's axes hold every moment of the photon, the
// measurement file has a row at each, and a run that follows keeps it in its
// axes and names it in its legend. Runs stop at that moment, never at 2000,
// to stay quick where long double is a software type (64-bit ARM under qemu).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "commands/form_commands.h"
#include "instruments/measurement_csv.h"
#include "models/galaxy_photon.h"
#include "models/universe.h"
#include "tests/commands/commands_window.h"

namespace orbivast::testing {
namespace {

constexpr KeyMoment kTurn = KeyMoment::HubbleRadiusOvertakesPhoton;
constexpr KeyMoment kArrival = KeyMoment::PhotonReachesObserver;
constexpr KeyMoment kDoubled = KeyMoment::PhotonDistanceDoubled;
constexpr KeyMoment kGalaxyIn = KeyMoment::HubbleRadiusOvertakesGalaxy;
constexpr KeyMoment kGalaxyOut = KeyMoment::GalaxyLeavesHubbleRadius;
constexpr KeyMoment kGalaxyGone = KeyMoment::GalaxyCrossesEventHorizon;

struct SetUpCase {
    const char* name;
    int universeEntry;  // 0 matter, 1 matter + dark energy, 2 de Sitter, 3 radiation
    Choice location;
    int placedAt;  // 0: the location's own place
    const char* legendName;  // of its universe, once it is an earlier run
    std::vector<KeyMoment> moments;  // in time order
};

// Where the galaxy starts against the Hubble radius (150 pixels at every
// start) and the event horizon (172 with dark energy, 150 in de Sitter)
// decides its crossings. In the original universe and with radiation the
// Hubble radius grows faster than space carries a galaxy, so it overtakes
// one that starts beyond it, at 300 only just after the photon's arrival
// (with k = 2/3 exactly at it). Dark energy carries a galaxy inside out of
// the Hubble radius and then over the event horizon, in de Sitter over
// both at once; one just beyond the Hubble radius stays beyond it, and
// the event horizon, which grows slowly, is passed before the photon
// turns from 161 pixels, after it turns from 150.
const SetUpCase kSetUps[] = {
    // name                      universe  location                 placed  legend          moments
    {"original_at_70",           0,        Choice::Subluminal,      0,      "Materie",      {kArrival}},
    {"original_at_150",          0,        Choice::Superluminal,    150,    "Materie",      {kTurn, kGalaxyIn, kArrival}},
    {"original_at_161",          0,        Choice::Superluminal,    161,    "Materie",      {kTurn, kGalaxyIn, kArrival}},
    {"original_at_300",          0,        Choice::Superluminal,    0,      "Materie",      {kTurn, kArrival, kGalaxyIn}},
    {"original_at_400",          0,        Choice::Superluminal,    400,    "Materie",      {kTurn, kArrival, kGalaxyIn}},
    {"dark_energy_at_70",        1,        Choice::Subluminal,      0,      "Materie + Λ",  {kArrival, kGalaxyOut, kGalaxyGone}},
    {"dark_energy_at_150",       1,        Choice::Superluminal,    150,    "Materie + Λ",  {kTurn, kGalaxyGone, kArrival}},
    {"dark_energy_at_161",       1,        Choice::Superluminal,    161,    "Materie + Λ",  {kGalaxyGone, kTurn, kArrival}},
    {"dark_energy_at_300",       1,        Choice::Superluminal,    0,      "Materie + Λ",  {kDoubled}},
    {"dark_energy_at_400",       1,        Choice::Superluminal,    400,    "Materie + Λ",  {kDoubled}},
    {"de_sitter_at_140",         2,        Choice::Subluminal,      140,    "de Sitter",    {kGalaxyOut, kGalaxyGone, kArrival}},
    {"radiation_at_300",         3,        Choice::Superluminal,    0,      "Strahlung",    {kTurn, kGalaxyIn, kArrival}},
    {"static_at_200",            0,        Choice::StaticUniverse,  0,      "statisch",     {kArrival}},
};

// The numbers at the ticks of the diagram's time axis (right-aligned left
// of it) and of its distance axis (centred below it).
struct Ticks {
    std::vector<double> time;
    std::vector<double> distance;
};
Ticks TicksOf(const Diagram& diagram) {
    Ticks ticks;
    for (const DiagramLabel& label : diagram.labels) {
        if (label.text.find_first_not_of("0123456789-") != std::string::npos) continue;
        if (label.horizontal == Align::End && label.x < kPlotLeft) ticks.time.push_back(std::stod(label.text));
        if (label.horizontal == Align::Centre && label.y > kPlotTop + PlotHeightOf(diagram.picture.Height()))
            ticks.distance.push_back(std::stod(label.text));
    }
    return ticks;
}

bool HasLabel(const Diagram& diagram, const std::string& text) {
    return std::any_of(diagram.labels.begin(), diagram.labels.end(),
                       [&](const DiagramLabel& label) { return label.text == text; });
}

// The rows of a measurement file named in its last column, by that name:
// their first field, the model time.
std::vector<std::pair<std::string, double>> KeyRows(const std::string& csv) {
    std::vector<std::pair<std::string, double>> rows;
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);  // the titles
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string name = line.substr(line.rfind(',') + 1);
        if (!name.empty()) rows.emplace_back(name, std::stod(line.substr(0, line.find(','))));
    }
    return rows;
}

struct Moment {
    KeyMoment moment;
    const char* row;  // its name in the measurement file
    Crossing at;
    double galaxyX = 0;  // for the galaxy's
};

struct KeyMoments {
    std::vector<Moment> moments;  // in time order
    double farthest = 0;  // the photon's largest distance
};

bool OfTheGalaxy(KeyMoment moment) {
    return moment == kGalaxyIn || moment == kGalaxyOut || moment == kGalaxyGone;
}

std::size_t MomentsIn(const InstrumentState& seen) {
    return std::size_t(seen.turnAround.has_value()) + seen.doubled.has_value() + seen.arrival.has_value() +
           seen.galaxyMoments.size();
}

// Sets `s` up and runs it until its last key moment.
KeyMoments RunToItsLastKeyMoment(Window& w, const SetUpCase& s) {
    w.ChoosePhotonAt(s.location);
    w.commands.UniverseBoxChange(s.universeEntry);
    if (s.placedAt > 0) w.commands.StripClick(s.placedAt, 10);
    w.commands.SpeedChange(200);
    double farthest = 0;
    w.view.onPump = [&] {
        const InstrumentState& seen = w.commands.Instruments();
        farthest = std::max(farthest, w.commands.State().PhotonX);
        if (MomentsIn(seen) >= s.moments.size()) w.commands.State().StopFlag = true;
    };
    w.Click("Button1");
    w.view.onPump = {};
    const InstrumentState& seen = w.commands.Instruments();
    KeyMoments key{{}, farthest};
    if (seen.turnAround) key.moments.push_back({kTurn, "Der Hubble-Radius überholt das Photon", *seen.turnAround});
    if (seen.doubled) key.moments.push_back({kDoubled, "Das Photon ist doppelt so weit entfernt wie beim Start", *seen.doubled});
    if (seen.arrival) key.moments.push_back({kArrival, "Das Photon erreicht den Beobachter", *seen.arrival});
    for (const GalaxyMoment& m : seen.galaxyMoments) {
        const char* row = m.moment == kGalaxyIn    ? "Der Hubble-Radius überholt die Galaxie"
                          : m.moment == kGalaxyOut ? "Die Galaxie wandert über den Hubble-Radius hinaus"
                                                   : "Die Galaxie überschreitet den Ereignishorizont";
        key.moments.push_back({m.moment, row, m.at, m.galaxyX});
    }
    std::stable_sort(key.moments.begin(), key.moments.end(),
                     [](const Moment& a, const Moment& b) { return a.at.time < b.at.time; });
    return key;
}

// The galaxy's distance, less the Hubble radius or the event horizon, at
// `time` in the closed forms.
long double BeyondInClosedForm(const Expansion& e, double startX, KeyMoment moment, long double time) {
    const long double galaxy = startX * ScaleFactorAt(e, time);
    if (moment == kGalaxyGone) return galaxy - EventHorizonAt(e, time).value_or(0);
    return galaxy - HubbleRadiusAt(e, time);
}

// Where the closed forms put the galaxy's first crossing of that line after
// `from`: the first change of sign in steps of a tenth, then halved down.
std::optional<long double> ClosedFormCrossing(const Expansion& e, double startX, KeyMoment moment,
                                              long double from) {
    constexpr long double kStep = 0.1L;
    const bool beyond = BeyondInClosedForm(e, startX, moment, from) > 0;
    for (long double t = from + kStep; t <= 2000; t += kStep) {
        if ((BeyondInClosedForm(e, startX, moment, t) > 0) == beyond) continue;
        long double low = t - kStep;
        long double high = t;
        while (high - low > 1e-9L) {
            const long double mid = (low + high) / 2;
            ((BeyondInClosedForm(e, startX, moment, mid) > 0) == beyond ? low : high) = mid;
        }
        return (low + high) / 2;
    }
    return std::nullopt;
}

// Between two frames the galaxy and the lines run straight to well within
// a thousandth of a pixel; the lines gain on the galaxy by at least 0.5
// pixel per unit of time (the original's Hubble radius grows by 1.5, a
// galaxy on it recedes at c), so a crossing put a frame (0.04) off misses
// the line by 0.02 pixel.
constexpr double kOnTheLine = 0.002;
// The run's stepped galaxy stays within this fraction of its distance of
// the closed form (the models' tests hold the stretch to 1e-4): a crossing
// then lies that far, in time, as the line takes to gain that much.
constexpr double kSteppedOffset = 2e-4;

// A window whose clock stands still while a run goes on: the instruments
// then draw and describe only where the run stops, not at a display rate of
// the machine's clock, which under an emulator would come nearly every frame.
struct StillClockWindow : Window {
    StillClockWindow() : Window(FramePacer::Clock::time_point{}) { commands.SetPaced(false); }
};

class EverySetUp : public ::testing::TestWithParam<SetUpCase> {};

TEST_P(EverySetUp, ItsDiagramsAndItsFileHoldEveryKeyMoment) {
    StillClockWindow w;
    const SetUpCase& s = GetParam();
    const KeyMoments key = RunToItsLastKeyMoment(w, s);
    ASSERT_FALSE(key.moments.empty()) << "the run reached no key moment";
    std::vector<KeyMoment> order;
    for (const Moment& m : key.moments) order.push_back(m.moment);
    EXPECT_EQ(order, s.moments) << "the key moments in time order";

    const InstrumentState& seen = w.commands.Instruments();
    for (const Moment& m : key.moments) {
        if (!OfTheGalaxy(m.moment)) continue;
        const std::optional<long double> expected =
            ClosedFormCrossing(seen.expansion, seen.photonStartX, m.moment, seen.startTime);
        ASSERT_TRUE(expected.has_value()) << m.row << ": not in the closed forms";
        // Found where the run's galaxy is on the line, between two frames.
        const long double line = m.moment == kGalaxyGone ? EventHorizonAt(seen.expansion, m.at.time).value_or(0)
                                                         : HubbleRadiusAt(seen.expansion, m.at.time);
        EXPECT_NEAR(m.galaxyX, double(line), kOnTheLine) << m.row << " at t = " << double(m.at.time);
        // And where the closed forms' galaxy crosses it, but for the stepped
        // galaxy's own small offset from the closed form.
        constexpr long double kDt = 0.01L;
        const long double gain = (BeyondInClosedForm(seen.expansion, seen.photonStartX, m.moment, *expected + kDt) -
                                  BeyondInClosedForm(seen.expansion, seen.photonStartX, m.moment, *expected - kDt)) /
                                 (2 * kDt);
        EXPECT_NEAR(double(m.at.time), double(*expected), kSteppedOffset * m.galaxyX / std::fabs(double(gain)))
            << m.row << ", where the galaxy gains " << double(gain) << " per unit of time on the line";
    }

    ASSERT_TRUE(w.view.diagram);
    const Ticks ticks = TicksOf(*w.view.diagram);
    ASSERT_FALSE(ticks.time.empty());
    ASSERT_FALSE(ticks.distance.empty());
    for (const Moment& m : key.moments) {
        EXPECT_LE(ticks.time.front(), seen.startTime) << "the start";
        // The axes hold the photon's path, and the galaxy's moments are marked
        // on it, a moment long after the arrival too.
        if (!OfTheGalaxy(m.moment)) {
            EXPECT_GE(ticks.time.back(), double(m.at.time)) << m.row;
        } else if (seen.spaceTimeView == SpaceTimeView::ProperDistance) {
            EXPECT_TRUE(HasLabel(*w.view.diagram, m.moment == kGalaxyGone ? "Galaxie am Ereignishorizont"
                                                                          : "Galaxie: d = c/H"))
                << m.row << " at t = " << double(m.at.time);
        }
    }
    EXPECT_GE(ticks.distance.back(), key.farthest) << "the photon's farthest distance";

    const std::vector<std::pair<std::string, double>> rows = KeyRows(MeasurementCsv(seen, CsvStyleFor('.')));
    ASSERT_EQ(rows.size(), key.moments.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].first, key.moments[i].row);
        EXPECT_NEAR(rows[i].second, double(key.moments[i].at.time), 0.005) << rows[i].first;
    }

    // A run that follows, from the original's nearest built-in place (whose
    // axes end at t = 250), keeps this one whole in its axes and names it in
    // its legend by its universe and distance. (One test with the above:
    // the run to the key moment is the costly part under an emulator.)
    long double end = 0;  // the photon's last moment, which its earlier run is drawn up to
    for (const Moment& m : key.moments) {
        if (!OfTheGalaxy(m.moment)) end = m.at.time;
    }

    w.ChoosePhotonAt(Choice::Subluminal);
    w.commands.UniverseBoxChange(0);
    long frames = 0;
    w.view.onPump = [&] {
        if (++frames == 100) w.commands.State().StopFlag = true;
    };
    w.Click("Button1");
    ASSERT_EQ(w.commands.Instruments().previousRuns.size(), 1u);
    ASSERT_TRUE(w.view.diagram);
    const Ticks next = TicksOf(*w.view.diagram);
    ASSERT_FALSE(next.time.empty());
    EXPECT_GE(next.time.back(), double(end)) << "the earlier run's last key moment";
    EXPECT_GE(next.distance.back(), key.farthest) << "the earlier run's farthest distance";

    const int distance = s.placedAt > 0 ? s.placedAt : int(BuiltInStartX(s.location));
    EXPECT_TRUE(HasLabel(*w.view.diagram, s.legendName)) << s.legendName;
    EXPECT_TRUE(HasLabel(*w.view.diagram, std::to_string(distance) + " px")) << distance;
}

INSTANTIATE_TEST_SUITE_P(SetUps, EverySetUp, ::testing::ValuesIn(kSetUps),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbivast::testing
