// Run control through the real window. A run is stepped by the window's
// clock, and every other command reaches it between two ticks, at the
// pump point of the frame that waits then, so each session below is a
// script of commands arriving at chosen ticks (unpaced, one frame each),
// as a person's clicks would, followed by the outcome: frames run,
// flags, what is shown, and what the strip and the light-cone plot hold,
// compared with what the models themselves present when replayed without
// the window at the same speeds.
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "models/galaxy_chain.h"
#include "models/galaxy_photon.h"
#include "tests/models/fake_window.h"
#include "tests/ui/window_fixture.h"

namespace orbivast::testing {
namespace {

constexpr Choice kChain = Choice::GalaxyChain;
constexpr Choice kPhoton = Choice::GalaxyPhoton;

// A frame count meaning "the whole run": in expected frame counts, as many
// frames as the model needs to pass its end time at the run's speeds; in a
// replayed picture, as many frames as the first run actually ran.
constexpr long kWholeRun = -1;

// Beyond these the session is taken to hang and is cut short.
constexpr long kMaxPausedTurns = 2000;
constexpr long kMaxFramesPerRun = 30000;

const char* ModelName(Choice model) { return model == kChain ? "chain" : "photon"; }

// ---- what the models present, replayed without the window ----

struct SpeedChange {
    long frame;  // the speed bar was moved during this frame's pump,
    int speed;   // to this position; the next frame steps with it
    auto operator<=>(const SpeedChange&) const = default;
};

struct Speeds {
    int start = 100;
    std::vector<SpeedChange> changes;
    auto operator<=>(const Speeds&) const = default;
};

struct Replay {
    long frames = 0;
    Bitmap screen{kStripWidth, kStripHeight};
    Bitmap plot{kLightConePlotWidth, kLightConePlotHeight};
    PositionArray gridX{};
    PositionArray galaxyX{};
    double photonX = 0;
    double emitterX = 0;
};

// The initial scene (frames 0) or the run of `frames` frames (kWholeRun:
// until it ends by time) that a model presents by itself, starting from a
// fresh state. The plot keeps only the points of frames from `plotSince` on.
// Replays are kept, as the long ones cost as much as the run they mirror.
const Replay& Replayed(Choice model, Choice location, const Speeds& speeds, long frames, long plotSince = 1) {
    using Key = std::tuple<Choice, Choice, Speeds, long, long>;
    static std::map<Key, Replay> replays;
    const Key key{model, location, speeds, frames, plotSince};
    if (auto found = replays.find(key); found != replays.end()) return found->second;

    ModelState state;
    FakeWindow window(state);
    window.model = model;
    window.location = location;
    window.speed = speeds.start;
    window.onPump = [&](long) {
        for (const SpeedChange& change : speeds.changes) {
            if (change.frame == window.frames) window.speed = change.speed;
        }
        if (window.frames == plotSince - 1) window.plot = Bitmap(kLightConePlotWidth, kLightConePlotHeight);
        if (frames != kWholeRun && window.frames >= frames) state.StopFlag = true;
    };
    model == kChain ? ShowChainStart(state, window) : ShowPhotonStart(state, window);
    if (frames != 0) {
        state.StopFlag = false;
        model == kChain ? RunChain(state, window) : RunPhoton(state, window);
    }
    Replay replay;
    replay.frames = window.frames;
    replay.screen = window.screen;
    replay.plot = window.plot;
    replay.gridX = state.GridX;
    replay.galaxyX = state.GalaxyX;
    replay.photonX = state.PhotonX;
    replay.emitterX = state.EmitterX;
    return replays.emplace(key, std::move(replay)).first->second;
}

// ---- what a session expects to see ----

// A picture the strip may show.
enum class Shows { kInitialScene, kReplayedRun, kComposedFrame, kUnchecked };
struct Picture {
    Shows shows;
    Choice model = kChain;
    long frames = 0;
};
Picture InitialScene(Choice model) { return {Shows::kInitialScene, model, 0}; }
// The model's frame after `frames` frames of the first run, at its speeds.
Picture RunFrame(Choice model, long frames) { return {Shows::kReplayedRun, model, frames}; }
// Whatever the scene buffer holds: the last frame composed, presented.
Picture ComposedFrame() { return {Shows::kComposedFrame}; }
Picture AnyPicture() { return {Shows::kUnchecked}; }

std::string Describe(const Picture& picture) {
    std::ostringstream text;
    switch (picture.shows) {
        case Shows::kInitialScene:
            text << "the " << ModelName(picture.model) << "'s initial scene";
            break;
        case Shows::kReplayedRun:
            text << "the " << ModelName(picture.model) << "'s frame " << picture.frames;
            break;
        case Shows::kComposedFrame:
            text << "the scene buffer's frame";
            break;
        case Shows::kUnchecked:
            text << "anything";
            break;
    }
    return text.str();
}

// The light-cone trace.
enum class TraceIs { kUnchecked, kErased, kReplayed };
struct Trace {
    TraceIs is;
    long since = 1;  // kReplayed: the photon's points from this frame of the first run on
};
Trace TraceErased() { return {TraceIs::kErased}; }
Trace TraceSince(long frame) { return {TraceIs::kReplayed, frame}; }
Trace AnyTrace() { return {TraceIs::kUnchecked}; }

struct Outcome {
    std::vector<long> frames;  // per run, in order of starting
    bool stop;
    bool pause;
    const char* shown;  // controls, by caption or name, separated by ", "
    const char* hidden;
    bool windowOpen;
    Picture strip;
    Trace trace;
};

class RunControlTest;
using Action = std::function<void(RunControlTest&)>;

struct Step {
    int run;          // 1: the run of the first "Start", the others numbered in order of starting
    long frame;       // 1: the run's first frame
    long pausedTurn;  // 0: the frame's first turn of the pump; n: its n-th turn while paused
    Action action;
};

struct Session {
    const char* name;
    Choice model;                // chosen before "Start"
    int speed;                   // the speed bar before "Start"
    std::vector<Action> before;  // further commands before "Start"
    std::vector<Step> script;    // commands inside the pump
    std::vector<Action> after;   // commands once "Start" has returned
    Outcome expect;
};

void PrintTo(const Session& session, std::ostream* out) { *out << session.name; }

std::vector<std::string> SplitList(const char* list) {
    std::vector<std::string> names;
    std::string text(list);
    for (std::size_t begin = 0; begin < text.size();) {
        std::size_t end = text.find(", ", begin);
        if (end == std::string::npos) end = text.size();
        if (end > begin) names.push_back(text.substr(begin, end - begin));
        begin = end + 2;
    }
    return names;
}

// ---- the fixture: a shown window whose pump runs a script ----

class RunControlTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        if (HasFatalFailure()) return;
        form_->SetPumpHook([this] { OnPumpTurn(); });
    }

