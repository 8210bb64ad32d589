// Whole runs through the shared commands, unpaced, with a front end that
// does nothing: what the instruments add to a frame when shown (observing,
// and the readouts and a diagram at the display rate) against hidden.
#include <benchmark/benchmark.h>

#include "commands/form_commands.h"
#include "tests/commands/fake_form_view.h"

namespace orbivast::bench {
namespace {

constexpr long kFrames = 5000;

// One run of kFrames frames per iteration; args: model (1 chain, 2 photon), instruments shown.
void BM_CommandsRun(benchmark::State& bench) {
    const bool photon = bench.range(0) == 2;
    const bool shown = bench.range(1) != 0;
    testing::FakeFormView view;
    FormCommands commands(view);
    commands.SetPaced(false);
    commands.FormCreate();
    commands.FormActivate();
    if (photon) commands.Click("RadioButton2");
    view.SetSwitch(Switch::InstrumentsToggle, shown, commands);
    long turn = 0;
    view.onPump = [&] {
        if (++turn == kFrames) commands.Click("Button6");
    };
    for (auto _ : bench) {
        turn = 0;
        commands.Click("Button1");
        view.RunOut(commands);
    }
    bench.SetItemsProcessed(bench.iterations() * kFrames);
    // Seconds per frame, shown by the library in its own units.
    bench.counters["per_frame"] = benchmark::Counter(double(bench.iterations() * kFrames),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CommandsRun)
    ->ArgNames({"model", "shown"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbivast::bench

namespace orbivast::bench {
namespace {

// The longest run's scene, unpaced, the photon chosen from beyond the Hubble radius.
struct PhotonBeyondTheHubbleRadius {
    testing::FakeFormView view;
    FormCommands commands{view};
    PhotonBeyondTheHubbleRadius() {
        commands.SetPaced(false);
        commands.FormCreate();
        commands.FormActivate();
        commands.Click("RadioButton2");  // beyond the Hubble radius, as the window opens
    }
};

// Going back in the longest run, the photon's at speed 100 (95,000 frames),
// paused near its end, with the instruments shown: each step is one frame
// back, replayed from the checkpoint before it, and the first replays a
// whole checkpoint interval less one frame, the most any step back replays
// (the later ones a frame fewer each). Compare with BM_CommandsRun's time
// per frame.
void BM_StepBackFrame(benchmark::State& bench) {
    PhotonBeyondTheHubbleRadius window;
    testing::FakeFormView& view = window.view;
    FormCommands& commands = window.commands;
    const long pauseAt = 94 * RunHistory::kCheckpointInterval;  // the frame before a checkpoint's
    long turn = 0;
    long steps = 0;
    view.onPump = [&] {
        if (++turn != pauseAt) return;
        commands.Click("Button4");
        for (auto _ : bench) {
            commands.Click("StepBackButton", /*shift=*/true);
            ++steps;
        }
        commands.Click("Button3");
    };
    commands.Click("Button1");
    view.RunOut(commands);
    bench.counters["replayed_frames_per_step"] =
        double(RunHistory::kCheckpointInterval) - 1 - double(steps - 1) / 2;
}
BENCHMARK(BM_StepBackFrame)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbivast::bench

namespace orbivast::bench {
namespace {

// The time bar in the longest run (the photon's at speed 100, 95,000
// frames), with the instruments shown. Arg 0: from its first frame to its
// end, every frame composed unseen; arg 1: from its end back to the
// middle, replayed from the checkpoint before it (going back forgets the
// frames after it, so the way to the end again, untimed, composes anew).
void BM_TimeBarJump(benchmark::State& bench) {
    const bool back = bench.range(0) != 0;
    PhotonBeyondTheHubbleRadius window;
    testing::FakeFormView& view = window.view;
    FormCommands& commands = window.commands;
    bool measured = false;
    view.onPump = [&] {
        if (measured) return;
        measured = true;
        commands.Click("Button4");
        for (auto _ : bench) {
            bench.PauseTiming();
            commands.TimeBarChange(back ? kTimeBarEnd : 0);
            bench.ResumeTiming();
            commands.TimeBarChange(back ? kTimeBarEnd / 2 : kTimeBarEnd);
        }
        commands.Click("Button3");
    };
    commands.Click("Button1");
    view.RunOut(commands);
}
BENCHMARK(BM_TimeBarJump)->ArgNames({"back"})->Arg(0)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbivast::bench
