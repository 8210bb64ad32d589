// Long random sequences of a person's commands on the real window: every
// button a person can reach, both groups of choices (clicked near the
// indicator or moved with the arrow keys), the speed bar (set or moved with
// keys), the light-cone panel's "X", the information page and, at the end of
// some cases, "Ende" or the window's frame. Commands arrive inside the event
// pump at random frames of random runs, nested runs included, and between
// runs. After every command the window must show what the command history
// implies, and every run must end.
//
// Each case is one seed and one fresh window; the same seed replays the same
// commands. A failure names the seed and the last commands given.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <deque>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/ui/window_fixture.h"

namespace orbivast::testing {
namespace {

// How a case ends once its script has run out.
enum class Ending {
    ReleaseAndStop,  // release any pause and stop the runs, as a person would
    FrameClose,      // close the window by its frame
    Ende,            // press "Ende"
};

// When a closing ending comes.
enum class Moment { Idle, Running, Paused };

struct Case {
    const char* name;
    std::uint32_t seed;
    int commands;  // random commands before the ending is sought
    Ending ending;
    Moment moment;
};

const Case kCases[] = {
    // name                        seed        commands  ending                  moment
    {"runs_out_a",                 20240611u,  1500,     Ending::ReleaseAndStop, Moment::Running},
    {"runs_out_b",                 7u,         1500,     Ending::ReleaseAndStop, Moment::Running},
    {"runs_out_c",                 31337u,     1500,     Ending::ReleaseAndStop, Moment::Running},
    {"frame_close_while_running",  4242u,      800,      Ending::FrameClose,     Moment::Running},
    {"frame_close_while_paused",   90210u,     800,      Ending::FrameClose,     Moment::Paused},
    {"frame_close_while_idle",     1u,         800,      Ending::FrameClose,     Moment::Idle},
    {"ende_while_running",         271828u,    800,      Ending::Ende,           Moment::Running},
    {"ende_while_paused",          314159u,    800,      Ending::Ende,           Moment::Paused},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name << " (seed " << c.seed << ")"; }

enum class Kind { Click, ArrowKey, SpeedValue, SpeedKey };

struct Command {
    const char* name;     // as the history shows it
    Kind kind;
    const char* control;  // the control acted on; for arrow keys chosen later
    int weight;           // relative frequency among the commands a person can reach
};

const Command kCommands[] = {
    // name                kind              control         weight
    {"Start",              Kind::Click,      "Button1",      8},
    {"Pause",              Kind::Click,      "Button4",      6},
    {"Weiter",             Kind::Click,      "Button5",      8},
    {"Reset",              Kind::Click,      "Button6",      4},
    {"Info",               Kind::Click,      "Button2",      2},
    {"zurück",             Kind::Click,      "Button7",      8},
    {"Lichtkegel",         Kind::Click,      "Button9",      3},
    {"X",                  Kind::Click,      "Button8",      3},
    {"Galaxienkette",      Kind::Click,      "RadioButton1", 3},
    {"Galaxie + Photon",   Kind::Click,      "RadioButton2", 4},
    {"v < c",              Kind::Click,      "RadioButton3", 3},
    {"v > c",              Kind::Click,      "RadioButton4", 3},
    {"statisches Univ.",   Kind::Click,      "RadioButton5", 3},
    {"arrow key",          Kind::ArrowKey,   nullptr,        5},
    {"speed bar set",      Kind::SpeedValue, "ScrollBar1",   3},
    {"speed bar key",      Kind::SpeedKey,   "ScrollBar1",   3},
};

const char* const kChoices[] = {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4",
                                "RadioButton5"};
const std::vector<const char*> kChoiceGroups[] = {
    {"RadioButton1", "RadioButton2"},
    {"RadioButton3", "RadioButton4", "RadioButton5"},
};

// Past this many pump turns a case counts as hung; a case takes some tens
// of thousands.
constexpr long kMaxPumpTurns = 1'000'000;
constexpr std::size_t kHistoryTail = 25;

// What a person expects the window to show, worked out from the commands
// given so far.
struct Expectation {
    bool photonModel = false;     // "Galaxie + Photon" is the model
    bool staticUniverse = false;  // its location is the static universe
    bool markers = false;         // Label1 to Label3
    bool pauseShown = true;       // "Pause" rather than "Weiter"
    bool paused = false;          // a run would wait at its pump point
    bool stopRequested = false;   // the runs end after their frame
    bool lightCone = false;       // Panel4
    bool page = false;            // Panel5

