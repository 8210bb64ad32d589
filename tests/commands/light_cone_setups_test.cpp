// The light cone of every set-up: a placed galaxy or another universe gets a
// scale that holds the photon's whole path. Each case runs in a process of
// its own: the dark-energy runs are the slowest under an emulator.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "commands/form_commands.h"
#include "tests/commands/fake_form_view.h"

namespace orbivast::testing {
namespace {

// A front end that keeps where the light-cone trace was plotted.
class PlottingView : public FakeFormView {
public:
    void PlotLightConePixel(int px, int py) override {
        FakeFormView::PlotLightConePixel(px, py);
        if (px >= 0 && px < kLightConePlotWidth && py >= 0 && py < kLightConePlotHeight) onPlot.emplace_back(px, py);
    }
    static constexpr int kLightConePlotWidth = 180;
    static constexpr int kLightConePlotHeight = 361;
    std::vector<std::pair<int, int>> onPlot;
};

struct LightConeCase {
    const char* name;
    UniverseKind universe;
    Choice location;
    int placedAt;  // 0: the location's own place
    bool arrives;
};

const LightConeCase kLightConeCases[] = {
    // name                       universe                          location              placed  arrives
    {"original_at_161",           UniverseKind::Matter,              Choice::Superluminal,  161,   true},
    {"original_at_400",           UniverseKind::Matter,              Choice::Superluminal,  400,   true},
    {"static_at_400",             UniverseKind::Matter,              Choice::StaticUniverse, 400,  true},
    {"dark_energy_at_70",         UniverseKind::MatterAndDarkEnergy, Choice::Subluminal,     70,   true},
    {"dark_energy_at_150",        UniverseKind::MatterAndDarkEnergy, Choice::Superluminal,  150,   true},
    {"dark_energy_at_161",        UniverseKind::MatterAndDarkEnergy, Choice::Superluminal,  161,   true},
    {"dark_energy_at_300_never",  UniverseKind::MatterAndDarkEnergy, Choice::Superluminal,  300,   false},
    {"de_sitter_at_140",          UniverseKind::DarkEnergy,          Choice::Subluminal,    140,   true},
    {"radiation_at_300",          UniverseKind::Radiation,           Choice::Superluminal,  300,   true},
};

class LightConeOfEverySetUp : public ::testing::TestWithParam<LightConeCase> {};

// The trace grows on the plot from the emission at its bottom to the
// arrival on the time axis, or up to where the photon is twice as far.
TEST_P(LightConeOfEverySetUp, GrowsInsideThePlotAllTheWay) {
    const LightConeCase& c = GetParam();
    PlottingView view;
    FormCommands commands{view};
    commands.SetPaced(false);
    commands.FormCreate();
    commands.FormActivate();
    view.speed = 200;
    view.model = Choice::GalaxyPhoton;
    view.location = c.location;
    commands.Click("RadioButton2");
    commands.UniverseBoxChange(int(std::find(std::begin(kUniverseBoxEntries), std::end(kUniverseBoxEntries), c.universe) -
                                   std::begin(kUniverseBoxEntries)));
    if (c.placedAt != 0) commands.StripClick(c.placedAt, 10);
    // The run ends where its path does: at the arrival, or at the pause where
    // a photon that never arrives is twice as far.
    if (!c.arrives) view.SetSwitch(Switch::AutoPauseBox, true, commands);
    view.onPump = [&] {
        if (commands.State().PauseFlag || commands.State().PhotonX <= 0) commands.RequestEnd();
    };
    commands.Click("Button1");
    view.RunOut(commands);

    ASSERT_GT(view.onPlot.size(), 100u) << "the trace stays off the plot";
    const auto [lowest, highest] = std::minmax_element(view.onPlot.begin(), view.onPlot.end(),
                                                       [](const auto& a, const auto& b) { return a.second > b.second; });
    EXPECT_GE(lowest->second, 300) << "the emission near the plot's bottom";
    EXPECT_LE(highest->second, 200) << "the trace climbs the plot";
    if (c.arrives) {
        EXPECT_LE(view.onPlot.back().first, 2) << "the arrival on the observer's axis, at the left";
    } else {
        EXPECT_GE(view.onPlot.back().first, view.onPlot.front().first) << "twice as far: further right than the start";
    }
}

INSTANTIATE_TEST_SUITE_P(SetUps, LightConeOfEverySetUp, ::testing::ValuesIn(kLightConeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbivast::testing
