// Going back in a paused run: every route to a frame shows what a run that
// went forward to it shows, the strip, the frame waiting, the positions, the
// light-cone trace, the readouts, the caption, the diagram and the
// measurement file alike, and a run that went back goes on as if it never had.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "commands/run_history.h"
#include "instruments/measurement_csv.h"
#include "models/galaxy_chain.h"
#include "tests/commands/commands_window.h"

namespace orbivast::testing {
namespace {

std::uint64_t Fingerprint(const Bitmap& picture) {
    std::uint64_t hash = 14695981039346656037ull;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) hash = (hash ^ picture.At(x, y)) * 1099511628211ull;
    return hash;
}

// A front end that keeps the light-cone trace as it was plotted since it was last cleared.
class TracingView : public FakeFormView {
public:
    void PlotLightConePixel(int px, int py) override {
        FakeFormView::PlotLightConePixel(px, py);
        trace.emplace_back(px, py);
    }
    void ClearLightCone() override {
        FakeFormView::ClearLightCone();
        trace.clear();
    }
    std::vector<std::pair<int, int>> trace;
};

// Everything a person sees of a paused run, and what they can save.
struct Seen {
    std::uint64_t strip = 0;    // the frame presented
    std::uint64_t waiting = 0;  // the frame composed, waiting at the pump point
    long double time = 0;
    std::vector<double> positions;
    std::vector<std::pair<int, int>> trace;
    std::vector<std::string> readouts;
    std::string caption;
    std::uint64_t diagram = 0;
    std::string measurements;
    bool stepBackEnabled = false;
    TimeBarView timeBar;
    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* out) {
    *out << "t = " << double(seen.time) << ", " << seen.trace.size() << " trace pixels, "
         << seen.measurements.size() << " bytes of measurements, caption \"" << seen.caption << "\"";
}

struct Window2 {
    TracingView view;
    FormCommands commands{view};
    Window2() {
        commands.SetPaced(false);
        commands.FormCreate();
        commands.FormActivate();
    }
};

Seen SeenIn(Window2& w) {
    const ModelState& models = w.commands.State();
    Seen seen;
    seen.strip = Fingerprint(*w.view.lastFrame);
    seen.waiting = Fingerprint(models.SceneBuffer.Frame());
    seen.time = static_cast<long double>(models.ModelTime);
    seen.positions.assign(models.GridX.begin(), models.GridX.end());
    seen.positions.insert(seen.positions.end(), models.GalaxyX.begin(), models.GalaxyX.end());
    for (double x : {models.PhotonX, models.EmitterX, models.HubbleX, models.EventHorizonX}) seen.positions.push_back(x);
    seen.trace = w.view.trace;
    for (const ShownReadout& readout : w.view.instruments.readouts) seen.readouts.push_back(readout.label + readout.value);
    seen.caption = w.view.instruments.caption;
    if (w.view.diagram) seen.diagram = Fingerprint(w.view.diagram->picture);
    seen.measurements = MeasurementCsv(w.commands.Instruments(), CsvStyleFor(','));
    seen.stepBackEnabled = w.view.instruments.stepBackEnabled;
    seen.timeBar = w.view.instruments.timeBar;
    return seen;
}

struct Scene {
    const char* name;
    Choice model;
    Choice location;
    int universeEntry;  // in the universe box
};

void PrintTo(const Scene& scene, std::ostream* out) { *out << scene.name; }

const Scene kScenes[] = {
    {"chain", Choice::GalaxyChain, Choice::Superluminal, 0},
    {"chain_de_sitter", Choice::GalaxyChain, Choice::Superluminal, 2},
    {"photon_inside", Choice::GalaxyPhoton, Choice::Subluminal, 0},
    {"photon_beyond", Choice::GalaxyPhoton, Choice::Superluminal, 0},
    {"photon_static", Choice::GalaxyPhoton, Choice::StaticUniverse, 0},
    {"photon_de_sitter", Choice::GalaxyPhoton, Choice::Superluminal, 2},
    {"photon_radiation", Choice::GalaxyPhoton, Choice::Subluminal, 3},
};

// Matter and dark energy integrate their horizons numerically, which the
// software extended type makes slow: one route, across a checkpoint.
const Scene kDarkEnergy = {"photon_dark_energy", Choice::GalaxyPhoton, Choice::Superluminal, 1};

// A route: what is done at the pump point of each frame, until it says that
// the run is where the route ends.
using Route = std::function<bool(FormCommands& commands, long turn)>;

struct RunOptions {
    bool slowsDown = true;   // to speed 37 from frame 700 on
    bool autoPause = false;  // at the key moments
};

// Runs `scene` at speed 200 (37 from frame 700 on, so that a replay must
// use each frame's own speed), follows `route` and tells what is seen where it ends.
void ChooseScene(Window2& w, const Scene& scene) {
    w.commands.SpeedChange(200);
    if (scene.model == Choice::GalaxyPhoton) {
        w.commands.Choose(Choice::GalaxyPhoton);
        w.commands.Choose(scene.location);
        w.commands.Click("Button9");  // the light cone, so that its trace is kept
    }
    w.commands.UniverseBoxChange(scene.universeEntry);
}

constexpr long kSlowsDownAt = 700;
constexpr int kSlowerSpeed = 37;

Seen SeenAfter(const Scene& scene, const Route& route, RunOptions options = {}) {
    Window2 w;
    if (options.autoPause) w.view.SetSwitch(Switch::AutoPauseBox, true, w.commands);
    ChooseScene(w, scene);
    Seen seen;
    long turn = 0;
    w.view.onPump = [&] {
        ++turn;
        if (turn == kSlowsDownAt && options.slowsDown) w.commands.SpeedChange(kSlowerSpeed);
        if (!route(w.commands, turn)) return;
        seen = SeenIn(w);
        w.commands.Click("Button3");
    };
    w.commands.Click("Button1");
    w.view.RunOut(w.commands);
    EXPECT_TRUE(w.view.closed) << "the route never ended";
    return seen;
}

// Pauses where frame `frame` waits: the pump turns once a frame, unpaced.
Route ForwardTo(long frame) {
    return [=](FormCommands& commands, long turn) {
        if (turn != frame) return false;
        commands.Click("Button4");
        return true;
    };
}

// Pauses at `frame`, then steps back `steps` times (with Shift: frame by frame).
Route BackFrom(long frame, int steps, bool shift) {
    return [=](FormCommands& commands, long turn) {
        if (turn != frame) return false;
        commands.Click("Button4");
        for (int step = 0; step < steps; ++step) commands.Click("StepBackButton", shift);
        return true;
    };
}

// Pauses at `frame`, goes `back` frames back, goes on, and pauses at `frame` again.
Route BackAndOnAgain(long frame, int back) {
    auto wentBackAt = std::make_shared<long>(0);
    return [=](FormCommands& commands, long turn) {
        if (turn == frame && *wentBackAt == 0) {
            commands.Click("Button4");
            for (int step = 0; step < back; ++step) commands.Click("StepBackButton", true);
            commands.Click("Button5");
            *wentBackAt = turn;
            return false;
        }
        if (*wentBackAt == 0 || turn != *wentBackAt + back) return false;
        commands.Click("Button4");
        return true;
    };
}

// Pauses at the first frame whose model time reached `time`, as "Einzelschritt" stops.
Route ForwardToTime(long double time) {
    return [=](FormCommands& commands, long) {
        if (static_cast<long double>(commands.State().ModelTime) < time) return false;
        commands.Click("Button4");
        return true;
    };
}

// Hundredths of a unit of model time, as the time bar counts.
int HundredthsOf(const FormCommands& commands) {
    return int(std::lround(static_cast<long double>(commands.State().ModelTime) * 100));
}

// Drags the time bar to `hundredths`: the run, paused, stands at or just
// past that time (a frame takes less than a fifth of a unit).
void DragTimeBarTo(FormCommands& commands, int hundredths) {
    commands.TimeBarChange(hundredths);
    EXPECT_TRUE(commands.State().PauseFlag) << "dragging the bar pauses the run";
    const long double reached = static_cast<long double>(commands.State().ModelTime) * 100;
    EXPECT_GE(reached, hundredths);
    EXPECT_LT(reached, hundredths + 20);
}

// At `frame`, with the run going, drags the time bar by each of `moves`
// in turn, in hundredths of a unit from where it stands.
Route DragTimeBar(long frame, std::vector<int> moves) {
    return [=](FormCommands& commands, long turn) {
        if (turn != frame) return false;
        for (int by : moves) DragTimeBarTo(commands, HundredthsOf(commands) + by);
        return true;
    };
}

struct RouteCase {
    const char* name;
    std::function<Route()> route;
    // The plain forward route to the same frame, given what the route showed.
    std::function<Route(const Seen& routed)> forward;
};

void PrintTo(const RouteCase& route, std::ostream* out) { *out << route.name; }

const RouteCase kRoutes[] = {
    {"one_frame_back", [] { return BackFrom(40, 1, true); }, [](const Seen&) { return ForwardTo(39); }},
    {"back_to_the_first_frame", [] { return BackFrom(5, 4, true); }, [](const Seen&) { return ForwardTo(1); }},
    {"back_across_a_checkpoint", [] { return BackFrom(1005, 10, true); }, [](const Seen&) { return ForwardTo(995); }},
    {"back_to_a_checkpoint_frame", [] { return BackFrom(1003, 2, true); }, [](const Seen&) { return ForwardTo(1001); }},
    // Three whole units back from frame 720 lead to frames the run took at
    // speed 200, while the bar has stood at 37 since frame 700: to the first
    // frame of the unit reached, as a forward run pausing there.
    {"units_back_past_a_speed_change", [] { return BackFrom(720, 3, false); },
     [](const Seen& routed) { return ForwardToTime(std::floor(routed.time)); }},
    {"back_and_on_again", [] { return BackAndOnAgain(1510, 20); }, [](const Seen&) { return ForwardTo(1510); }},
    // The bar goes to the first frame at or past its time, which a forward
    // run pausing at the routed frame's own time reaches too. Forward, the
    // frames are new and take the speed bar's speed, as a forward run's do:
    // these jumps stay clear of frame 700.
    {"bar_back_past_a_speed_change", [] { return DragTimeBar(1200, {-1234}); },
     [](const Seen& routed) { return ForwardToTime(routed.time); }},
    {"bar_forward", [] { return DragTimeBar(800, {2345}); },
     [](const Seen& routed) { return ForwardToTime(routed.time); }},
    {"bar_back_then_forward", [] { return DragTimeBar(1100, {-200, 300}); },
     [](const Seen& routed) { return ForwardToTime(routed.time); }},
    // Going back twice, then forward past where the run stood: the frames
    // it had composed come back in order, and the rest are composed anew.
    {"bar_back_twice_then_forward", [] { return DragTimeBar(1500, {-100, -200, 500}); },
     [](const Seen& routed) { return ForwardToTime(routed.time); }},
};

using Param = std::tuple<Scene, RouteCase>;
class RoutesToAFrame : public ::testing::TestWithParam<Param> {};

void ExpectSameAsForward(const Scene& scene, const RouteCase& c) {
    const Seen routed = SeenAfter(scene, c.route());
    const Seen forward = SeenAfter(scene, c.forward(routed));
    EXPECT_EQ(routed.strip, forward.strip) << "the strip";
    EXPECT_EQ(routed.waiting, forward.waiting) << "the frame waiting";
    EXPECT_EQ(routed.time, forward.time);
    EXPECT_EQ(routed.positions, forward.positions);
    EXPECT_EQ(routed.trace, forward.trace) << "the light-cone trace";
    EXPECT_EQ(routed.readouts, forward.readouts);
    EXPECT_EQ(routed.caption, forward.caption);
    EXPECT_EQ(routed.diagram, forward.diagram) << "the diagram";
    EXPECT_EQ(routed.measurements, forward.measurements) << "the measurement file";
    EXPECT_EQ(routed.stepBackEnabled, forward.stepBackEnabled);
    EXPECT_EQ(routed.timeBar, forward.timeBar) << "the time bar, " << routed.timeBar.valueText;
}

TEST_P(RoutesToAFrame, ShowWhatTheForwardRunShows) {
    const auto& [scene, c] = GetParam();
    ExpectSameAsForward(scene, c);
}

TEST(RoutesToAFrameWithDarkEnergy, ShowWhatTheForwardRunShows) { ExpectSameAsForward(kDarkEnergy, kRoutes[2]); }

INSTANTIATE_TEST_SUITE_P(Travel, RoutesToAFrame, ::testing::Combine(::testing::ValuesIn(kScenes), ::testing::ValuesIn(kRoutes)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// "Schritt zurück" mirrors "Einzelschritt": from within a unit of model
// time to the first frame at or past its start.
TEST(StepBack, GoesToThePreviousWholeUnitOfModelTime) {
    for (const Scene& scene : {kScenes[0], kScenes[2]}) {
        SCOPED_TRACE(scene.name);
        long double timeThere = 0;
        const Seen back = SeenAfter(scene, [&](FormCommands& commands, long turn) {
            if (turn != 905) return false;
            commands.Click("Button4");
            timeThere = static_cast<long double>(commands.State().ModelTime);
            commands.Click("StepBackButton");
            return true;
        });
        const long double unit = std::ceil(timeThere) - 1;
        EXPECT_GE(back.time, unit);
        EXPECT_LT(back.time, timeThere);
        EXPECT_EQ(back, SeenAfter(scene, ForwardToTime(unit)));
    }
}

// A lesson's `time=` opens the scene with its run paused where a run that
// went forward pauses at that time.
TEST(LessonTime, OpensTheRunPausedWhereAForwardRunPausesThere) {
    struct Case {
        Scene scene;
        int time;  // reached before the speed changes in the forward run
    };
    for (const Case& c : {Case{kScenes[0], 200}, Case{kScenes[3], 120}, Case{kDarkEnergy, 110}}) {
        SCOPED_TRACE(c.scene.name);
        Window2 w;
        w.commands.SpeedChange(200);
        if (c.scene.model == Choice::GalaxyPhoton) {
            w.commands.Choose(Choice::GalaxyPhoton);
            w.commands.Choose(c.scene.location);
            w.commands.Click("Button9");
        }
        w.commands.UniverseBoxChange(c.scene.universeEntry);
        LessonSetup lesson;
        lesson.time = c.time;
        Seen opened;
        w.view.onPump = [&] {
            if (static_cast<long double>(w.commands.State().ModelTime) < c.time) return;
            opened = SeenIn(w);
            EXPECT_TRUE(w.commands.State().PauseFlag);
            EXPECT_EQ(w.view.visible[Control::ContinueButton], true) << "Weiter offered";
            w.commands.Click("Button3");
        };
        w.commands.ApplyLessonTime(lesson);
        w.view.RunOut(w.commands);
        EXPECT_EQ(opened, SeenAfter(c.scene, ForwardToTime(c.time)));
    }
}

struct DisabledCase {
    const char* name;
    std::vector<const char*> clicks;  // at frame 50 of a run
};

const DisabledCase kDisabled[] = {
    {"running", {}},
    {"stopped_while_paused", {"Button4", "Button6"}},
};

class StepBackOutsideAPausedRun : public ::testing::TestWithParam<DisabledCase> {};

// Going back needs a paused run that still goes on; otherwise it changes nothing.
TEST_P(StepBackOutsideAPausedRun, ChangesNothing) {
    const DisabledCase& c = GetParam();
    Seen before;
    Seen after;
    Window2 w;
    w.commands.Choose(Choice::GalaxyPhoton);
    w.commands.Choose(Choice::Subluminal);
    long turn = 0;
    w.view.onPump = [&] {
        if (++turn != 50) return;
        for (const char* name : c.clicks) w.commands.Click(name);
        before = SeenIn(w);
        w.commands.Click("StepBackButton");
        w.commands.Click("StepBackButton", true);
        after = SeenIn(w);
        w.commands.Click("Button3");
    };
    w.commands.Click("Button1");
    w.view.RunOut(w.commands);
    EXPECT_FALSE(before.stepBackEnabled);
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(Travel, StepBackOutsideAPausedRun, ::testing::ValuesIn(kDisabled),
                         [](const auto& info) { return std::string(info.param.name); });

// "Moment ▶" from frame 100 goes to the frame at which a run that pauses at
// its key moments pauses next, and "◀ Moment", later, back to it; with no
// key moment left (the chain has none), to the run's last frame. The
// frames a jump composes take the speed bar's speed, which stays here.
TEST(KeyMoments, JumpToWhereARunPausingAtThemPauses) {
    constexpr RunOptions kSteady{.slowsDown = false};
    for (const Scene& scene : kScenes) {
        SCOPED_TRACE(scene.name);
        const Seen jumped = SeenAfter(
            scene,
            [](FormCommands& commands, long turn) {
                if (turn != 100) return false;
                commands.Click("NextMomentButton");
                return true;
            },
            kSteady);
        if (scene.model == Choice::GalaxyChain) {
            EXPECT_GE(jumped.time, 2000) << "to the run's end";
            EXPECT_LT(jumped.time, 2001);
            continue;
        }
        EXPECT_NE(jumped.caption, "");
        const Seen paused = SeenAfter(
            scene,
            [](FormCommands& commands, long turn) {
                if (!commands.State().PauseFlag) return false;
                if (turn > 100) return true;
                commands.Click("Button5");  // a moment before frame 100
                return false;
            },
            {.slowsDown = false, .autoPause = true});
        EXPECT_EQ(jumped, paused);
        auto jumpedAt = std::make_shared<long>(0);
        const Seen back = SeenAfter(scene, [=](FormCommands& commands, long turn) {
            if (turn == 100) {
                commands.Click("NextMomentButton");
                commands.Click("Button5");
                *jumpedAt = turn;
                return false;
            }
            if (*jumpedAt == 0 || turn != *jumpedAt + 30) return false;
            commands.Click("PreviousMomentButton");
            return true;
        }, kSteady);
        EXPECT_EQ(back, jumped);
    }
}

// Stopped while paused, the run takes no more commands of the bar, which
// stands disabled.
TEST(TimeBar, OfAStoppedRunIsDisabledAndChangesNothing) {
    Window2 w;
    Seen before;
    Seen after;
    long turn = 0;
    w.view.onPump = [&] {
        if (++turn != 50) return;
        w.commands.Click("Button4");
        w.commands.Click("Button6");
        before = SeenIn(w);
        w.commands.TimeBarChange(HundredthsOf(w.commands) + 500);
        w.commands.TimeBarChange(0);
        after = SeenIn(w);
        w.commands.Click("Button3");
    };
    w.commands.Click("Button1");
    w.view.RunOut(w.commands);
    EXPECT_FALSE(before.timeBar.enabled);
    EXPECT_EQ(after, before);
}

// The information page stops the run; after "zurück" the scene shows its
// start, but the bar still takes the stopped run up again, paused, at the
// frame a forward run shows at that time, before or past where it stopped.
TEST(TimeBar, TakesUpTheRunTheInformationPageStopped) {
    struct Visit {
        const char* name;
        int by;  // hundredths of a unit from where the run stopped
    };
    for (const Scene& scene : {kScenes[0], kScenes[3]}) {
        for (const Visit visit : {Visit{"back", -700}, Visit{"forward", 900}}) {
            SCOPED_TRACE(std::string(scene.name) + ", " + visit.name);
            Window2 w;
            ChooseScene(w, scene);
            long turn = 0;
            int stoppedAt = 0;
            w.view.onPump = [&] {
                if (++turn == kSlowsDownAt) w.commands.SpeedChange(kSlowerSpeed);
                if (turn != 2500) return;  // past two checkpoints
                stoppedAt = HundredthsOf(w.commands);
                w.commands.Click("Button2");
            };
            w.commands.Click("Button1");
            w.view.RunOut(w.commands);
            ASSERT_EQ(w.commands.RunDepth(), 0) << "the information page stopped the run";
            w.commands.Click("Button7");
            EXPECT_TRUE(w.view.instruments.timeBar.enabled);

            w.commands.TimeBarChange(stoppedAt + visit.by);
            EXPECT_EQ(w.commands.RunDepth(), 1);
            EXPECT_TRUE(w.commands.State().PauseFlag);
            const Seen visited = SeenIn(w);
            EXPECT_EQ(visited, SeenAfter(scene, ForwardToTime(visited.time)));
        }
    }
}

// What Reset or another scene ends is not taken up: only the information
// page's look aside keeps the run.
TEST(TimeBar, LeavesARunEndedByResetOrAnotherScene) {
    struct Ending {
        const char* name;
        std::vector<const char*> clicks;  // at frame 300 of a chain's run
    };
    const Ending endings[] = {
        {"reset", {"Button6"}},
        {"information page, then another model", {"Button2", "Button7", "RadioButton2"}},
        {"information page, then Start", {"Button2", "Button7", "Button1"}},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        Window2 w;
        long turn = 0;
        w.view.onPump = [&] {
            if (++turn != 300) return;
            for (const char* click : ending.clicks) {
                w.commands.Click(click);
            }
            // A Start began a new run: it is stopped, as the others.
            w.commands.Click("Button6");
        };
        w.commands.Click("Button1");
        w.view.RunOut(w.commands);
        EXPECT_FALSE(w.view.instruments.timeBar.enabled);
        w.commands.TimeBarChange(50000);
        EXPECT_EQ(w.commands.RunDepth(), 0);
    }
}

// At rest the bar stands at the scene's start, disabled, and a drag starts nothing.
TEST(TimeBar, AtRestStartsNoRun) {
    Window2 w;
    w.commands.TimeBarChange(100000);
    EXPECT_EQ(w.commands.RunDepth(), 0);
    EXPECT_FALSE(w.view.instruments.timeBar.enabled);
    EXPECT_EQ(w.view.instruments.timeBar.value, w.view.instruments.timeBar.start);
}

// To the bar's end, the run waits paused at its last frame, past 2000; it
// ends when it goes on, as a run that went there does. A screen reader
// hears the time with two decimals, in the language's decimal mark.
TEST(TimeBar, ToItsEndWaitsAtTheLastFrame) {
    Window2 w;
    bool dragged = false;
    w.view.onPump = [&] {
        if (dragged) return;
        dragged = true;
        w.commands.TimeBarChange(kTimeBarEnd);
        EXPECT_GE(static_cast<long double>(w.commands.State().ModelTime), 2000);
        EXPECT_EQ(w.view.instruments.timeBar.value, kTimeBarEnd);
        EXPECT_EQ(w.view.instruments.timeBar.valueText.substr(0, 8), "t = 2000") << w.view.instruments.timeBar.valueText;
        EXPECT_EQ(w.view.instruments.timeBar.valueText.size(), std::string("t = 2000,00").size());
        EXPECT_EQ(w.view.instruments.timeBar.valueText[8], ',');
        EXPECT_EQ(w.commands.RunDepth(), 1);
        w.commands.Click("Button5");
    };
    w.commands.Click("Button1");
    w.view.RunOut(w.commands);
    EXPECT_TRUE(dragged);
    EXPECT_EQ(w.commands.RunDepth(), 0);
    EXPECT_EQ(w.view.statusLine, "Der Lauf ist beendet: Die Modellzeit hat 2000 erreicht.");
}

// Going back sets the later frames aside; going forward again takes them up
// as far as the speed bar stands where they were composed, and composes the
// rest anew at its speed, as a forward run would.
TEST(TimeBar, GoesForwardAgainAsAForwardRunAtTheSpeedBarsSpeed) {
    struct Case {
        const char* name;
        int speedAfterGoingBack;
    };
    for (const Case c : {Case{"same_speed", 100}, Case{"faster", 150}, Case{"slower", 37}}) {
        SCOPED_TRACE(c.name);
        const Scene& scene = kScenes[2];
        long double wentBackTo = 0;
        int forwardTo = 0;
        Seen routed;
        {
            Window2 w;
            ChooseScene(w, scene);
            w.commands.SpeedChange(100);
            long turn = 0;
            w.view.onPump = [&] {
                if (++turn != 1500) return;
                const int now = HundredthsOf(w.commands);
                DragTimeBarTo(w.commands, now - 500);
                wentBackTo = static_cast<long double>(w.commands.State().ModelTime);
                w.commands.SpeedChange(c.speedAfterGoingBack);
                forwardTo = now + 700;
                DragTimeBarTo(w.commands, forwardTo);
                routed = SeenIn(w);
                w.commands.Click("Button3");
            };
            w.commands.Click("Button1");
            w.view.RunOut(w.commands);
        }
        Window2 w;
        ChooseScene(w, scene);
        w.commands.SpeedChange(100);
        Seen forward;
        w.view.onPump = [&] {
            const long double time = static_cast<long double>(w.commands.State().ModelTime);
            if (time >= wentBackTo) w.commands.SpeedChange(c.speedAfterGoingBack);
            if (time * 100 < forwardTo) return;
            w.commands.Click("Button4");
            forward = SeenIn(w);
            w.commands.Click("Button3");
        };
        w.commands.Click("Button1");
        w.view.RunOut(w.commands);
        EXPECT_EQ(routed.time, forward.time);
        EXPECT_EQ(routed.strip, forward.strip) << "the strip";
        EXPECT_EQ(routed.waiting, forward.waiting) << "the frame waiting";
        EXPECT_EQ(routed.positions, forward.positions);
        EXPECT_EQ(routed.trace, forward.trace) << "the light-cone trace";
        EXPECT_EQ(routed.measurements, forward.measurements) << "the measurement file";
    }
}

TEST(RunHistory, KeepsACheckpointEveryIntervalAndSetsAsideFromAFrame) {
    ModelState models;
    InstrumentState instruments;
    ChainRun run(models);
    RunHistory history;
    for (long frame = 1; frame <= 2500; ++frame) {
        history.BeforeComposing(models, run, instruments, 100);
        history.Composed((long double)frame);
    }
    EXPECT_EQ(history.CheckpointBefore(1).frame, 1);
    EXPECT_EQ(history.CheckpointBefore(1001).frame, 1);
    EXPECT_EQ(history.CheckpointBefore(1002).frame, 1001);
    EXPECT_EQ(history.CheckpointBefore(2500).frame, 2001);
    EXPECT_EQ(history.FirstFrameAt(17), 17);
    EXPECT_EQ(history.FirstFrameAt(16.5L), 17);
    EXPECT_EQ(history.FirstFrameAt(3000), 2501);
    std::vector<Sample> log(25);
    history.SetAsideFrom(1001, log, 10);
    EXPECT_EQ(history.Frames(), 1000);
    EXPECT_EQ(history.CheckpointBefore(2500).frame, 1);

    // Composed again at their own speed, frames stay aside; the rest are taken up.
    for (long frame = 1001; frame <= 1200; ++frame) {
        history.BeforeComposing(models, run, instruments, 100);
        history.Composed((long double)frame);
    }
    log.resize(12);
    EXPECT_EQ(history.TakeUpSetAside(37, log), 0) << "composed at another speed";
    EXPECT_EQ(history.TakeUpSetAside(100, log), 1300);
    EXPECT_EQ(history.Frames(), 2500);
    EXPECT_EQ(history.CheckpointBefore(2500).frame, 2001);
    EXPECT_EQ(history.CheckpointBefore(1500).frame, 1001) << "one checkpoint per interval, none twice";
    EXPECT_EQ(history.FirstFrameAt(2222), 2222);
    EXPECT_EQ(log.size(), 25u);
    EXPECT_EQ(history.TakeUpSetAside(100, log), 0) << "nothing left aside";

    // At another speed the frames set aside are forgotten.
    history.SetAsideFrom(2001, log, 20);
    history.BeforeComposing(models, run, instruments, 50);
    history.Composed(2001);
    EXPECT_EQ(history.TakeUpSetAside(100, log), 0);
    EXPECT_EQ(history.TakeUpSetAside(50, log), 0);
}

}  // namespace
}  // namespace orbivast::testing