    void PhotonSceneDrawn() { markers = !staticUniverse; }
    void SceneReset() {
        stopRequested = true;
        pauseShown = true;
        markers = photonModel && !staticUniverse;
    }

    // Effects that take hold before the command's handler first pumps events.
    void Before(const std::string& control) {
        if (control == "Button1") {
            SceneReset();
            markers = false;
            paused = false;
            stopRequested = false;
        } else if (control == "Button4") {
            pauseShown = false;
            paused = true;
        } else if (control == "Button5") {
            pauseShown = true;
            paused = false;
        } else if (control == "Button3") {
            paused = false;
            stopRequested = true;
        } else if (control == "Button6") {
            SceneReset();
        } else if (control == "Button2") {
            page = true;
            stopRequested = true;
        } else if (control == "Button7") {
            page = false;
        } else if (control == "Button9") {
            lightCone = true;
        } else if (control == "Button8") {
            lightCone = false;
        }
    }

    // Effects that follow once the handler has returned.
    void After(const std::string& control) {
        if (control == "Button7") SceneReset();
    }

    void BecameChecked(const std::string& choice) {
        stopRequested = true;
        if (choice == "RadioButton1") {
            photonModel = false;
            lightCone = false;
            markers = false;
        } else if (choice == "RadioButton2") {
            photonModel = true;
            PhotonSceneDrawn();
        } else {
            staticUniverse = choice == "RadioButton5";
            PhotonSceneDrawn();
        }
    }
};

class RandomUseTest : public WindowTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        strip_ = Control<StripView>("PaintBox1");
        rng_.seed(GetParam().seed);
    }

    static void TearDownTestSuite() {
        std::cout << "[   INFO   ] random use: " << totalCommands_ << " commands in " << totalMs_ << " ms\n";
    }

    void RunCase();

private:
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    std::string Context() const;
    void Record(const std::string& what);
    void CheckInvariants();
    // Forgets the runs that have ended since.
    void NoteEndedRuns();

    void OnPumpTurn();
    void CheckPumpTurn();
    int NextGap();
    bool EndingDue() const { return !closed_ && issued_ >= GetParam().commands; }
    bool AtMoment(Moment moment) const;
    void SeekEnding();
    void WindDown();
    void Close();
    void IssueRandomCommand();

    bool Reachable(const char* name, QPoint* where);
    QPoint ClickPoint(QAbstractButton* button);
    void ClickControl(const char* name, const char* label);
    void PressArrowKey();
    void SetSpeed();
    void PressSpeedKey();
    std::vector<bool> CheckedChoices() const;
    void NoteBecameChecked(const std::vector<bool>& before);

    std::mt19937 rng_;
    Expectation expected_;
    std::deque<std::string> history_;
    int issued_ = 0;       // commands given
    int startsIssued_ = 0;
    // The runs "Start" began that have not ended yet, innermost last: true
    // while a chain run may still go on to one frame of the photon model.
    std::vector<bool> openStarts_;
    int maxDepth_ = 0;
    long turns_ = 0;       // ticks of the run clock, where the pump hook runs
    int gap_ = 1;          // ticks until the next command
    struct Turn {
        int depth = 0;
        bool paused = false;
        qint64 shownFrame = 0;  // changes whenever a frame is presented
    } lastTurn_;
    StripView* strip_ = nullptr;
    bool closed_ = false;
    bool aborting_ = false;

    static inline long totalCommands_ = 0;
    static inline long totalMs_ = 0;
};

std::string RandomUseTest::Context() const {
    std::ostringstream text;
    text << "\n  seed " << GetParam().seed << " (case " << GetParam().name << "), after command #" << issued_
         << ", pump turn " << turns_ << ", run depth " << form_->RunDepth()
         << ", open starts " << openStarts_.size() << (openStarts_.empty() ? "" : openStarts_.back() ? " (chain)" : " (photon)")
         << "; last commands, oldest first:";
    for (const std::string& line : history_) text << "\n    " << line;
    return text.str();
}

void RandomUseTest::Record(const std::string& what) {
    ++issued_;
    std::ostringstream line;
    line << "#" << issued_ << " turn " << turns_ << " depth " << form_->RunDepth() << ": " << what;
    history_.push_back(line.str());
    if (history_.size() > kHistoryTail) history_.pop_front();
}

void RandomUseTest::NoteEndedRuns() {
    while (int(openStarts_.size()) > form_->RunDepth()) openStarts_.pop_back();
}