    // A control by its object name, or a button by its caption.
    QWidget* Find(const std::string& nameOrCaption) const {
        const QString key = QString::fromStdString(nameOrCaption);
        if (auto* control = form_->findChild<QWidget*>(key)) return control;
        for (auto* button : form_->findChildren<QAbstractButton*>()) {
            if (button->text() == key) return button;
        }
        ADD_FAILURE() << "no control named or captioned \"" << nameOrCaption << "\"";
        return nullptr;
    }

    void Press(const std::string& nameOrCaption) const {
        QWidget* control = Find(nameOrCaption);
        if (!control) return;
        const QByteArray name = control->objectName().toLatin1();
        Click(name.constData());
    }

    void PressKey(const std::string& nameOrCaption, Qt::Key key) const {
        if (QWidget* control = Find(nameOrCaption)) QTest::keyClick(control, key);
    }

    TForm1& Form() const { return *form_; }
    QScrollBar* SpeedBar() const { return Control<QScrollBar>("ScrollBar1"); }
    int Speed() const { return SpeedBar()->value(); }

    Choice CheckedLocation() const {
        if (Control<QRadioButton>("RadioButton3")->isChecked()) return Choice::Subluminal;
        if (Control<QRadioButton>("RadioButton5")->isChecked()) return Choice::StaticUniverse;
        return Choice::Superluminal;
    }

    // The speeds of a run as it went, or the speed bar's for a run yet to come.
    Speeds SpeedsOfRun(std::size_t run) const {
        if (run < runs_.size()) return runs_[run].speeds;
        return Speeds{Speed(), {}};
    }

    const Replay& ReplayOf(Choice model, long frames, long plotSince = 1) const {
        if (frames == kWholeRun) frames = runs_.empty() ? 0 : runs_[0].frames;
        return Replayed(model, CheckedLocation(), SpeedsOfRun(0), frames, plotSince);
    }

    void ExpectStripShows(const Picture& picture, const std::string& where) const {
        QImage expected;
        switch (picture.shows) {
            case Shows::kUnchecked:
                return;
            case Shows::kInitialScene:
            case Shows::kReplayedRun:
                expected = ToQImage(ReplayOf(picture.model, picture.frames).screen);
                break;
            case Shows::kComposedFrame:
                expected = ToQImage(form_->State().SceneBuffer.Frame());
                break;
        }
        ExpectSameImage(Strip(), expected, where + ": the strip should show " + Describe(picture));
    }

    // What a repaint of the strip puts on the screen: the frame last presented.
    void ExpectStripOnScreen(const std::string& where) const {
        const QImage onScreen = Control("PaintBox1")->grab().toImage();
        ExpectSameImage(onScreen, Strip().convertToFormat(QImage::Format_RGB32),
                        where + ": the repainted strip should show the frame last presented");
    }

    void ExpectStripDoesNotShow(const Picture& picture, const std::string& where) const {
        const QImage unexpected = ToQImage(ReplayOf(picture.model, picture.frames).screen);
        EXPECT_FALSE(Strip().convertToFormat(QImage::Format_RGB32) == unexpected)
            << where << ": the strip should no longer show " << Describe(picture);
    }

    static void ExpectSameImage(const QImage& actualImage, const QImage& expected, const std::string& what) {
        const QImage actual = actualImage.convertToFormat(QImage::Format_RGB32);
        if (actual.size() != expected.size()) {
            ADD_FAILURE() << what << ": size " << actual.width() << "x" << actual.height() << ", expected "
                          << expected.width() << "x" << expected.height();
            return;
        }
        long differing = 0;
        QPoint first;
        for (int y = 0; y < actual.height(); ++y) {
            for (int x = 0; x < actual.width(); ++x) {
                if (actual.pixel(x, y) == expected.pixel(x, y)) continue;
                if (differing++ == 0) first = QPoint(x, y);
            }
        }
        EXPECT_EQ(differing, 0) << what << ": first difference at (" << first.x() << ", " << first.y()
                                << "), shown #" << std::hex << actual.pixel(first) << ", expected #"
                                << expected.pixel(first) << std::dec;
    }

    // The model's positions after the first run, against its replay.
    void ExpectPositionsOfRun(Choice model, long frames, const std::string& where) const {
        const Replay& replay = ReplayOf(model, frames);
        const ModelState& state = form_->State();
        for (int i = 1; i <= kGridLineCount; ++i) {
            EXPECT_EQ(state.GridX[i], replay.gridX[i]) << where << ": grid line " << i;
        }
        if (model == kChain) {
            for (int i = 1; i <= kGalaxyCount; ++i) {
                EXPECT_EQ(state.GalaxyX[i], replay.galaxyX[i]) << where << ": galaxy " << i;
            }
        } else {
            EXPECT_EQ(state.PhotonX, replay.photonX) << where << ": photon";
            EXPECT_EQ(state.EmitterX, replay.emitterX) << where << ": emitting galaxy";
        }
    }

