// The instruments as the shared commands run them: single steps, pauses at
// the key moments, the display rate, the selected galaxy and its marker,
// and runs whose frames do not depend on whether the instruments are shown.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "commands/form_commands.h"
#include "commands/lesson_options.h"
#include "models/expansion_closed_form.h"
#include "models/galaxy_chain.h"
#include "models/galaxy_photon.h"
#include "tests/commands/commands_window.h"

namespace orbivast::testing {
namespace {

// ---- Einzelschritt ------------------------------------------------------

struct StepCase {
    const char* name;
    Choice model;
    Choice location;
    long pauseTurn;  // the run's pump turn at which "Pause" is clicked, from 2
    int steps;
};

const StepCase kStepCases[] = {
    // name              model                 location                pause  steps
    {"chain_one",        Choice::GalaxyChain,  Choice::Superluminal,   40,    1},
    {"chain_five",       Choice::GalaxyChain,  Choice::Superluminal,   40,    5},
    {"photon_three",     Choice::GalaxyPhoton, Choice::Subluminal,     300,   3},
    {"photon_second_frame", Choice::GalaxyPhoton, Choice::StaticUniverse, 2,  2},
};

class SingleStep : public ::testing::TestWithParam<StepCase> {};

// Shift+"Einzelschritt".
TEST_P(SingleStep, RunsExactlyOneFrameEachAndStaysPaused) {
    const StepCase& c = GetParam();
    Window w;
    if (c.model == Choice::GalaxyPhoton) w.ChoosePhotonAt(c.location);

    constexpr long kIdleTurns = 25;  // paused turns between steps, in which nothing may move
    long presentsAtPause = -1;
    long double timeAtPause = 0;
    int stepsTaken = 0;
    long idle = 0;
    std::vector<long> presentsAfterStep;
    bool stepEnabledWhilePaused = false;
    bool stepEnabledWhileRunning = true;
    long turn = 0;
    w.view.onPump = [&] {
        ++turn;
        if (turn == c.pauseTurn - 1) stepEnabledWhileRunning = w.view.instruments.stepEnabled;
        if (turn == c.pauseTurn) {
            w.commands.Click("Button4");
            presentsAtPause = w.view.presents;
            timeAtPause = static_cast<long double>(w.commands.State().ModelTime);
            stepEnabledWhilePaused = w.view.instruments.stepEnabled;
            return;
        }
        if (presentsAtPause < 0 || ++idle < kIdleTurns) return;
        idle = 0;
        if (stepsTaken > 0) presentsAfterStep.push_back(w.view.presents - presentsAtPause);
        if (stepsTaken == c.steps) {
            w.commands.Click("Button3");  // "Ende" releases the pause and ends the run
            return;
        }
        ++stepsTaken;
        w.commands.Click("StepButton", /*shift=*/true);
    };
    w.Click("Button1");

    EXPECT_FALSE(stepEnabledWhileRunning);
    EXPECT_TRUE(stepEnabledWhilePaused);
    ASSERT_EQ(int(presentsAfterStep.size()), c.steps);
    for (int i = 0; i < c.steps; ++i) {
        EXPECT_EQ(presentsAfterStep[i], i + 1) << "frames shown after step " << i + 1;
    }
    const long double step = c.model == Choice::GalaxyChain ? 0.08L : 0.02L;
    const long double timeAfterSteps = static_cast<long double>(w.commands.State().ModelTime);
    EXPECT_NEAR(double(timeAfterSteps - timeAtPause), double(c.steps * step), 1e-9)
        << "model time moved on by other than " << c.steps << " frames";
}

INSTANTIATE_TEST_SUITE_P(Instruments, SingleStep, ::testing::ValuesIn(kStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SingleStep, IsIgnoredOutsideAPausedRun) {
    Window w;
    w.commands.Click("Button4");  // paused, but no run
    w.commands.Click("StepButton");
    w.commands.Click("StepButton", /*shift=*/true);
    long frames = 0;
    w.view.onPump = [&] {
        ++frames;
        if (frames == 10) w.commands.Click("Button4");
        if (frames == 200) w.commands.Click("Button3");
    };
    const long presentsBefore = w.view.presents;
    w.Click("Button1");
    // Start draws the initial scene; the run shows frames 1..9 before its
    // pause, and the 10th once "Ende" releases it.
    EXPECT_EQ(w.view.presents - presentsBefore, 1 + 10) << "a step clicked before the run let a frame through";
}

struct PendingStepCase {
    const char* name;
    bool shift;           // one frame; else on to the next whole unit
    const char* command;  // clicked right after "Einzelschritt", in the same turn of the paused run
    long pauseAgainAt;    // the turn at which the run then running is paused; 0: it stays paused
    int depth;            // runs active while it waits
};

const PendingStepCase kPendingSteps[] = {
    // name            shift   command     pause again  depth
    {"reset",          true,   "Button6",  0,           1},
    {"start",          true,   "Button1",  35,          2},
    {"unit_reset",     false,  "Button6",  0,           1},
    {"unit_start",     false,  "Button1",  35,          2},
};

class PendingStep : public ::testing::TestWithParam<PendingStepCase> {};

// A step asked for in the same turn as a command that draws the starting
// scene belongs to the run that was paused, and goes with it: no frame
// slips through, neither now nor at the next pause.
TEST_P(PendingStep, IsDroppedByACommandThatDrawsTheStartInTheSameTurn) {
    const PendingStepCase& c = GetParam();
    Window w;
    constexpr long kPauseAt = 20, kStepAt = 30, kIdleTurns = 25;
    const long restAt = c.pauseAgainAt > 0 ? c.pauseAgainAt : kStepAt;
    long turn = 0;
    long presentsAtRest = -1;
    long framesWhileWaiting = -1;
    int depthWhileWaiting = 0;
    bool pausedWhileWaiting = false;
    w.view.onPump = [&] {
        const long now = ++turn;  // a Start below turns the pump on, nested
        if (now == kPauseAt) w.commands.Click("Button4");
        if (now == kStepAt) {
            w.commands.Click("StepButton", c.shift);
            w.commands.Click(c.command);  // "Start" returns only once its run has ended
        }
        if (now == c.pauseAgainAt) w.commands.Click("Button4");
        if (now == restAt) presentsAtRest = w.view.presents;
        if (now == restAt + kIdleTurns) {
            framesWhileWaiting = w.view.presents - presentsAtRest;
            depthWhileWaiting = w.commands.RunDepth();
            pausedWhileWaiting = w.commands.State().PauseFlag;
            w.commands.Click("Button3");
        }
    };
    w.Click("Button1");

    EXPECT_EQ(framesWhileWaiting, 0) << "frames shown by the paused run after " << c.command;
    EXPECT_EQ(depthWhileWaiting, c.depth);
    EXPECT_TRUE(pausedWhileWaiting);
}

INSTANTIATE_TEST_SUITE_P(Instruments, PendingStep, ::testing::ValuesIn(kPendingSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// "Einzelschritt" without Shift goes on to the next whole unit of model
// time, the log's next row: the pause holds at the first frame that reaches
// it, and one row more is logged.
struct UnitStepCase {
    const char* name;
    Choice model;
    int speed;
    long pauseTurn;
    int steps;
};

const UnitStepCase kUnitSteps[] = {
    // name                  model                 speed  pause  steps
    {"photon_default_speed", Choice::GalaxyPhoton, 100,   300,   3},
    {"photon_slowest",       Choice::GalaxyPhoton, 1,     10,    1},
    {"chain_fastest",        Choice::GalaxyChain,  200,   40,    2},
};

class UnitStep : public ::testing::TestWithParam<UnitStepCase> {};

TEST_P(UnitStep, GoesOnToTheNextWholeUnitOfModelTimeAndStaysPaused) {
    const UnitStepCase& c = GetParam();
    Window w;
    w.commands.SpeedChange(c.speed);
    if (c.model == Choice::GalaxyPhoton) w.ChoosePhotonAt(Choice::Subluminal);
    const long double frameTime = (c.model == Choice::GalaxyChain ? 0.08L : 0.02L) * c.speed / 100;

    constexpr long kIdleTurns = 25;  // turns without a frame: the step is over
    long turn = 0, idle = 0;
    int stepsTaken = 0;
    long double target = 0, lastTime = -1;
    std::vector<long double> reached;
    std::vector<std::size_t> rowsLogged;
    w.view.onPump = [&] {
        ++turn;
        if (turn == c.pauseTurn) {
            w.commands.Click("Button4");
            return;
        }
        if (turn < c.pauseTurn) return;
        const long double now = static_cast<long double>(w.commands.State().ModelTime);
        if (now != lastTime) {
            lastTime = now;
            idle = 0;
            return;
        }
        if (++idle < kIdleTurns) return;
        idle = 0;
        if (stepsTaken > 0) {
            reached.push_back(now - target);
            rowsLogged.push_back(w.commands.Instruments().log.size());
        }
        if (stepsTaken == c.steps) {
            w.commands.Click("Button3");
            return;
        }
        ++stepsTaken;
        target = std::floor(now) + 1;
        w.commands.Click("StepButton");
    };
    w.Click("Button1");

    ASSERT_EQ(int(reached.size()), c.steps);
    for (int i = 0; i < c.steps; ++i) {
        EXPECT_GE(reached[i], 0) << "step " << i + 1 << " stopped short of the next whole unit";
        EXPECT_LT(reached[i], frameTime + 1e-9L) << "step " << i + 1 << " went on past the first frame there";
        if (i > 0) {
            EXPECT_EQ(rowsLogged[i], rowsLogged[i - 1] + 1) << "one row of the log per step";
        }
    }
    EXPECT_TRUE(w.commands.State().PauseFlag || w.commands.Ended());
}

INSTANTIATE_TEST_SUITE_P(Instruments, UnitStep, ::testing::ValuesIn(kUnitSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// A step passes its frames at once, on the test's clock as on a fast
// machine: the instruments are shown as it ends, not once for each of the
// 5,000 frames of a unit at the slowest speed.
TEST(UnitStepAtTheSlowestSpeed, ShowsTheInstrumentsWhereItEndsNotOnTheWay) {
    Window w;  // on the test's clock, which the step does not move, however slow the machine
    w.commands.SpeedChange(1);
    w.ChoosePhotonAt(Choice::Subluminal);
    long turn = 0;
    long updatesBefore = 0;
    long updatesAfter = 0;
    std::string readoutAfter;
    w.view.onPump = [&] {
        if (++turn == 10) {
            w.commands.Click("Button4");
            updatesBefore = w.view.instrumentUpdates;
            w.commands.Click("StepButton");
            return;
        }
        if (turn != 11) return;
        updatesAfter = w.view.instrumentUpdates;
        readoutAfter = w.view.instruments.readouts.front().value;
        w.commands.Click("Button3");
    };
    w.Click("Button1");
    EXPECT_GE(std::floor(static_cast<long double>(w.commands.State().ModelTime)) , 101) << "the step reached the next unit";
    EXPECT_LE(updatesAfter - updatesBefore, 3) << "instrument updates during one step";
    EXPECT_GE(updatesAfter - updatesBefore, 1) << "shown where the step ends";
    EXPECT_EQ(readoutAfter.substr(0, 4), "101,") << "the time shown is where the step ended";
}

// ---- Pauses at the key moments ------------------------------------------

struct PauseSeen {
    std::string caption;
    long double time;
    bool showsContinue;  // "Weiter" in place of "Pause"
};

struct AutoPauseCase {
    const char* name;
    Choice location;
    bool autoPause;
    bool instrumentsShown;
    std::vector<long double> pauseTimes;  // closed forms, k = 0.6667
    std::vector<const char*> captionSays;
};

const long double kSubluminalArrival = PhotonArrivalTime(kSubluminalStartX, 100);
const long double kSuperluminalTurn = PhotonTurnTime(kSuperluminalStartX, 100);
const long double kSuperluminalArrival = PhotonArrivalTime(kSuperluminalStartX, 100);
const long double kSuperluminalGalaxyOvertaken = GalaxyOvertakenTime(kSuperluminalStartX, 100);
const long double kStaticArrival = PhotonArrivalTime(kStaticStartX, 100, 0);

const AutoPauseCase kAutoPauseCases[] = {
    // name                       location                 auto   shown  times                                        captions
    {"inside_arrives",            Choice::Subluminal,      true,  true,  {kSubluminalArrival},                        {"rotverschoben"}},
    {"beyond_turns_then_arrives", Choice::Superluminal,    true,  true,  {kSuperluminalTurn, kSuperluminalArrival, kSuperluminalGalaxyOvertaken},
                                                                         {"nimmt seine Entfernung ab", "rotverschoben", "kommt uns von Anfang an näher"}},
    {"static_arrives",            Choice::StaticUniverse,  true,  true,  {kStaticArrival},                            {"ohne Rotverschiebung"}},
    {"off_runs_through",          Choice::Superluminal,    false, true,  {},                                          {}},
    {"hidden_runs_through",       Choice::Superluminal,    true,  false, {},                                          {}},
};

class AutoPause : public ::testing::TestWithParam<AutoPauseCase> {};

TEST_P(AutoPause, StopsAtEachKeyMomentWithItsCaption) {
    const AutoPauseCase& c = GetParam();
    Window w;
    w.commands.SpeedChange(200);
    w.ChoosePhotonAt(c.location);
    w.view.SetSwitch(Switch::InstrumentsToggle, c.instrumentsShown, w.commands);
    w.view.SetSwitch(Switch::AutoPauseBox, c.autoPause, w.commands);

    std::vector<PauseSeen> pauses;
    w.view.onPump = [&] {
        if (!w.commands.State().PauseFlag) return;
        pauses.push_back({w.view.instruments.caption, static_cast<long double>(w.commands.State().ModelTime),
                          w.view.visible[Control::ContinueButton] && !w.view.visible[Control::PauseButton]});
        w.commands.Click("Button5");
    };
    w.Click("Button1");

    ASSERT_EQ(pauses.size(), c.pauseTimes.size());
    EXPECT_EQ(w.view.announcements.size(), c.pauseTimes.size() + 1) << "one per pause, and the end of the run";
    // The stepped run meets the closed form to within 0.15 (see the
    // instruments' tests); the frame that passes the moment pauses, one
    // step of 0.04 at speed 200 later at most.
    constexpr double kTolerance = 0.15 + 0.04;
    for (std::size_t i = 0; i < pauses.size(); ++i) {
        EXPECT_NEAR(double(pauses[i].time), double(c.pauseTimes[i]), kTolerance) << "pause " << i;
        EXPECT_NE(pauses[i].caption.find(c.captionSays[i]), std::string::npos) << pauses[i].caption;
        // The caption is shown once; the status line says that the run waits.
        EXPECT_EQ(w.view.announcements[i], "Der Lauf hält an einem wichtigen Moment an.") << "pause " << i;
        EXPECT_TRUE(pauses[i].showsContinue) << "pause " << i;
    }
    EXPECT_GT(w.commands.State().ModelTime, Extended(2000)) << "the run went on to its end";
}

INSTANTIATE_TEST_SUITE_P(Instruments, AutoPause, ::testing::ValuesIn(kAutoPauseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Frames and pace ----------------------------------------------------

struct ShownHiddenCase {
    const char* name;
    Choice model;
    Choice location;
    bool pickGalaxy;  // click galaxy 7 on the strip before the run
    long frames;      // compared, at speed 200; then "Reset"
};

const ShownHiddenCase kShownHiddenCases[] = {
    // name               model                 location               pick   frames
    {"chain",             Choice::GalaxyChain,  Choice::Superluminal,  false, 3000},
    {"chain_marked",      Choice::GalaxyChain,  Choice::Superluminal,  true,  3000},
    {"photon_beyond",     Choice::GalaxyPhoton, Choice::Superluminal,  false, 4000},  // past the turn-around
    {"photon_inside",     Choice::GalaxyPhoton, Choice::Subluminal,    false, 2500},  // past the arrival
};

struct RunRecord {
    std::vector<std::uint64_t> fingerprints;
    PositionArray galaxyX;
    double photonX;
};

RunRecord RecordRun(const ShownHiddenCase& c, bool shown) {
    Window w;
    w.commands.SpeedChange(200);
    if (c.model == Choice::GalaxyPhoton) w.ChoosePhotonAt(c.location);
    w.view.SetSwitch(Switch::InstrumentsToggle, shown, w.commands);
    if (c.pickGalaxy) {
        w.commands.StripClick(70, kChainGalaxyRow);
        // The marker of the picked galaxy stands in the rows above its disc.
        w.view.skipRowsFrom = kChainGalaxyRow - kChainGalaxyRadius - 12;
        w.view.skipRowsTo = kChainGalaxyRow - kChainGalaxyRadius;
    }
    w.view.keepFingerprints = true;
    w.view.onPump = [&] {
        if (w.view.pumpTurns == c.frames) w.commands.Click("Button6");
    };
    w.Click("Button1");
    return {w.view.fingerprints, w.commands.State().GalaxyX, w.commands.State().PhotonX};
}

class ShownOrHidden : public ::testing::TestWithParam<ShownHiddenCase> {};

TEST_P(ShownOrHidden, RunsTheSameFrames) {
    const ShownHiddenCase& c = GetParam();
    const RunRecord hidden = RecordRun(c, false);
    const RunRecord shown = RecordRun(c, true);
    ASSERT_EQ(shown.fingerprints.size(), hidden.fingerprints.size()) << "frame count";
    long firstDifferent = -1;
    for (std::size_t i = 0; i < shown.fingerprints.size() && firstDifferent < 0; ++i) {
        if (shown.fingerprints[i] != hidden.fingerprints[i]) firstDifferent = long(i);
    }
    EXPECT_EQ(firstDifferent, -1) << "first different frame";
    EXPECT_EQ(shown.galaxyX, hidden.galaxyX);
    EXPECT_EQ(shown.photonX, hidden.photonX);
}

// Paced on the front end's own clock, which moves only while the commands
// wait for a frame's slot, so that the display rate and the pace are
// measured in frames and slots, the same on a busy machine. What a frame
// costs in real time is measured by BM_CommandsRun (bench/commands_bench.cpp).
TEST_P(ShownOrHidden, UpdatesAtTheDisplayRateAndKeepsThePace) {
    const ShownHiddenCase& c = GetParam();
    Window w(FramePacer::Clock::time_point{});
    w.commands.SpeedChange(200);
    if (c.model == Choice::GalaxyPhoton) w.ChoosePhotonAt(c.location);
    if (c.pickGalaxy) w.commands.StripClick(70, kChainGalaxyRow);
    long presentsAtStart = 0;
    bool reset = false;
    // The frames due at a wake-up run back to back, so the reset comes at
    // the first turn after the run has shown its frames.
    w.view.onPump = [&] {
        if (reset || w.view.presents - presentsAtStart < c.frames) return;
        reset = true;
        w.commands.Click("Button6");
    };
    const long updatesBefore = w.view.instrumentUpdates;
    presentsAtStart = w.view.presents;
    const auto start = w.view.clock;
    w.Click("Button1");
    const auto elapsed = w.view.clock - start;
    const long updates = w.view.instrumentUpdates - updatesBefore;

    using std::chrono::duration;
    // The run wakes once per kFramesPerWakeUp slots, so the clock moves in
    // steps of up to that many slots, and an update falls due at most one
    // step after its display interval.
    const duration<double> wakeUp = std::chrono::milliseconds(1000) * double(FormCommands::kFramesPerWakeUp) /
                                    double(FormCommands::kFramesPerSecond);
    const double displays = duration<double>(elapsed) / duration<double>(FormCommands::kDisplayInterval);
    const double slowestDisplays = duration<double>(elapsed) / (duration<double>(FormCommands::kDisplayInterval) + wakeUp);
    // Besides the display rate: Start's reset, and the end of the run.
    EXPECT_LE(updates, long(std::ceil(displays)) + 4) << c.frames << " frames in " << displays << " display intervals";
    EXPECT_GE(updates, long(std::floor(slowestDisplays))) << c.frames << " frames in " << displays << " display intervals";
    const double slots = duration<double>(elapsed) * FormCommands::kFramesPerSecond / duration<double>(std::chrono::seconds(1));
    // The reset comes at the turn after the wake-up that showed the run's
    // frames, up to a wake-up's frames late, and the frame it stops at is
    // shown at the next wake-up.
    EXPECT_NEAR(slots, double(c.frames), 2.0 * FormCommands::kFramesPerWakeUp)
        << "slots taken by " << c.frames << " paced frames";
}

INSTANTIATE_TEST_SUITE_P(Instruments, ShownOrHidden, ::testing::ValuesIn(kShownHiddenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The selected galaxy ------------------------------------------------

struct ClickCase {
    const char* name;
    int x;
    int y;
    int selected;
    bool marked;
};

const ClickCase kStripClicks[] = {
    // name               x     y                          selected                marked
    {"seventh",           70,   kChainGalaxyRow,           7,                      true},
    {"edge_of_reach",     978,  kChainGalaxyRow + 5,       98,                     true},
    {"above_the_row",     70,   kChainGalaxyRow - 6,       kDefaultSelectedGalaxy, false},
    {"grid_row_far_off",  500,  10,                        kDefaultSelectedGalaxy, false},
};

class StripClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(StripClick, SelectsAndMarksTheGalaxyOnACopy) {
    const ClickCase& c = GetParam();
    Window w;
    w.commands.StripClick(c.x, c.y);
    EXPECT_EQ(w.commands.Instruments().selectedGalaxy, c.selected);
    EXPECT_EQ(ReadoutValue(w.view.instruments, "ReadoutGalaxyNumber"), std::to_string(c.selected));

    // The marker's tip stands above a picked galaxy on the strip shown,
    // never on the models' frame.
    const int tipRow = kChainGalaxyRow - kChainGalaxyRadius - 3;
    const int column = int(kChainGalaxySpacing) * c.selected;
    ASSERT_NE(w.view.lastFrame, nullptr);
    EXPECT_EQ(w.view.lastFrame->ColorAt(column, tipRow) == kRed, c.marked);
    EXPECT_NE(w.commands.State().SceneBuffer.Frame().ColorAt(column, tipRow), kRed);
}

INSTANTIATE_TEST_SUITE_P(Instruments, StripClick, ::testing::ValuesIn(kStripClicks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StripClick, SelectsNothingInThePhotonModelOrWithTheInstrumentsHidden) {
    Window photon;
    photon.ChoosePhotonAt(Choice::Superluminal);
    photon.commands.StripClick(70, kChainGalaxyRow);
    EXPECT_EQ(photon.commands.Instruments().selectedGalaxy, kDefaultSelectedGalaxy);

    Window hidden;
    hidden.view.SetSwitch(Switch::InstrumentsToggle, false, hidden.commands);
    hidden.commands.StripClick(70, kChainGalaxyRow);
    EXPECT_EQ(hidden.commands.Instruments().selectedGalaxy, kDefaultSelectedGalaxy);
    EXPECT_FALSE(hidden.view.instruments.shown);
    EXPECT_NE(hidden.view.lastFrame->ColorAt(70, kChainGalaxyRow - kChainGalaxyRadius - 3), kRed)
        << "marked while the instruments are hidden";

    Window unpicked;
    EXPECT_NE(unpicked.view.lastFrame->ColorAt(50, kChainGalaxyRow - kChainGalaxyRadius - 3), kRed)
        << "the default galaxy is marked before a person picked one";
    EXPECT_EQ(ReadoutValue(unpicked.view.instruments, "ReadoutGalaxyNumber"), std::to_string(kDefaultSelectedGalaxy));
}

}  // namespace
}  // namespace orbivast::testing

namespace orbivast::testing {
namespace {

// The switches are the commands': the window opens showing them as the
// commands begin, a change is shown and acts once, setting one as it is
// does nothing, and a click by name turns it over.
TEST(Switches, AreHeldByTheCommandsAndShownAsTheyAre) {
    struct Case {
        const char* name;
        Switch which;
        std::function<bool(const Window&)> acts;  // whether the switch's effect is there
    };
    const Case cases[] = {
        {"instruments", Switch::InstrumentsToggle, [](const Window& w) { return w.view.instruments.shown; }},
        {"auto_pause", Switch::AutoPauseBox,
         [](const Window& w) { return w.commands.Instruments().pauseAtKeyMoments; }},
        {"comoving", Switch::ComovingBox,
         [](const Window& w) { return w.commands.Instruments().spaceTimeView == SpaceTimeView::ComovingDistance; }},
        {"conformal", Switch::ConformalBox,
         [](const Window& w) { return w.commands.Instruments().spaceTimeView == SpaceTimeView::ConformalTime; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        w.ChoosePhotonAt(Choice::Superluminal);
        const bool atStart = kSwitchesAtStart[std::size_t(c.which)];
        EXPECT_EQ(w.view.on.at(c.which), atStart) << "shown as the commands begin";
        EXPECT_EQ(c.acts(w), atStart);

        w.commands.SwitchChange(c.which, !atStart);
        EXPECT_EQ(w.commands.IsOn(c.which), !atStart);
        EXPECT_EQ(w.view.on.at(c.which), !atStart);
        EXPECT_EQ(c.acts(w), !atStart);

        const long updates = w.view.instrumentUpdates;
        w.commands.SwitchChange(c.which, !atStart);
        EXPECT_EQ(w.view.instrumentUpdates, updates) << "set as it is, nothing happens";

        EXPECT_TRUE(w.commands.Click(NameOf(c.which)));
        EXPECT_EQ(w.commands.IsOn(c.which), atStart) << "a click turns it over";
        EXPECT_EQ(w.view.on.at(c.which), atStart);
        EXPECT_EQ(c.acts(w), atStart);
    }
}

}  // namespace
}  // namespace orbivast::testing

namespace orbivast::testing {
namespace {

// The radio buttons' choices are the commands': the window opens showing
// them as the commands begin; a choice is shown, its group's other button
// unchecked, and its handler acts; choosing the checked one again does
// nothing; a galaxy placed by hand shows its location without moving.
TEST(Choices, AreHeldByTheCommandsAndShownAsTheyAre) {
    struct Case {
        const char* name;
        std::vector<const char*> clicks;
        Choice model;
        Choice location;
        bool locationPanelShown;
        double startX;  // the photon model's galaxy, where it is shown
    };
    const Case cases[] = {
        // name                  clicks                                  model                  location                  panel  start
        {"as_the_window_opens",  {},                                     Choice::GalaxyChain,   Choice::Superluminal,     false, 0},
        {"photon",               {"RadioButton2"},                       Choice::GalaxyPhoton,  Choice::Superluminal,     true,  kSuperluminalStartX},
        {"photon_inside",        {"RadioButton2", "RadioButton3"},       Choice::GalaxyPhoton,  Choice::Subluminal,       true,  kSubluminalStartX},
        {"photon_static",        {"RadioButton2", "RadioButton5"},       Choice::GalaxyPhoton,  Choice::StaticUniverse,   true,  kStaticStartX},
        {"chain_again",          {"RadioButton2", "RadioButton3", "RadioButton1"}, Choice::GalaxyChain, Choice::Subluminal, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        for (const char* click : c.clicks) EXPECT_TRUE(w.commands.Click(click)) << click;
        for (const Choice choice : {Choice::GalaxyChain, Choice::GalaxyPhoton, Choice::Subluminal,
                                    Choice::Superluminal, Choice::StaticUniverse})
            EXPECT_EQ(w.commands.IsChecked(choice), choice == c.model || choice == c.location) << NameOf(choice);
        EXPECT_EQ(w.view.model, c.model);
        EXPECT_EQ(w.view.location, c.location);
        EXPECT_EQ(w.view.visible[Control::LocationPanel], c.locationPanelShown);
        EXPECT_EQ(w.commands.SetupNow().model,
                  c.model == Choice::GalaxyPhoton ? LessonModel::GalaxyPhoton : LessonModel::GalaxyChain);
        if (c.model == Choice::GalaxyPhoton) {
            EXPECT_EQ(w.commands.State().StartX, c.startX);
        }

        const long presents = w.view.presents;
        w.commands.Choose(c.model);
        w.commands.Choose(c.location);
        EXPECT_EQ(w.view.presents, presents) << "choosing the checked one again changes nothing";
    }
}

// A key presses what a person could click now, as the commands show it:
// the location's and the light cone's buttons only with their panels, the
// information page covering the rest, Pause or Weiter as shown.
TEST(Keys, PressWhatTheCommandsShow) {
    struct Case {
        const char* name;
        std::vector<const char*> clicks;  // at rest, before the keys
        std::vector<std::pair<const char*, std::optional<Control>>> keys;
    };
    const std::optional<Control> none;
    const Case cases[] = {
        {"at_rest", {},
         {{"S", Control::StartButton}, {"P", Control::PauseButton}, {"3", none}, {"L", none}, {"X", none},
          {"Esc", none}, {"Ctrl+Q", Control::EndButton}, {"B", Control::BeamerBox}, {"F12", none}}},
        {"photon", {"RadioButton2"},
         {{"3", Control::SubluminalChoice}, {"5", Control::StaticChoice}, {"L", Control::LightConeButton}, {"X", none}}},
        {"light_cone_open", {"RadioButton2", "Button9"}, {{"X", Control::CloseLightConeButton}}},
        {"light_cone_closed", {"RadioButton2", "Button9", "Button8"}, {{"X", none}, {"L", Control::LightConeButton}}},
        {"chain_after_photon", {"RadioButton2", "RadioButton1"}, {{"4", none}, {"L", none}}},
        {"information_page", {"Button2"},
         {{"S", none}, {"Ctrl+Q", none}, {"1", none}, {"Esc", Control::BackButton}}},
        {"information_page_closed", {"Button2", "Button7"}, {{"S", Control::StartButton}, {"Esc", none}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        for (const char* click : c.clicks) w.commands.Click(click);
        for (const auto& [key, pressed] : c.keys) EXPECT_EQ(w.commands.ControlForKey(key), pressed) << key;
    }
}

TEST(Keys, PressWeiterWhileARunIsPaused) {
    Window w;
    long turn = 0;
    std::optional<Control> whilePaused;
    w.view.onPump = [&] {
        ++turn;
        if (turn == 1) w.commands.Click("Button4");
        if (turn == 5) {
            whilePaused = w.commands.ControlForKey("P");
            w.commands.Click("Button3");  // Ende: a paused run waits for nothing else
        }
    };
    w.Click("Button1");
    EXPECT_EQ(whilePaused, Control::ContinueButton);
}

TEST(Choices, APlacedGalaxyShowsItsLocationAndKeepsItsPlace) {
    Window w;
    w.ChoosePhotonAt(Choice::Superluminal);
    w.commands.StripClick(100, 10);  // inside the Hubble radius at 150
    EXPECT_EQ(w.view.location, Choice::Subluminal);
    EXPECT_TRUE(w.commands.IsChecked(Choice::Subluminal));
    EXPECT_EQ(w.commands.State().StartX, 100) << "shown, not chosen: the galaxy stays where it was put";
    w.commands.Click("RadioButton3");
    EXPECT_EQ(w.commands.State().StartX, 100) << "the checked location again changes nothing";
    w.commands.Click("RadioButton4");
    w.commands.Click("RadioButton3");
    EXPECT_EQ(w.commands.State().StartX, kSubluminalStartX);
}

}  // namespace
}  // namespace orbivast::testing

namespace orbivast::testing {
namespace {

// The speed bar's position is the commands': kept within the bar's range,
// shown as kept, taken by the next frame composed and by the shared link.
TEST(SpeedBar, IsHeldByTheCommandsWithinItsRange) {
    struct Case {
        const char* name;
        int moved;
        int kept;
    };
    const Case cases[] = {
        {"slowest", 1, 1}, {"middle", 137, 137}, {"fastest", 200, 200}, {"below", 0, 1}, {"beyond", 250, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        EXPECT_EQ(w.view.speed, LessonSetup{}.speed) << "shown as the commands begin";
        w.commands.SpeedChange(c.moved);
        EXPECT_EQ(w.commands.SpeedNow(), c.kept);
        EXPECT_EQ(w.view.speed, c.kept);
        EXPECT_EQ(w.commands.SetupNow().speed, c.kept);
        int composedAt = 0;
        w.view.onPump = [&] {
            composedAt = w.commands.SpeedPosition();
            w.commands.RequestEnd();
        };
        w.Click("Button1");
        EXPECT_EQ(composedAt, c.kept) << "the frame composed takes the bar's speed";
    }
}

}  // namespace
}  // namespace orbivast::testing