void RandomUseTest::CheckInvariants() {
    NoteEndedRuns();
    maxDepth_ = std::max(maxDepth_, form_->RunDepth());
    EXPECT_EQ(form_->RunDepth(), int(openStarts_.size()))
        << "runs active, against the starts given of runs not yet ended" << Context();
    EXPECT_LE(form_->RunDepth(), startsIssued_) << "nesting deeper than the starts given" << Context();
    EXPECT_EQ(form_->State().PauseFlag, expected_.paused) << "run held paused" << Context();
    if (closed_) {
        EXPECT_FALSE(form_->isVisible()) << "window still open after closing" << Context();
    } else {
        struct Check {
            const char* what;
            bool actual;
            bool expected;
        };
        const bool pause = Visible("Button4");
        const bool photon = Control<QRadioButton>("RadioButton2")->isChecked();
        const Check checks[] = {
            // what                                          actual                expected
            {"exactly one of Pause and Weiter shown",        pause != Visible("Button5"), true},
            {"Pause shown (not Weiter)",                     pause,                expected_.pauseShown},
            {"marker Label1 shown",                          Visible("Label1"),    expected_.markers},
            {"marker Label2 shown",                          Visible("Label2"),    expected_.markers},
            {"marker Label3 shown",                          Visible("Label3"),    expected_.markers},
            {"location panel shown as Galaxie + Photon",     Visible("Panel2"),    photon},
            {"Galaxie + Photon checked",                     photon,               expected_.photonModel},
            {"light-cone panel shown",                       Visible("Panel4"),    expected_.lightCone},
            {"information page shown",                       Visible("Panel5"),    expected_.page},
        };
        for (const Check& check : checks) EXPECT_EQ(check.actual, check.expected) << check.what << Context();
    }
    if (HasFailure()) aborting_ = true;
}

int RandomUseTest::NextGap() {
    const int roll = Uniform(1, 100);
    if (roll <= 60) return Uniform(1, 4);
    if (roll <= 97) return Uniform(5, 60);
    return Uniform(61, 1500);
}

void RandomUseTest::OnPumpTurn() {
    if (++turns_ > kMaxPumpTurns && !aborting_) {
        ADD_FAILURE() << "no end after " << kMaxPumpTurns << " pump turns: hung" << Context();
        aborting_ = true;
    }
    if (!aborting_) CheckPumpTurn();
    NoteEndedRuns();
    if (aborting_) {
        // Unwind whatever is running so the case can end and report.
        form_->State().PauseFlag = false;
        form_->State().StopFlag = true;
        return;
    }
    if (!closed_ && --gap_ <= 0) {
        gap_ = NextGap();
        if (!EndingDue()) {
            IssueRandomCommand();
        } else if (GetParam().ending == Ending::ReleaseAndStop || GetParam().moment == Moment::Idle) {
            WindDown();
        } else {
            SeekEnding();
        }
    }
    lastTurn_ = {form_->RunDepth(), form_->State().PauseFlag, strip_->PresentedFrame().cacheKey()};
}

// What the runs may do between two turns: a paused run presents nothing,
// and a stopped run presents its frame and ends, except that a chain run
// whose model became the photon's goes on for one photon frame. (A run that
// a stopped inner run returns to presents its own frame and ends at the
// next turn.)
void RandomUseTest::CheckPumpTurn() {
    const int depth = form_->RunDepth();
    const bool paused = form_->State().PauseFlag;
    if (depth > 0 && paused && lastTurn_.paused && lastTurn_.depth == depth) {
        EXPECT_EQ(strip_->PresentedFrame().cacheKey(), lastTurn_.shownFrame)
            << "a paused run presented a frame" << Context();
    }
    const bool aRunEnded = depth < lastTurn_.depth;
    if (depth > 0 && expected_.stopRequested && (!paused || closed_) && !aRunEnded) {
        const bool photonFrame = !openStarts_.empty() && openStarts_.back() && expected_.photonModel;
        if (photonFrame) {
            openStarts_.back() = false;
        } else {
            ADD_FAILURE() << "a run went on after a stop request" << Context();
        }
    }
    if (HasFailure()) aborting_ = true;
}

bool RandomUseTest::AtMoment(Moment moment) const {
    const bool paused = form_->State().PauseFlag;
    switch (moment) {
        case Moment::Idle: return form_->RunDepth() == 0;
        case Moment::Running: return form_->RunDepth() > 0 && !paused;
        case Moment::Paused: return form_->RunDepth() > 0 && paused;
    }
    return false;
}