    void ExpectTrace(const Trace& trace, const std::string& where) const {
        if (trace.is == TraceIs::kUnchecked) return;
        const QImage& actual = Control<PlotView>("PaintBox2")->Trace();
        const Bitmap* expected = nullptr;
        if (trace.is == TraceIs::kReplayed) {
            expected = &ReplayOf(kPhoton, kWholeRun, trace.since).plot;
        }
        auto expectedAt = [&](int x, int y) { return expected && expected->ColorAt(x, y) == kBlue; };
        auto actualAt = [&](int x, int y) {
            if (actual.isNull()) return false;
            const QRgb pixel = actual.pixel(x, y);
            return qAlpha(pixel) != 0 && (pixel & 0xFFFFFFu) == 0x0000FFu;
        };
        const std::string what = trace.is == TraceIs::kErased
                                     ? "erased"
                                     : "the points from frame " + std::to_string(trace.since) + " on";
        long expectedPoints = 0;
        long differing = 0;
        QPoint first;
        for (int y = 0; y < kLightConePlotHeight; ++y) {
            for (int x = 0; x < kLightConePlotWidth; ++x) {
                expectedPoints += expectedAt(x, y);
                if (expectedAt(x, y) == actualAt(x, y)) continue;
                if (differing++ == 0) first = QPoint(x, y);
            }
        }
        if (trace.is == TraceIs::kReplayed) {
            ASSERT_GT(expectedPoints, 0)
                << where << ": the replay plots nothing, so the trace check says nothing";
        }
        EXPECT_EQ(differing, 0) << where << ": the light-cone trace should be " << what << "; " << differing
                                << " pixels differ, the first at (" << first.x() << ", " << first.y() << ")";

        // And that is what the panel shows, when it is shown.
        QWidget* panel = Control("Panel4");
        if (!panel || !panel->isVisible()) return;
        const QImage screen = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint plotOrigin = Control("PaintBox2")->pos();
        long wrongOnScreen = 0;
        for (int y = 0; y < kLightConePlotHeight; ++y) {
            for (int x = 0; x < kLightConePlotWidth; ++x) {
                const bool blue = screen.pixel(plotOrigin + QPoint(x, y)) == qRgb(0, 0, 255);
                wrongOnScreen += blue != expectedAt(x, y);
            }
        }
        EXPECT_EQ(wrongOnScreen, 0) << where << ": on screen, the light-cone plot should show " << what;
    }

    void ExpectShownAndHidden(const char* shown, const char* hidden, const std::string& where) const {
        for (const std::string& name : SplitList(shown)) {
            QWidget* control = Find(name);
            EXPECT_TRUE(control && control->isVisible()) << where << ": \"" << name << "\" should be shown";
        }
        for (const std::string& name : SplitList(hidden)) {
            QWidget* control = Find(name);
            EXPECT_TRUE(control && !control->isVisible()) << where << ": \"" << name << "\" should be hidden";
        }
    }

    // Runs a script: each step's command is given at its moment of the pump.
    void SetScript(std::vector<Step> steps) {
        steps_ = std::move(steps);
        fired_.assign(steps_.size(), false);
    }

    // Fails for every step whose moment never came.
    void ExpectAllStepsReached() const {
        for (std::size_t i = 0; i < steps_.size(); ++i) {
            EXPECT_TRUE(fired_[i]) << "step never reached: run " << steps_[i].run << ", frame "
                                   << steps_[i].frame << ", paused turn " << steps_[i].pausedTurn;
        }
    }

    std::vector<long> FramesPerRun() const {
        std::vector<long> frames;
        for (const RunRecord& run : runs_) frames.push_back(run.frames);
        return frames;
    }

    // Called at every turn of the pump in which nothing of the script is due.
    std::function<void(int run, long frame, long pausedTurn)> onTurn;
    int deepestRun = 0;  // the greatest run depth seen in the pump
    // Set for paced runs, whose pump also turns after sleeping until a frame
    // is due; a paused turn then means any further turn in the same frame.
    bool pacedTurns = false;

    // Where the script stands, for failure messages.
    std::string where;

private:
    // Every frame moves some of these: the grid, the chain or the photon.
    using Fingerprint = std::array<double, 4>;
    Fingerprint FingerprintOfModel() const {
        const ModelState& state = form_->State();
        return {state.GridX[1], state.GalaxyX[1], state.PhotonX, state.EmitterX};
    }

    struct RunRecord {
        Fingerprint fingerprint{};
        long frames = 0;
        long pausedTurn = 0;
        bool pausedAtEnd = false;  // the pump keeps turning in the same frame
        bool inTurn = false;       // a command's own pump, inside a turn of this run
        Speeds speeds;
        int lastSpeed = 0;
    };

    // A Start in a turn composes the new run's first frame, whose pump point
    // is the rest of that turn: the script's steps for it come at once.
    void OnPumpTurn() {
        for (int depth = form_->RunDepth(); TurnOfInnermostRun(), form_->RunDepth() > depth;)
            depth = form_->RunDepth();
    }

    void TurnOfInnermostRun() {
        const int depth = form_->RunDepth();
        deepestRun = std::max(deepestRun, depth);
        if (depth <= 0) return;  // a command pumping while no run is active
        // The runs inside this one have ended; its own frame still waits,
        // and this is a further turn of it.
        bool innerEnded = false;
        if (int(active_.size()) > depth) {
            active_.resize(std::size_t(depth));
            innerEnded = true;
        }
        while (int(active_.size()) < depth) {
            active_.push_back(runs_.size());
            RunRecord run;
            run.speeds.start = run.lastSpeed = Speed();
            runs_.push_back(run);
        }
        const std::size_t index = active_[std::size_t(depth) - 1];
        if (runs_[index].inTurn) return;
        // Unpaced, a run's pump turns again in the same frame only while it is
        // paused; paced, also after sleeping until the frame is due, and only
        // the model's moving tells a new frame from that.
        const Fingerprint now = FingerprintOfModel();
        const bool sameFrame = innerEnded || runs_[index].pausedAtEnd ||
                               (pacedTurns && runs_[index].frames > 0 && now == runs_[index].fingerprint);
        runs_[index].fingerprint = now;
        if (sameFrame) {
            ++runs_[index].pausedTurn;
        } else {
            ++runs_[index].frames;
            runs_[index].pausedTurn = 0;
        }
        runs_[index].inTurn = true;
        const int run = int(index) + 1;
        const long frame = runs_[index].frames;
        const long turn = runs_[index].pausedTurn;

        // Runs started inside this turn add records, so `runs_` is indexed afresh below.
        for (std::size_t i = 0; i < steps_.size(); ++i) {
            const Step& step = steps_[i];
            if (fired_[i] || step.run != run || step.frame != frame || step.pausedTurn != turn) continue;
            fired_[i] = true;
            where = "run " + std::to_string(run) + ", frame " + std::to_string(frame) + ", paused turn " +
                    std::to_string(turn);
            step.action(*this);
        }
        if (onTurn) onTurn(run, frame, turn);
        if (turn > kMaxPausedTurns) {
            ADD_FAILURE() << "run " << run << " is still paused in frame " << frame << " after " << turn
                          << " turns of the pump; released and stopped";
            form_->State().PauseFlag = false;
            form_->State().StopFlag = true;
        }
        if (frame > kMaxFramesPerRun && turn == 0) {
            ADD_FAILURE() << "run " << run << " does not end: frame " << frame << "; stopped";
            form_->State().StopFlag = true;
        }

        RunRecord& record = runs_[index];
        record.inTurn = false;
        record.pausedAtEnd = form_->State().PauseFlag;
        if (Speed() != record.lastSpeed) {
            record.lastSpeed = Speed();
            record.speeds.changes.push_back({frame, record.lastSpeed});
        }
    }

