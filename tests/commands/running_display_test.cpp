// What a running run hands the front end: the diagram as changes a front
// end can apply to the picture it shows, the numbers at the readout rate,
// and descriptions that change with their sentence, not with a digit.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "commands/form_commands.h"
#include "tests/commands/fake_form_view.h"

namespace orbivast::testing {
namespace {

using Clock = FramePacer::Clock;

// A front end that keeps the diagram as a real one would: whole when told
// so, otherwise only the changed place copied over what it showed.
class ApplyingView : public FakeFormView {
public:
    using FakeFormView::FakeFormView;
    struct Shown {
        std::vector<ShownReadout> readouts;
        Description strip;
        Description diagram;
        Description stripNow;  // the strip described at the display's instant
        bool diagramWhole = false;
        bool diagramAsHandedOver = false;  // the picture kept equals the one handed over
    };
    std::vector<Shown> shown;

    void ShowInstruments(const InstrumentDisplay& display) override {
        FakeFormView::ShowInstruments(display);
        Shown now{display.readouts, display.stripDescription, display.diagramDescription,
                  DescribeStrip(*display.state, display.now, ','), display.diagramWhole};
        if (display.diagram) {
            if (display.diagramWhole || !kept_) {
                kept_ = display.diagram->picture;
            } else {
                const PixelRect area = ClipToBitmap(display.diagramChanged, *kept_);
                for (int y = area.top; y < area.bottom; ++y)
                    for (int x = area.left; x < area.right; ++x) kept_->At(x, y) = display.diagram->picture.At(x, y);
            }
            now.diagramAsHandedOver = *kept_ == display.diagram->picture;
        }
        shown.push_back(std::move(now));
    }

private:
    std::optional<Bitmap> kept_;
};

struct RunningCase {
    const char* name;
    Choice model;
    Choice location;
};

const RunningCase kRunningCases[] = {
    // name            model                 location
    {"chain",          Choice::GalaxyChain,  Choice::Superluminal},
    {"superluminal",   Choice::GalaxyPhoton, Choice::Superluminal},
    {"subluminal",     Choice::GalaxyPhoton, Choice::Subluminal},
};

// Runs the case's model paced, on the test's clock, for `seconds`, pauses
// it and ends the program.
struct RunningRecord {
    std::vector<ApplyingView::Shown> shown;  // from "Start" on
    Clock::duration elapsed;
};

RunningRecord RecordRunning(const RunningCase& c, double seconds) {
    ApplyingView view{Clock::time_point{}};
    FormCommands commands{view};
    commands.FormCreate();
    commands.FormActivate();
    if (c.model == Choice::GalaxyPhoton) {
        commands.Choose(Choice::GalaxyPhoton);
        commands.Choose(c.location);
    }
    view.shown.clear();
    const Clock::time_point start = view.Now();
    view.onPump = [&] {
        if (commands.RunDepth() == 0 || commands.Ended()) return;
        if (commands.State().PauseFlag) {
            commands.Click("Button3");
        } else if (view.Now() - start >= std::chrono::duration<double>(seconds)) {
            commands.Click("Button4");
        }
    };
    commands.Click("Button1");
    view.RunOut(commands);
    return {view.shown, view.Now() - start};
}

class RunningDisplay : public ::testing::TestWithParam<RunningCase> {};

constexpr double kRunSeconds = 0.7;

TEST_P(RunningDisplay, DiagramChangesRebuildEveryDiagramHandedOver) {
    const RunningRecord record = RecordRunning(GetParam(), kRunSeconds);
    ASSERT_GE(record.shown.size(), 5u) << "too few displays to judge";
    int changesOnly = 0;
    for (std::size_t i = 0; i < record.shown.size(); ++i) {
        EXPECT_TRUE(record.shown[i].diagramAsHandedOver) << "display " << i;
        if (!record.shown[i].diagramWhole) ++changesOnly;
    }
    EXPECT_GT(changesOnly, 0) << "every diagram was handed over whole";
}

TEST_P(RunningDisplay, NumbersChangeAtTheReadoutRate) {
    const RunningRecord record = RecordRunning(GetParam(), kRunSeconds);
    int changes = 0;
    for (std::size_t i = 1; i < record.shown.size(); ++i) {
        std::vector<std::string> before, after;
        for (const ShownReadout& r : record.shown[i - 1].readouts) before.push_back(r.value);
        for (const ShownReadout& r : record.shown[i].readouts) after.push_back(r.value);
        if (before != after) ++changes;
    }
    const double intervals = std::chrono::duration<double>(record.elapsed) /
                             std::chrono::duration<double>(FormCommands::kReadoutInterval);
    // Besides the readout rate: the pause at the end shows the numbers at once.
    EXPECT_LE(changes, int(std::ceil(intervals)) + 1) << record.shown.size() << " displays";
    EXPECT_GE(changes, 2) << "the numbers stood still";
}

TEST_P(RunningDisplay, DescriptionsChangeWithTheirSentenceAndAreCurrentWhenPaused) {
    const RunningRecord record = RecordRunning(GetParam(), kRunSeconds);
    ASSERT_GE(record.shown.size(), 3u);
    // Between the start and the pause, a description with the same sentence keeps its values.
    for (std::size_t i = 2; i + 1 < record.shown.size(); ++i) {
        for (auto part : {&ApplyingView::Shown::strip, &ApplyingView::Shown::diagram}) {
            const Description& before = record.shown[i - 1].*part;
            const Description& after = record.shown[i].*part;
            if (std::string_view(before.text) == after.text) {
                EXPECT_EQ(before.values, after.values) << "display " << i << ": " << after.text;
            }
        }
    }
    // Paused, the strip is described as it stands.
    const ApplyingView::Shown& paused = record.shown.back();
    EXPECT_STREQ(paused.strip.text, paused.stripNow.text);
    EXPECT_EQ(paused.strip.values, paused.stripNow.values);
    // While running, some description lagged behind its digits.
    bool lagged = false;
    for (const ApplyingView::Shown& shown : record.shown) lagged = lagged || shown.strip.values != shown.stripNow.values;
    EXPECT_TRUE(lagged) << "every description was handed over with its latest digits";
}

INSTANTIATE_TEST_SUITE_P(Instruments, RunningDisplay, ::testing::ValuesIn(kRunningCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbivast::testing