// Steers towards the case's closing moment as a person would, then closes.
void RandomUseTest::SeekEnding() {
    const Moment moment = GetParam().moment;
    const bool ende = GetParam().ending == Ending::Ende;
    if (Visible("Panel5")) {
        ClickControl("Button7", "zurück (to reach the ending)");
    } else if (AtMoment(moment)) {
        if (ende) {
            ClickControl("Button3", "Ende");
        } else {
            Close();
        }
    } else if (form_->RunDepth() == 0) {
        if (moment != Moment::Idle) ClickControl("Button1", "Start (to reach the ending)");
    } else if (moment == Moment::Paused) {
        ClickControl(Visible("Button4") ? "Button4" : "Button5", "Pause (to reach the ending)");
    } else if (moment == Moment::Running) {
        ClickControl(Visible("Button5") ? "Button5" : "Button4", "Weiter (to reach the ending)");
    }
}

// Releases a pause and stops the runs, one command per pump turn.
void RandomUseTest::WindDown() {
    if (form_->RunDepth() == 0) return;
    if (Visible("Panel5")) {
        ClickControl("Button7", "zurück (winding down)");
    } else if (Visible("Button5")) {
        ClickControl("Button5", "Weiter (winding down)");
    } else if (form_->State().PauseFlag) {
        // Paused behind a "Pause" that a reset showed again.
        ClickControl("Button4", "Pause (winding down)");
    } else {
        ClickControl("Button6", "Reset (winding down)");
    }
}

void RandomUseTest::Close() {
    Record("closes the window by its frame");
    closed_ = true;
    expected_.paused = false;
    expected_.stopRequested = true;
    form_->close();
    CheckInvariants();
}

bool RandomUseTest::Reachable(const char* name, QPoint* where) {
    QWidget* control = Control(name);
    if (!control || !control->isVisible()) return false;
    auto* button = qobject_cast<QAbstractButton*>(control);
    const QPoint point = button ? ClickPoint(button) : control->rect().center();
    // Only the topmost control at a point takes a person's click there.
    QWidget* top = form_->childAt(control->mapTo(form_.get(), point));
    if (top != control && !control->isAncestorOf(top)) return false;
    if (where) *where = point;
    return true;
}

QPoint RandomUseTest::ClickPoint(QAbstractButton* button) {
    auto* radio = qobject_cast<QRadioButton*>(button);
    if (!radio) {
        const QRect inside = button->rect().adjusted(3, 3, -3, -3);
        return {Uniform(inside.left(), inside.right()), Uniform(inside.top(), inside.bottom())};
    }
    // Near the indicator, which stands beside the caption's first line.
    QStyleOptionButton option;
    option.initFrom(radio);
    option.rect.setHeight(std::min(radio->height(), radio->fontMetrics().height()));
    const QRect indicator = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
    return indicator.center() + QPoint(Uniform(-2, 2), Uniform(-2, 2));
}

std::vector<bool> RandomUseTest::CheckedChoices() const {
    std::vector<bool> checked;
    for (const char* name : kChoices) checked.push_back(Control<QRadioButton>(name)->isChecked());
    return checked;
}

void RandomUseTest::NoteBecameChecked(const std::vector<bool>& before) {
    const std::vector<bool> after = CheckedChoices();
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i] && !before[i]) expected_.BecameChecked(kChoices[i]);
    }
}

void RandomUseTest::ClickControl(const char* name, const char* label) {
    QPoint where;
    if (!Reachable(name, &where)) {
        ADD_FAILURE() << label << ": " << name << " cannot be reached" << Context();
        aborting_ = true;
        return;
    }
    auto* button = Control<QAbstractButton>(name);
    Record(std::string(label) + " (" + name + ")");
    const bool start = std::string(name) == "Button1";
    const bool closes = std::string(name) == "Button3";
    if (start) {
        ++startsIssued_;
        NoteEndedRuns();
        openStarts_.push_back(!expected_.photonModel);
    }
    if (closes) closed_ = true;
    expected_.Before(name);
    const std::vector<bool> before = CheckedChoices();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, where);
    if (qobject_cast<QRadioButton*>(button)) {
        EXPECT_TRUE(button->isChecked()) << name << " not checked after a click" << Context();
        NoteBecameChecked(before);
    }
    expected_.After(name);
    CheckInvariants();
}