    std::vector<Step> steps_;
    std::vector<bool> fired_;
    std::vector<RunRecord> runs_;      // in order of starting
    std::vector<std::size_t> active_;  // the runs now active, outermost first
};

// ---- commands and checks a script can give ----

Action Press(const char* nameOrCaption) {
    return [=](RunControlTest& t) { t.Press(nameOrCaption); };
}
Action PressKey(const char* nameOrCaption, Qt::Key key) {
    return [=](RunControlTest& t) { t.PressKey(nameOrCaption, key); };
}
Action SetSpeed(int position) {
    return [=](RunControlTest& t) { t.SpeedBar()->setValue(position); };
}
// Closing the window by its frame, not by "Ende".
Action CloseWindow() {
    return [](RunControlTest& t) { t.Form().close(); };
}
// Ends the run after this frame, without drawing anything as a command would.
Action Stop() {
    return [](RunControlTest& t) { t.Form().State().StopFlag = true; };
}
Action Repaint(const char* name) {
    return [=](RunControlTest& t) {
        if (QWidget* control = t.Find(name)) control->repaint();
    };
}
Action ExpectStrip(Picture picture) {
    return [=](RunControlTest& t) { t.ExpectStripShows(picture, t.where); };
}
Action ExpectStripNot(Picture picture) {
    return [=](RunControlTest& t) { t.ExpectStripDoesNotShow(picture, t.where); };
}
Action ExpectShown(const char* shown, const char* hidden) {
    return [=](RunControlTest& t) { t.ExpectShownAndHidden(shown, hidden, t.where); };
}
Action ExpectFlags(bool stop, bool pause) {
    return [=](RunControlTest& t) {
        EXPECT_EQ(t.Form().State().StopFlag, stop) << t.where << ": StopFlag";
        EXPECT_EQ(t.Form().State().PauseFlag, pause) << t.where << ": PauseFlag";
    };
}
Action ExpectDepth(int depth) {
    return [=](RunControlTest& t) { EXPECT_EQ(t.Form().RunDepth(), depth) << t.where << ": runs active"; };
}
Action ExpectSpeed(int position) {
    return [=](RunControlTest& t) { EXPECT_EQ(t.Speed(), position) << t.where << ": speed bar"; };
}
Action ExpectTraceIs(Trace trace) {
    return [=](RunControlTest& t) { t.ExpectTrace(trace, t.where); };
}
Action ExpectFirstGalaxyNear(double x, double tolerance) {
    return [=](RunControlTest& t) {
        EXPECT_NEAR(t.Form().State().GalaxyX[1], x, tolerance) << t.where << ": first galaxy of the chain";
    };
}

// A whole chain run stretches space by about (2000 / t0)^0.6667 from its
// start time t0 = 1 / 0.006 on; begun later, by less.
double ChainStretch(double fromTime) { return std::pow(2000 / fromTime, 0.6667); }
constexpr double kChainStartTime = 1 / 0.006;
// The chain's time step at the fastest speed.
constexpr double kFastChainStep = 0.16;

// ---- the sessions ----

