// The shared commands driven by control name, as a front end that delivers
// events by name does, against a front end with nothing behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "commands/form_commands.h"
#include "tests/commands/fake_form_view.h"

namespace orbivast::testing {
namespace {

struct ClickCase {
    const char* name;
    std::vector<const char*> clicks;  // after start-up
    Control control;
    bool expectVisible;
};

// Each row clicks by name and looks at one control the handlers show or hide.
const ClickCase kClickCases[] = {
    // name                    clicks                                   control          visible
    {"pause_swaps_buttons",    {"Button4"},                             Control::ContinueButton, true},
    {"continue_swaps_back",    {"Button4", "Button5"},                  Control::PauseButton, true},
    {"reset_shows_pause",      {"Button4", "Button6"},                  Control::PauseButton, true},
    {"photon_shows_location",  {"RadioButton2"},                        Control::LocationPanel,  true},
    {"chain_hides_location",   {"RadioButton2", "RadioButton1"},        Control::LocationPanel,  false},
    {"light_cone_opens",       {"RadioButton2", "Button9"},             Control::LightConePanel,  true},
    {"light_cone_closes",      {"RadioButton2", "Button9", "Button8"},  Control::LightConePanel,  false},
    {"chain_hides_light_cone", {"RadioButton2", "Button9", "RadioButton1"}, Control::LightConePanel, false},
    {"info_opens",             {"Button2"},                             Control::InformationPage,  true},
    {"back_closes_info",       {"Button2", "Button7"},                  Control::InformationPage,  false},
    {"more_shows_second_page", {"Button2", "DarkEnergyPageButton"},     Control::DarkEnergyPage, true},
    {"more_offers_way_back",   {"Button2", "DarkEnergyPageButton"},     Control::FirstPageButton, true},
    {"more_hides_itself",      {"Button2", "DarkEnergyPageButton"},     Control::DarkEnergyPageButton, false},
    {"first_page_again",       {"Button2", "DarkEnergyPageButton", "FirstPageButton"}, Control::DarkEnergyPage, false},
    {"more_offered_again",     {"Button2", "DarkEnergyPageButton", "FirstPageButton"}, Control::DarkEnergyPageButton, true},
    {"info_opens_on_page_one", {"Button2", "DarkEnergyPageButton", "Button7", "Button2"}, Control::DarkEnergyPage, false},
    {"photon_shows_markers",   {"RadioButton2"},                        Control::HubbleRadiusMarker,  true},
    {"static_hides_markers",   {"RadioButton2", "RadioButton5"},        Control::HubbleRadiusMarker,  false},
};

class ClickByName : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ClickByName, ReachesItsHandler) {
    const ClickCase& c = GetParam();
    FakeFormView view;
    FormCommands commands(view);
    commands.SetPaced(false);
    commands.FormCreate();
    commands.FormActivate();
    for (const char* name : c.clicks) {
        ASSERT_TRUE(commands.Click(name)) << name;
    }
    EXPECT_EQ(view.visible[c.control], c.expectVisible);
}

INSTANTIATE_TEST_SUITE_P(Commands, ClickByName, ::testing::ValuesIn(kClickCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClickByName, UnknownNamesReachNothing) {
    FakeFormView view;
    FormCommands commands(view);
    for (const char* name : {"", "Button", "Button10", "button1", "Panel5", "RadioButton6", "Button1 "}) {
        EXPECT_FALSE(commands.Click(name)) << '"' << name << '"';
    }
    EXPECT_EQ(view.presents, 0) << "an unknown name drew something";
}

TEST(StartUp, FocusesStartAndShowsTheChain) {
    FakeFormView view;
    FormCommands commands(view);
    commands.FormCreate();
    commands.FormActivate();
    EXPECT_TRUE(view.startFocused);
    EXPECT_EQ(view.presents, 1);
    EXPECT_TRUE(commands.State().StopFlag);
    EXPECT_EQ(commands.State().GalaxyX[100], 1000.0);
}

TEST(EndCommand, EndsARunningNestedRunAndClosesOnce) {
    FakeFormView view;
    FormCommands commands(view);
    commands.SetPaced(false);
    commands.FormActivate();
    int depthAtEnd = -1;
    // One pump hook for both runs: it is called again, nested, while it runs.
    view.onPump = [&] {
        const long turn = view.pumpTurns;  // the nested run below turns the pump on
        if (turn == 10) commands.Click("Button1");
        if (turn == 20) {
            depthAtEnd = commands.RunDepth();
            commands.Click("Button4");  // paused, then "Ende" releases it
            commands.Click("Button3");
        }
    };
    commands.Click("Button1");
    view.RunOut(commands);
    EXPECT_EQ(depthAtEnd, 2);
    EXPECT_EQ(commands.RunDepth(), 0);
    EXPECT_TRUE(view.closed);
    EXPECT_TRUE(commands.Ended());
    EXPECT_FALSE(commands.State().PauseFlag);
    EXPECT_LT(view.pumpTurns, 30) << "the runs went on after Ende";
}

TEST(StatusLine, TheLastRunsNewsIsGoneWhileTheNextRuns) {
    FakeFormView view;
    FormCommands commands(view);
    commands.SetPaced(false);
    commands.FormActivate();
    commands.SpeedChange(200);
    view.onPump = [&] {
        if (view.pumpTurns == 50) commands.Click("Button6");  // Reset stops the first run
    };
    commands.Click("Button1");
    view.RunOut(commands);
    ASSERT_EQ(view.statusLine, "Der Lauf wurde abgebrochen.");

    std::string shownDuringTheNextRun = "not seen";
    view.onPump = [&] {
        if (view.pumpTurns == 100) shownDuringTheNextRun = view.statusLine;
    };
    commands.Click("Button1");
    view.RunOut(commands);
    EXPECT_EQ(shownDuringTheNextRun, "");
    EXPECT_EQ(view.statusLine, "Der Lauf ist beendet: Die Modellzeit hat 2000 erreicht.");
}

TEST(StatusLine, AnInnerRunThatCompletesSaysThatTheOuterRunGoesOn) {
    FakeFormView view;
    FormCommands commands(view);
    commands.SetPaced(false);
    commands.FormActivate();
    commands.SpeedChange(200);
    std::set<std::string> shownWhileTheOuterRunGoesOn;
    view.onPump = [&] {
        if (view.pumpTurns == 10) {
            commands.Click("Button1");  // a run inside the run, which completes
        } else if (view.pumpTurns > 10 && commands.RunDepth() == 1) {
            shownWhileTheOuterRunGoesOn.insert(view.statusLine);
        }
    };
    commands.Click("Button1");
    view.RunOut(commands);
    EXPECT_EQ(shownWhileTheOuterRunGoesOn,
              std::set<std::string>{"Der innere Lauf hat die Modellzeit 2000 erreicht; der Lauf, in dem er gestartet "
                                    "wurde, geht weiter."});
    EXPECT_EQ(view.statusLine, "Der Lauf ist beendet: Die Modellzeit hat 2000 erreicht.");
}

// ---- many Starts: nested up to the bound, the innermost run restarted beyond it ----

// Frames of one undisturbed run of `model` at `speed`: unpaced, the pump turns once a frame.
long FramesOfAFreshRun(Choice model, int speed) {
    FakeFormView view;
    FormCommands commands(view);
    commands.SpeedChange(speed);
    commands.SetPaced(false);
    commands.FormActivate();
    commands.Choose(model);
    long frames = 0;
    view.onPump = [&] { ++frames; };
    commands.Click("Button1");
    view.RunOut(commands);
    return frames;
}

struct ManyStartsCase {
    const char* name;
    Choice model;
    int starts;  // "Start" pressed in the first frame of every run until this many
};

const ManyStartsCase kManyStarts[] = {
    // name                       model                  starts
    {"ten_nested",                Choice::GalaxyChain,   10},
    {"exactly_the_bound",         Choice::GalaxyChain,   FormCommands::kMaxRunDepth},
    {"one_beyond_the_bound",      Choice::GalaxyChain,   FormCommands::kMaxRunDepth + 1},
    // Every Start past the bound restarts the innermost run in place, so a
    // hundred more take the path that S held down for minutes takes.
    {"past_the_bound_chain",      Choice::GalaxyChain,   FormCommands::kMaxRunDepth + 100},
    {"past_the_bound_photon",     Choice::GalaxyPhoton,  FormCommands::kMaxRunDepth + 100},
};

class ManyStarts : public ::testing::TestWithParam<ManyStartsCase> {};

TEST_P(ManyStarts, NestUpToTheBoundThenRestartTheInnermostRunInPlace) {
    const ManyStartsCase& c = GetParam();
    constexpr int kSpeed = 200;
    FakeFormView view;
    FormCommands commands(view);
    commands.SpeedChange(kSpeed);
    commands.SetPaced(false);
    commands.FormActivate();
    commands.Choose(c.model);

    const int lastDepth = std::min(c.starts, FormCommands::kMaxRunDepth);
    int starts = 1;
    int deepest = 0;
    long lastRunFrames = 0;
    bool resetPressed = false;
    // Pressed at every turn until the last Start: every turn is then the first
    // frame of a run, either newly nested or restarted.
    view.onPump = [&] {
        const int depth = commands.RunDepth();
        deepest = std::max(deepest, depth);
        if (starts < c.starts) {
            ++starts;
            commands.Click("Button1");
            // A Start that nests composes the new run's first frame, whose
            // pump point is the rest of this turn; a restart begins the run
            // after the turn, at the frame that ends the one before.
            if (starts == c.starts && c.starts <= FormCommands::kMaxRunDepth) lastRunFrames = 1;
            return;
        }
        if (depth == lastDepth) {
            ++lastRunFrames;
        } else if (!resetPressed) {
            // The last run has ended by its time; the one it was nested in resumed.
            resetPressed = true;
            commands.Click("Button6");
        }
    };
    commands.Click("Button1");
    view.RunOut(commands);

    EXPECT_EQ(starts, c.starts);
    EXPECT_EQ(deepest, lastDepth) << "deepest nesting of " << c.starts << " starts";
    EXPECT_EQ(commands.RunDepth(), 0);
    EXPECT_EQ(lastRunFrames, FramesOfAFreshRun(c.model, kSpeed)) << "the last run, started or restarted";
    // One announcement per run that returned: the last one completed, every
    // other one stopped by the reset; a restart announces nothing.
    ASSERT_EQ(view.announcements.size(), std::size_t(lastDepth));
    EXPECT_EQ(view.announcements.front(),
              std::string(lastDepth == 1 ? "Der Lauf ist beendet: Die Modellzeit hat 2000 erreicht."
                                         : "Der innere Lauf hat die Modellzeit 2000 erreicht; der Lauf, in dem er "
                                           "gestartet wurde, geht weiter."));
    for (std::size_t i = 1; i < view.announcements.size(); ++i) {
        EXPECT_EQ(view.announcements[i], std::string("Der Lauf wurde abgebrochen.")) << "run returning " << i + 1 << ".";
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, ManyStarts, ::testing::ValuesIn(kManyStarts),
                         [](const auto& info) { return std::string(info.param.name); });

struct AfterRestartCase {
    const char* name;
    Choice model;         // run at the bound
    const char* command;  // in the same turn as a Start at the bound
    bool panelShown;      // Panel5, the information page
    bool closed;          // the program ended
};

const AfterRestartCase kAfterRestart[] = {
    // name           model                  command         information page  closed
    {"reset",         Choice::GalaxyChain,   "Button6",      false,            false},
    {"info",          Choice::GalaxyChain,   "Button2",      true,             false},
    {"chain_choice",  Choice::GalaxyPhoton,  "RadioButton1", false,            false},
    {"ende",          Choice::GalaxyChain,   "Button3",      false,            true},
};

class CommandAfterAStartAtTheBound : public ::testing::TestWithParam<AfterRestartCase> {};

// As with nested runs, a stop requested after the Start ends every run:
// each presents the frame it waits with and ends, and "Ende" ends them all
// at once, showing that frame itself.
TEST_P(CommandAfterAStartAtTheBound, EndsEveryRunInsteadOfRestarting) {
    FakeFormView view;
    FormCommands commands(view);
    commands.SpeedChange(200);
    commands.SetPaced(false);
    commands.FormActivate();
    commands.Choose(GetParam().model);
    long presentsAtTheCommand = -1;
    view.onPump = [&] {
        if (presentsAtTheCommand >= 0) return;
        const bool atTheBound = commands.RunDepth() == FormCommands::kMaxRunDepth;
        commands.Click("Button1");  // nests another run, or at the bound asks for a restart
        if (!atTheBound) return;
        commands.Click(GetParam().command);
        presentsAtTheCommand = view.presents;
    };
    commands.Click("Button1");
    view.RunOut(commands);

    EXPECT_EQ(commands.RunDepth(), 0);
    EXPECT_EQ(view.presents - presentsAtTheCommand, GetParam().closed ? 0 : FormCommands::kMaxRunDepth)
        << "every run ends after the frame it waited with";
    EXPECT_EQ(view.visible[Control::InformationPage], GetParam().panelShown);
    EXPECT_EQ(view.closed, GetParam().closed);
    EXPECT_TRUE(commands.State().StopFlag);
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandAfterAStartAtTheBound, ::testing::ValuesIn(kAfterRestart),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbivast::testing