void RandomUseTest::PressArrowKey() {
    // Tab reaches a group on its checked button; the arrows move the choice.
    std::vector<QRadioButton*> candidates;
    for (const std::vector<const char*>& group : kChoiceGroups) {
        for (const char* name : group) {
            auto* radio = Control<QRadioButton>(name);
            if (radio->isChecked() && Reachable(name, nullptr)) candidates.push_back(radio);
        }
    }
    if (candidates.empty()) return;
    QRadioButton* radio = candidates[std::size_t(Uniform(0, int(candidates.size()) - 1))];
    const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    const Qt::Key key = keys[Uniform(0, 3)];
    Record("arrow key " + QKeySequence(key).toString().toStdString() + " on " +
           radio->objectName().toStdString());
    radio->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), radio) << "tab focus refused" << Context();
    const std::vector<bool> before = CheckedChoices();
    QTest::keyClick(radio, key);
    NoteBecameChecked(before);
    CheckInvariants();
}

void RandomUseTest::SetSpeed() {
    // Mostly fast, so runs are short.
    const int value = Chance(0.8) ? Uniform(150, 200) : Uniform(1, 200);
    Record("speed bar set to " + std::to_string(value));
    Control<QScrollBar>("ScrollBar1")->setValue(value);
    CheckInvariants();
}

void RandomUseTest::PressSpeedKey() {
    auto* bar = Control<QScrollBar>("ScrollBar1");
    const Qt::Key keys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                            Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
    const Qt::Key key = keys[Uniform(0, 5)];
    Record("speed bar key " + QKeySequence(key).toString().toStdString());
    bar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bar, key);
    CheckInvariants();
}

void RandomUseTest::IssueRandomCommand() {
    std::vector<const Command*> reachable;
    std::vector<int> weights;
    for (const Command& command : kCommands) {
        const bool can = command.kind == Kind::ArrowKey
                             ? Reachable("RadioButton1", nullptr) || Reachable("RadioButton4", nullptr)
                             : Reachable(command.control, nullptr);
        if (!can) continue;
        reachable.push_back(&command);
        weights.push_back(command.weight);
    }
    if (reachable.empty()) {
        ADD_FAILURE() << "no command can be reached" << Context();
        aborting_ = true;
        return;
    }
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    const Command& command = *reachable[pick(rng_)];
    switch (command.kind) {
        case Kind::Click: ClickControl(command.control, command.name); break;
        case Kind::ArrowKey: PressArrowKey(); break;
        case Kind::SpeedValue: SetSpeed(); break;
        case Kind::SpeedKey: PressSpeedKey(); break;
    }
}

void RandomUseTest::RunCase() {
    const Case& c = GetParam();
    QElapsedTimer clock;
    clock.start();
    form_->SetPumpHook([this] { OnPumpTurn(); });
    // Between runs commands come one after another, with the main loop's
    // event handling in between.
    while (!closed_ && !aborting_) {
        if (form_->RunDepth() > 0) {
            // A run goes on: the commands come at its clock's turns.
            TurnMainLoop(*form_);
            continue;
        }
        if (!EndingDue()) {
            IssueRandomCommand();
        } else if (c.ending == Ending::ReleaseAndStop) {
            break;
        } else {
            const int before = issued_;
            SeekEnding();
            // Nothing left to steer by; the missed ending is reported below.
            if (issued_ == before) break;
        }
        QApplication::processEvents();
        // A closing moment that never comes shows up below as a missed ending.
        if (issued_ > 4 * c.commands) break;
    }
    form_->SetPumpHook({});
    const long ms = clock.elapsed();
    totalCommands_ += issued_;
    totalMs_ += ms;
    std::cout << "[   INFO   ] seed " << c.seed << ": " << issued_ << " commands (" << startsIssued_
              << " starts, deepest nesting " << maxDepth_ << "), " << turns_ << " pump turns, " << ms
              << " ms\n";

    EXPECT_EQ(form_->RunDepth(), 0) << "runs left active after the script" << Context();
    if (c.ending != Ending::ReleaseAndStop) {
        EXPECT_TRUE(closed_) << "the case never reached its ending" << Context();
    }
}

TEST_P(RandomUseTest, WindowStaysConsistentAndRunsEnd) {
    if (HasFatalFailure()) return;
    SCOPED_TRACE("seed " + std::to_string(GetParam().seed));
    RunCase();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUseTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace orbivast::testing