// clang-format off
std::vector<Session> Sessions() {
    return {
        {"pause then continue", kChain, 200, {},
         // run frame turn  command
         {{1,  5,    0,    Press("Pause")},
          {1,  5,    0,    ExpectShown("Weiter", "Pause")},
          {1,  5,    1,    ExpectStrip(RunFrame(kChain, 4))},
          {1,  5,    4,    ExpectStrip(RunFrame(kChain, 4))},
          {1,  5,    4,    ExpectFlags(false, true)},
          {1,  5,    4,    Press("Weiter")},
          {1,  6,    0,    ExpectStrip(RunFrame(kChain, 5))},
          {1,  6,    0,    ExpectStripNot(RunFrame(kChain, 4))},
          {1,  9,    0,    Stop()}},
         {},
         // frames      stop   pause  shown                  hidden    open   strip                          trace
         {{9},          true,  false, "Start, Pause, Reset", "Weiter", true,  RunFrame(kChain, kWholeRun),   AnyTrace()}},

        {"pause and continue by keyboard, twice", kPhoton, 200, {Press("Lichtkegel")},
         // run frame turn  command
         {{1,  3,    0,    PressKey("Pause", Qt::Key_Space)},
          {1,  3,    2,    ExpectStrip(RunFrame(kPhoton, 2))},
          {1,  3,    2,    PressKey("Weiter", Qt::Key_Space)},
          {1,  4,    0,    ExpectStrip(RunFrame(kPhoton, 3))},
          {1,  7,    0,    PressKey("Pause", Qt::Key_Space)},
          {1,  7,    5,    PressKey("Weiter", Qt::Key_Space)},
          {1,  40,   0,    Stop()}},
         {},
         // frames      stop   pause  shown                  hidden    open   strip                          trace
         {{40},         true,  false, "Pause, Panel4",       "Weiter", true,  RunFrame(kPhoton, kWholeRun),  TraceSince(1)}},

        {"reset while paused, then Pause and Weiter", kChain, 100, {},
         // run frame turn  command
         {{1,  3,    0,    Press("Pause")},
          {1,  3,    2,    Press("Reset")},
          {1,  3,    2,    ExpectShown("Pause", "Weiter")},
          {1,  3,    2,    ExpectStrip(InitialScene(kChain))},
          {1,  3,    2,    ExpectFlags(true, true)},
          {1,  3,    8,    ExpectDepth(1)},
          {1,  3,    8,    Press("Pause")},
          {1,  3,    8,    ExpectShown("Weiter", "Pause")},
          {1,  3,    9,    Press("Weiter")}},
         {},
         // frames      stop   pause  shown                  hidden    open   strip                          trace
         {{3},          true,  false, "Pause",               "Weiter", true,  InitialScene(kChain),          AnyTrace()}},

        {"reset while paused, then Ende", kChain, 100, {},
         // run frame turn  command
         {{1,  3,    0,    Press("Pause")},
          {1,  3,    2,    Press("Reset")},
          {1,  3,    4,    Press("Ende")}},
         {},
         // frames      stop   pause  shown                  hidden    open   strip                          trace
         {{3},          true,  false, "",                    "",       false, InitialScene(kChain),          AnyTrace()}},

        {"reset while paused, then Start", kChain, 100, {},
         // run frame turn  command
         {{1,  3,    0,    Press("Pause")},
          {1,  3,    2,    Press("Reset")},
          {1,  3,    4,    Press("Start")},
          {2,  1,    0,    ExpectDepth(2)},
          {2,  1,    0,    ExpectFlags(false, false)},
          {2,  4,    0,    Press("Reset")}},
         {},
         // frames      stop   pause  shown                  hidden    open   strip                          trace
         {{3, 4},       true,  false, "Pause",               "Weiter", true,  InitialScene(kChain),          AnyTrace()}},

        {"start inside a run, the inner one ends by time", kChain, 200, {},
         // run frame turn  command
         {{1,  4,    0,    Press("Start")},
          {2,  1,    0,    ExpectDepth(2)},
          {1,  5,    0,    ExpectDepth(1)}},
         {ExpectStripNot(InitialScene(kChain)),
          // The inner run stretched the reset chain fully; the outer one went
          // on from there, from its own time at its fifth frame.
          ExpectFirstGalaxyNear(10 * ChainStretch(kChainStartTime) *
                                    ChainStretch(kChainStartTime + 4 * kFastChainStep),
                                2)},
         // frames                stop   pause  shown        hidden    open   strip                          trace
         {{kWholeRun, kWholeRun}, false, false, "Pause",     "Weiter", true,  ComposedFrame(),               AnyTrace()}},

        {"start inside a run, the inner one stopped", kChain, 100, {},
         // run frame turn  command
         {{1,  4,    0,    Press("Start")},
          {2,  6,    0,    Press("Reset")}},
         {},
         // frames      stop   pause  shown                  hidden    open   strip                          trace
         {{4, 6},       true,  false, "Pause",               "Weiter", true,  InitialScene(kChain),          AnyTrace()}},

        {"start inside a paused run", kChain, 100, {},
         // run frame turn  command
         {{1,  3,    0,    Press("Pause")},
          {1,  3,    2,    Press("Start")},
          {2,  1,    0,    ExpectShown("Pause", "Weiter")},
          {2,  1,    0,    ExpectFlags(false, false)},
          {2,  1,    0,    ExpectDepth(2)},
          {2,  5,    0,    Press("Reset")}},
         {},
         // frames      stop   pause  shown                  hidden    open   strip                          trace
         {{3, 5},       true,  false, "Pause",               "Weiter", true,  InitialScene(kChain),          AnyTrace()}},

        {"photon chosen during a chain run", kChain, 100, {},
         // run frame turn  command
         {{1,  5,    0,    Press("Galaxie + Photon")},
          {1,  5,    0,    ExpectFlags(true, false)},
          {1,  5,    0,    ExpectStrip(InitialScene(kPhoton))}},
         {},
         // Five chain frames, then exactly one photon frame.
         // frames      stop   pause  shown                             hidden    open   strip                  trace
         {{6},          true,  false, "Panel2, Label1, Label2, Label3", "Panel4", true,  RunFrame(kPhoton, 1),  AnyTrace()}},

        {"info during a photon run, zurueck after it", kPhoton, 200, {Press("Lichtkegel")},
         // run frame turn  command
         {{1,  5,    0,    Press("Info")},
          {1,  5,    0,    ExpectShown("Panel5", "")}},
         {ExpectStrip(RunFrame(kPhoton, 5)),
          ExpectTraceIs(TraceSince(1)),
          Press("zurück")},
         // frames      stop   pause  shown                  hidden    open   strip                          trace
         {{5},          true,  false, "Panel4, Label1",      "Panel5", true,  InitialScene(kPhoton),         TraceErased()}},

        {"info and zurueck in one turn of a photon run", kPhoton, 200, {Press("Lichtkegel")},
         // run frame turn  command
         {{1,  5,    0,    Press("Info")},
          {1,  5,    0,    Press("zurück")},
          {1,  5,    0,    ExpectShown("Panel4", "Panel5")}},
         {},
         // frames      stop   pause  shown                  hidden    open   strip                          trace
         {{5},          true,  false, "Panel4, Label1",      "Panel5", true,  InitialScene(kPhoton),         TraceErased()}},

        {"Ende while running", kChain, 100, {},
         // run frame turn  command
         {{1,  4,    0,    Press("Ende")}},
         {},
         // frames      stop   pause  shown                  hidden    open   strip                          trace
         {{4},          true,  false, "",                    "",       false, RunFrame(kChain, 4),           AnyTrace()}},

        {"Ende while paused", kChain, 100, {},
         // run frame turn  command
         {{1,  3,    0,    Press("Pause")},
          {1,  3,    2,    Press("Ende")}},
         {},
         // frames      stop   pause  shown                  hidden    open   strip                          trace
         {{3},          true,  false, "",                    "",       false, RunFrame(kChain, 3),           AnyTrace()}},

        {"window closed while running", kChain, 100, {},
         // run frame turn  command
         {{1,  4,    0,    CloseWindow()}},
         {},
         // frames      stop   pause  shown                  hidden    open   strip                          trace
         {{4},          true,  false, "",                    "",       false, RunFrame(kChain, 4),           AnyTrace()}},

        {"window closed while paused", kPhoton, 100, {},
         // run frame turn  command
         {{1,  3,    0,    Press("Pause")},
          {1,  3,    2,    CloseWindow()}},
         {},
         // frames      stop   pause  shown                  hidden    open   strip                          trace
         {{3},          true,  false, "",                    "",       false, RunFrame(kPhoton, 3),          AnyTrace()}},

        {"window closed inside a nested run", kChain, 100, {},
         // run frame turn  command
         {{1,  3,    0,    Press("Start")},
          {2,  2,    0,    CloseWindow()}},
         {},
         // frames      stop   pause  shown                  hidden    open   strip                          trace
         {{3, 2},       true,  false, "",                    "",       false, ComposedFrame(),               AnyTrace()}},

        {"speed raised mid-run, run to its end", kChain, 100, {},
         // run frame turn  command
         {{1,  5,    0,    SetSpeed(200)}},
         {},
         // 5 frames of 0.08 from 1 / 0.006, then 0.16 until past 2000:
         // 5 + ceil((2000 - 166.67 - 0.4) / 0.16); at 100 throughout it would be 22917.
         // frames      stop   pause  shown                  hidden    open   strip                          trace
         {{11461},      false, false, "Pause",               "Weiter", true,  RunFrame(kChain, kWholeRun),   AnyTrace()}},

        {"speed raised with the End key mid-run", kChain, 100, {},
         // run frame turn  command
         {{1,  5,    0,    PressKey("ScrollBar1", Qt::Key_End)},
          {1,  5,    0,    ExpectSpeed(200)},
          {1,  12,   0,    Stop()}},
         {},
         // frames      stop   pause  shown                  hidden    open   strip                          trace
         {{12},         true,  false, "Pause",               "Weiter", true,  RunFrame(kChain, kWholeRun),   AnyTrace()}},

        {"speed lowered with PageDown while paused", kPhoton, 100, {},
         // run frame turn  command
         {{1,  4,    0,    Press("Pause")},
          {1,  4,    2,    PressKey("ScrollBar1", Qt::Key_PageDown)},
          {1,  4,    2,    ExpectSpeed(90)},
          {1,  4,    3,    Press("Weiter")},
          {1,  9,    0,    Stop()}},
         {},
         // frames      stop   pause  shown                  hidden    open   strip                          trace
         {{9},          true,  false, "Pause",               "Weiter", true,  RunFrame(kPhoton, kWholeRun),  AnyTrace()}},

        {"checked model clicked again during a run", kChain, 200, {},
         // run frame turn  command
         {{1,  5,    0,    Press("Galaxienkette")},
          {1,  5,    0,    ExpectFlags(false, false)},
          {1,  6,    0,    ExpectStrip(RunFrame(kChain, 5))},
          {1,  9,    0,    Stop()}},
         {},
         // frames      stop   pause  shown                  hidden    open   strip                          trace
         {{9},          true,  false, "Pause",               "Weiter", true,  RunFrame(kChain, kWholeRun),   AnyTrace()}},

        {"checked model and location clicked again during a photon run", kPhoton, 200, {Press("Lichtkegel")},
         // run frame turn  command
         {{1,  5,    0,    Press("RadioButton4")},
          {1,  5,    0,    Press("Galaxie + Photon")},
          {1,  5,    0,    ExpectFlags(false, false)},
          {1,  9,    0,    Stop()}},
         {},
         // frames      stop   pause  shown                  hidden    open   strip                          trace
         {{9},          true,  false, "Panel4, Pause",       "Weiter", true,  RunFrame(kPhoton, kWholeRun),  TraceSince(1)}},

        {"chain chosen during a photon run", kPhoton, 200, {Press("Lichtkegel")},
         // run frame turn  command
         {{1,  5,    0,    Press("Galaxienkette")}},
         {},
         // frames      stop   pause  shown     hidden                                    open   strip                  trace
         {{5},          true,  false, "Pause",  "Panel2, Panel4, Label1, Label2, Label3", true,  InitialScene(kChain),  TraceErased()}},

        {"location changed during a photon run", kPhoton, 100, {},
         // run frame turn  command
         {{1,  5,    0,    Press("RadioButton3")}},
         {},
         // frames      stop   pause  shown                             hidden    open   strip                   trace
         {{5},          true,  false, "Panel2, Label1, Label2, Label3", "Panel4", true,  InitialScene(kPhoton),  AnyTrace()}},

        {"static universe chosen during a photon run", kPhoton, 100, {},
         // run frame turn  command
         {{1,  5,    0,    Press("RadioButton5")}},
         {},
         // frames      stop   pause  shown     hidden                    open   strip                   trace
         {{5},          true,  false, "Panel2", "Label1, Label2, Label3", true,  InitialScene(kPhoton),  AnyTrace()}},

        {"reset during a photon run erases the trace", kPhoton, 200, {Press("Lichtkegel")},
         // run frame turn  command
         {{1,  30,   0,    ExpectTraceIs(TraceSince(1))},
          {1,  30,   0,    Press("Reset")}},
         {},
         // frames      stop   pause  shown                             hidden    open   strip                   trace
         {{30},         true,  false, "Panel4, Label1, Label2, Label3", "Weiter", true,  InitialScene(kPhoton),  TraceErased()}},

        {"markers hidden at Start, back with Reset", kPhoton, 100, {},
         // run frame turn  command
         {{1,  1,    0,    ExpectShown("", "Label1, Label2, Label3")},
          {1,  3,    0,    ExpectShown("", "Label1, Label2, Label3")},
          {1,  3,    0,    Press("Reset")}},
         {},
         // frames      stop   pause  shown                     hidden    open   strip                   trace
         {{3},          true,  false, "Label1, Label2, Label3", "",       true,  InitialScene(kPhoton),  AnyTrace()}},

        {"no markers in the static universe, not even after Reset", kPhoton, 100, {Press("RadioButton5")},
         // run frame turn  command
         {{1,  1,    0,    ExpectShown("", "Label1, Label2, Label3")},
          {1,  3,    0,    Press("Reset")}},
         {},
         // frames      stop   pause  shown     hidden                    open   strip                   trace
         {{3},          true,  false, "Panel2", "Label1, Label2, Label3", true,  InitialScene(kPhoton),  AnyTrace()}},

        {"light-cone panel closed and opened again mid-run", kPhoton, 200, {Press("Lichtkegel")},
         // run frame turn  command
         {{1,  100,  0,    ExpectTraceIs(TraceSince(1))},
          {1,  100,  0,    Press("X")},
          {1,  100,  0,    ExpectTraceIs(TraceErased())},
          {1,  101,  0,    Press("Lichtkegel")},
          {1,  200,  0,    Stop()}},
         {},
         // Frame 101 plotted its point while the panel was still closed.
         // frames      stop   pause  shown     hidden    open   strip                          trace
         {{200},        true,  false, "Panel4", "",       true,  RunFrame(kPhoton, kWholeRun),  TraceSince(102)}},

        {"light-cone panel opened mid-run", kPhoton, 200, {},
         // run frame turn  command
         {{1,  50,   0,    Press("Lichtkegel")},
          {1,  120,  0,    Stop()}},
         {},
         // frames      stop   pause  shown     hidden    open   strip                          trace
         {{120},        true,  false, "Panel4", "",       true,  RunFrame(kPhoton, kWholeRun),  TraceSince(51)}},

        {"light-cone trace kept through repaints", kPhoton, 200, {Press("Lichtkegel")},
         // run frame turn  command
         {{1,  60,   0,    Stop()}},
         {Repaint("Panel4"), Repaint("PaintBox2")},
         // frames      stop   pause  shown     hidden    open   strip                          trace
         {{60},         true,  false, "Panel4", "",       true,  RunFrame(kPhoton, kWholeRun),  TraceSince(1)}},

        {"pause while idle is cleared by Start", kChain, 100,
         {Press("Pause"), ExpectShown("Weiter", "Pause"), ExpectFlags(true, true)},
         // run frame turn  command
         {{1,  1,    0,    ExpectShown("Pause", "Weiter")},
          {1,  1,    0,    ExpectFlags(false, false)},
          {1,  2,    0,    Press("Reset")}},
         {},
         // frames      stop   pause  shown                  hidden    open   strip                          trace
         {{2},          true,  false, "Pause",               "Weiter", true,  InitialScene(kChain),          AnyTrace()}},
    };
}
// clang-format on

