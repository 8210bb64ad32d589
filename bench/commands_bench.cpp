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
    if (photon) {
        view.model = Choice::GalaxyPhoton;
        commands.Click("RadioButton2");
    }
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
