// Every set-up measured: each runs to its last key moment (the arrival, or
// where a photon that never arrives is twice as far), and then the
// space-time diagram's axes hold every key moment, the measurement file has
// a row at each, and a run that follows keeps it in its axes and names it in
// its legend. Runs stop at that moment, never at 2000, to stay quick where
// long double is a software type (64-bit ARM under qemu).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "commands/form_commands.h"
#include "instruments/measurement_csv.h"
#include "models/galaxy_photon.h"
#include "tests/commands/commands_window.h"

namespace orbivast::testing {
namespace {

struct SetUpCase {
    const char* name;
    int universeEntry;  // 0 matter, 1 matter + dark energy, 2 de Sitter, 3 radiation
    Choice location;
    int placedAt;  // 0: the location's own place
    const char* legendName;  // of its universe, once it is an earlier run
};

const SetUpCase kSetUps[] = {
    // name                      universe  location                 placed  legend
    {"original_at_70",           0,        Choice::Subluminal,      0,      "Materie"},
    {"original_at_150",          0,        Choice::Superluminal,    150,    "Materie"},
    {"original_at_161",          0,        Choice::Superluminal,    161,    "Materie"},
    {"original_at_300",          0,        Choice::Superluminal,    0,      "Materie"},
    {"original_at_400",          0,        Choice::Superluminal,    400,    "Materie"},
    {"dark_energy_at_70",        1,        Choice::Subluminal,      0,      "Materie + Λ"},
    {"dark_energy_at_150",       1,        Choice::Superluminal,    150,    "Materie + Λ"},
    {"dark_energy_at_161",       1,        Choice::Superluminal,    161,    "Materie + Λ"},
    {"dark_energy_at_300",       1,        Choice::Superluminal,    0,      "Materie + Λ"},
    {"dark_energy_at_400",       1,        Choice::Superluminal,    400,    "Materie + Λ"},
    {"de_sitter_at_140",         2,        Choice::Subluminal,      140,    "de Sitter"},
    {"radiation_at_300",         3,        Choice::Superluminal,    0,      "Strahlung"},
    {"static_at_200",            0,        Choice::StaticUniverse,  0,      "statisch"},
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

struct KeyMoments {
    std::vector<std::pair<const char*, long double>> moments;  // the row's name, the time
    double farthest = 0;  // the photon's largest distance
};

// Sets `s` up and runs it until its last key moment.
KeyMoments RunToItsLastKeyMoment(Window& w, const SetUpCase& s) {
    w.ChoosePhotonAt(s.location);
    w.commands.UniverseBoxChange(s.universeEntry);
    if (s.placedAt > 0) {
        w.commands.StripClick(s.placedAt, 10);
        w.view.location = s.location;  // the placed galaxy keeps its place whichever is checked
    }
    w.view.speed = 200;
    double farthest = 0;
    w.view.onPump = [&] {
        const InstrumentState& seen = w.commands.Instruments();
        farthest = std::max(farthest, w.commands.State().PhotonX);
        if (seen.arrival || seen.doubled) w.commands.State().StopFlag = true;
    };
    w.Click("Button1");
    w.view.onPump = {};
    const InstrumentState& seen = w.commands.Instruments();
    KeyMoments key{{}, farthest};
    if (seen.turnAround) key.moments.emplace_back("Der Hubble-Radius überholt das Photon", seen.turnAround->time);
    if (seen.doubled) key.moments.emplace_back("Das Photon ist doppelt so weit entfernt wie beim Start", seen.doubled->time);
    if (seen.arrival) key.moments.emplace_back("Das Photon erreicht den Beobachter", seen.arrival->time);
    return key;
}

// A window whose clock stands still while a run goes on: the instruments
// then draw and describe only where the run stops, not at a display rate of
// the machine's clock, which under an emulator would come nearly every frame.
struct StillClockWindow : Window {
    StillClockWindow() : Window(FramePacer::Clock::time_point{}) { commands.SetPaced(false); }
};

class EverySetUp : public ::testing::TestWithParam<SetUpCase> {};

TEST_P(EverySetUp, ItsDiagramsAndItsFileHoldEveryKeyMoment) {
    StillClockWindow w;
    const KeyMoments key = RunToItsLastKeyMoment(w, GetParam());
    ASSERT_FALSE(key.moments.empty()) << "the run reached no key moment";
    ASSERT_TRUE(w.view.diagram);
    const Ticks ticks = TicksOf(*w.view.diagram);
    ASSERT_FALSE(ticks.time.empty());
    ASSERT_FALSE(ticks.distance.empty());
    for (const auto& [name, time] : key.moments) {
        EXPECT_GE(ticks.time.back(), double(time)) << name;
        EXPECT_LE(ticks.time.front(), w.commands.Instruments().startTime) << "the start";
    }
    EXPECT_GE(ticks.distance.back(), key.farthest) << "the photon's farthest distance";

    const std::vector<std::pair<std::string, double>> rows =
        KeyRows(MeasurementCsv(w.commands.Instruments(), CsvStyleFor('.')));
    ASSERT_EQ(rows.size(), key.moments.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].first, key.moments[i].first);
        EXPECT_NEAR(rows[i].second, double(key.moments[i].second), 0.005) << rows[i].first;
    }

    // A run that follows, from the original's nearest built-in place (whose
    // axes end at t = 250), keeps this one whole in its axes and names it in
    // its legend by its universe and distance. (One test with the above:
    // the run to the key moment is the costly part under an emulator.)
    const SetUpCase& s = GetParam();
    const long double end = key.moments.back().second;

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