std::string TestName(const std::string& text) {
    std::string name;
    for (char c : text) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

class SessionTest : public RunControlTest, public ::testing::WithParamInterface<Session> {};

TEST_P(SessionTest, EndsAsScripted) {
    const Session& session = GetParam();
    SCOPED_TRACE(std::string("session \"") + session.name + "\"");
    if (session.model == kPhoton) Press("Galaxie + Photon");
    SpeedBar()->setValue(session.speed);
    where = "before Start";
    for (const Action& action : session.before) action(*this);
    SetScript(session.script);

    Press("Start");

    EXPECT_EQ(Form().RunDepth(), 0) << "runs still active once the first Start returned";
    where = "after the run";
    for (const Action& action : session.after) action(*this);
    ExpectAllStepsReached();

    const Outcome& expect = session.expect;
    std::vector<long> expectedFrames = expect.frames;
    for (std::size_t run = 0; run < expectedFrames.size(); ++run) {
        if (expectedFrames[run] != kWholeRun) continue;
        expectedFrames[run] = Replayed(session.model, CheckedLocation(), SpeedsOfRun(run), kWholeRun).frames;
    }
    EXPECT_EQ(FramesPerRun(), expectedFrames) << "frames run, per run in order of starting";
    EXPECT_EQ(Form().State().StopFlag, expect.stop) << "StopFlag at the end";
    EXPECT_EQ(Form().State().PauseFlag, expect.pause) << "PauseFlag at the end";
    EXPECT_EQ(Form().isVisible(), expect.windowOpen) << "whether the window is open at the end";
    ExpectShownAndHidden(expect.shown, expect.hidden, "at the end");
    ExpectStripShows(expect.strip, "at the end");
    ExpectStripOnScreen("at the end");
    if (expect.strip.shows == Shows::kReplayedRun) {
        ExpectPositionsOfRun(expect.strip.model, expect.strip.frames, "at the end");
    }
    ExpectTrace(expect.trace, "at the end");
}

INSTANTIATE_TEST_SUITE_P(Sessions, SessionTest, ::testing::ValuesIn(Sessions()),
                         [](const ::testing::TestParamInfo<Session>& info) {
                             return TestName(info.param.name);
                         });

// ---- choices while idle: which panels and markers show ----

struct ChoiceCase {
    const char* name;
    std::vector<const char*> clicks;
    const char* shown;
    const char* hidden;
    Picture strip;
};

void PrintTo(const ChoiceCase& row, std::ostream* out) { *out << row.name; }

class ChoiceTest : public RunControlTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChoiceTest, ShowsTheRightPanels) {
    const ChoiceCase& row = GetParam();
    SCOPED_TRACE(std::string("clicks of \"") + row.name + "\"");
    for (const char* click : row.clicks) Press(click);
    ExpectShownAndHidden(row.shown, row.hidden, "after the clicks");
    ExpectStripShows(row.strip, "after the clicks");
    EXPECT_EQ(Form().RunDepth(), 0);
}

