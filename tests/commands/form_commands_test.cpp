// The shared commands driven by control name, as a front end that delivers
// events by name does, against a front end with nothing behind it.
#include <gtest/gtest.h>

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
    {"pause_swaps_buttons",    {"Button4"},                             Control::Button5, true},
    {"continue_swaps_back",    {"Button4", "Button5"},                  Control::Button4, true},
    {"reset_shows_pause",      {"Button4", "Button6"},                  Control::Button4, true},
    {"photon_shows_location",  {"RadioButton2"},                        Control::Panel2,  true},
    {"chain_hides_location",   {"RadioButton2", "RadioButton1"},        Control::Panel2,  false},
    {"light_cone_opens",       {"RadioButton2", "Button9"},             Control::Panel4,  true},
    {"light_cone_closes",      {"RadioButton2", "Button9", "Button8"},  Control::Panel4,  false},
    {"chain_hides_light_cone", {"RadioButton2", "Button9", "RadioButton1"}, Control::Panel4, false},
    {"info_opens",             {"Button2"},                             Control::Panel5,  true},
    {"back_closes_info",       {"Button2", "Button7"},                  Control::Panel5,  false},
    {"photon_shows_markers",   {"RadioButton2"},                        Control::Label1,  true},
    {"static_hides_markers",   {"RadioButton2", "RadioButton5"},        Control::Label1,  false},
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
        // The front end checks a radio button before its handler runs.
        const std::string control = name;
        if (control == "RadioButton1") view.model = Choice::GalaxyChain;
        if (control == "RadioButton2") view.model = Choice::GalaxyPhoton;
        if (control == "RadioButton5") view.location = Choice::StaticUniverse;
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
    view.speed = 200;
    view.onPump = [&] {
        if (view.pumpTurns == 50) commands.Click("Button6");  // Reset stops the first run
    };
    commands.Click("Button1");
    ASSERT_EQ(view.statusLine, "Der Lauf wurde abgebrochen.");

    std::string shownDuringTheNextRun = "not seen";
    view.onPump = [&] {
        if (view.pumpTurns == 100) shownDuringTheNextRun = view.statusLine;
    };
    commands.Click("Button1");
    EXPECT_EQ(shownDuringTheNextRun, "");
    EXPECT_EQ(view.statusLine, "Der Lauf ist beendet: Die Modellzeit hat 2000 erreicht.");
}

}  // namespace
}  // namespace orbivast::testing