const char* const kPhotonChoice = "Galaxie + Photon";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Choices, ChoiceTest,
    ::testing::ValuesIn(std::vector<ChoiceCase>{
        // name                                      clicks                                                        shown                                      hidden                                             strip
        {"photon chosen",                            {kPhotonChoice},                                              "Panel2, Label1, Label2, Label3",          "Panel4",                                          InitialScene(kPhoton)},
        {"subluminal chosen",                        {kPhotonChoice, "RadioButton3"},                              "Panel2, Label1, Label2, Label3",          "Panel4",                                          InitialScene(kPhoton)},
        {"static universe chosen",                   {kPhotonChoice, "RadioButton5"},                              "Panel2",                                  "Panel4, Label1, Label2, Label3",                  InitialScene(kPhoton)},
        {"superluminal again after static",          {kPhotonChoice, "RadioButton5", "RadioButton4"},              "Panel2, Label1, Label2, Label3",          "Panel4",                                          InitialScene(kPhoton)},
        {"light cone opened",                        {kPhotonChoice, "Lichtkegel"},                                "Panel2, Panel4, Label1, Label2, Label3",  "",                                                InitialScene(kPhoton)},
        {"light cone closed with X",                 {kPhotonChoice, "Lichtkegel", "X"},                           "Panel2",                                  "Panel4",                                          InitialScene(kPhoton)},
        {"chain chosen with the light cone open",    {kPhotonChoice, "Lichtkegel", "Galaxienkette"},               "",                                        "Panel2, Panel4, Label1, Label2, Label3",          InitialScene(kChain)},
        {"photon again, light cone stays closed",    {kPhotonChoice, "Lichtkegel", "Galaxienkette", kPhotonChoice}, "Panel2, Label1",                         "Panel4",                                          InitialScene(kPhoton)},
        {"info opened",                              {"Info"},                                                     "Panel5",                                  "",                                                AnyPicture()},
        {"info closed with zurueck",                 {kPhotonChoice, "Info", "zurück"},                            "Panel2, Label1",                          "Panel5",                                          InitialScene(kPhoton)},
        {"pause while idle",                         {"Pause"},                                                    "Weiter",                                  "Pause",                                           InitialScene(kChain)},
        {"pause and continue while idle",            {"Pause", "Weiter"},                                          "Pause",                                   "Weiter",                                          InitialScene(kChain)},
    }),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return TestName(info.param.name); });
// clang-format on

// ---- many runs, one inside another ----

TEST_F(RunControlTest, StartsPastTheBoundRestartTheInnermostRun) {
    // Every Start past the bound restarts the innermost run in place, so a
    // hundred of them take the same path as S held down for minutes.
    constexpr int kStarts = TForm1::kMaxRunDepth + 100;
    constexpr int kBound = TForm1::kMaxRunDepth;
    SpeedBar()->setValue(200);
    int starts = 1;
    // Each new run presses "Start" again in its first frame, and so does the
    // innermost run in every frame once nesting has reached the bound, since
    // each of those frames is the first of a restarted run; the last one
    // presses "Reset".
    onTurn = [&](int run, long frame, long pausedTurn) {
        if (run != std::min(starts, kBound) || pausedTurn != 0) return;
        if (run < kBound && frame != 1) return;
        if (starts < kStarts) {
            ++starts;
            Press("Start");
        } else {
            Press("Reset");
        }
    };
    Press("Start");
    onTurn = {};

    std::vector<long> expectedFrames(kBound - 1, 1);
    expectedFrames.push_back(kStarts - kBound + 1);
    EXPECT_EQ(starts, kStarts);
    EXPECT_EQ(Form().RunDepth(), 0) << "after " << starts << " starts";
    EXPECT_EQ(deepestRun, kBound) << "deepest nesting of " << starts << " starts";
    EXPECT_EQ(FramesPerRun(), expectedFrames)
        << "each run below the bound stops after the frame of the next Start; the innermost one, restarted by "
           "each further Start, runs one frame per Start until the reset";
    ExpectStripShows(InitialScene(kChain), "after unwinding");
    EXPECT_TRUE(Form().State().StopFlag);
    EXPECT_FALSE(Form().State().PauseFlag);
}

// ---- pacing: the window's own clock, on a clock of the test's ----

// The window with a clock that moves only when the commands ask to be
// called later, at once to that time, so a paced run takes exactly its
// frames' time on any machine; it counts what the commands ask for.
class ClockedForm : public TForm1 {
public:
    FramePacer::Clock::time_point Now() const override { return now_; }
    void WakeUpAt(std::optional<FramePacer::Clock::time_point> when) override {
        if (!when) {
            ++idles;
        } else if (*when > now_) {
            ++sleeps;
            now_ = *when;
        } else {
            ++atOnce;
        }
        TForm1::WakeUpAt(when);
    }
    void Present(const Bitmap& frame) override {
        ++presents;
        TForm1::Present(frame);
    }
    // Whether the window's clock will call the commands again.
    bool ClockRunning() const { return findChild<QTimer*>(QStringLiteral("RunClock"))->isActive(); }

    long sleeps = 0;  // a call asked for later
    long atOnce = 0;  // a call asked for now
    long idles = 0;   // no call wanted
    long presents = 0;

private:
    FramePacer::Clock::time_point now_{};
};

class PacedRunControlTest : public RunControlTest {
protected:
    std::unique_ptr<TForm1> MakeForm() const override { return std::make_unique<ClockedForm>(); }
    ClockedForm& Clocked() { return static_cast<ClockedForm&>(Form()); }
};

TEST_F(PacedRunControlTest, PausedRunIdlesUntilReleased) {
    Form().SetPaced(true);
    pacedTurns = true;
    struct Counts {
        long sleeps, atOnce;
    };
    Counts atPause{};
    Counts atRelease{};
    bool clockRunningInThePause = true;
    const auto counts = [this] { return Counts{Clocked().sleeps, Clocked().atOnce}; };
    SetScript({
        {1, 3, 0,
         [&](RunControlTest& t) {
             t.Press("Pause");
             atPause = counts();
             // The next event: until it comes, nothing may wake the window.
             QTimer::singleShot(0, t.Find("Weiter"), [&, test = &t] {
                 atRelease = counts();
                 clockRunningInThePause = Clocked().ClockRunning();
                 test->Press("Weiter");
             });
         }},
        {1, 6, 0, Stop()},
    });
    Press("Start");
    ExpectAllStepsReached();
    EXPECT_EQ(FramesPerRun(), std::vector<long>{6});
    EXPECT_GE(Clocked().idles, 1) << "the pause never told the window that no call is wanted";
    EXPECT_FALSE(clockRunningInThePause) << "the window's clock kept running in the pause";
    EXPECT_EQ(atRelease.sleeps - atPause.sleeps, 0) << "the paused run asked to be woken";
    EXPECT_EQ(atRelease.atOnce - atPause.atOnce, 0) << "the paused run asked to be woken";
}

TEST_F(PacedRunControlTest, PacedRunTakesItsFrameTime) {
    // The run protocol's own pace through the window's clock: the frames
    // wait for their slots on the window's clock.
    Form().SetPaced(true);
    constexpr long kFrames = 400;
    const long presentsBefore = Clocked().presents;
    Form().SetPumpHook([&] {
        if (Clocked().presents - presentsBefore > kFrames) Form().State().StopFlag = true;
    });
    const FramePacer::Clock::time_point begin = Clocked().Now();
    Press("Start");
    const auto took = Clocked().Now() - begin;
    const long frames = Clocked().presents - presentsBefore - 1;  // after Start's initial scene
    // Stopped at the first tick after the frames, which shows a wake-up's worth more.
    EXPECT_GE(frames, kFrames);
    EXPECT_LE(frames, kFrames + 2 * FormCommands::kFramesPerWakeUp);

    // The first frame comes at once, and the run wakes once for each
    // kFramesPerWakeUp frames, which then run back to back, so the clock is
    // in step with the frames to within one wake-up.
    const auto slot = std::chrono::microseconds(1'000'000 / TForm1::kFramesPerSecond);
    EXPECT_GE(took, (frames - FormCommands::kFramesPerWakeUp) * slot);
    EXPECT_LE(took, (frames + FormCommands::kFramesPerWakeUp) * slot);
    EXPECT_GE(Clocked().sleeps, frames / FormCommands::kFramesPerWakeUp - 1) << "the run did not sleep between frames";
}

}  // namespace
}  // namespace orbivast::testing
