// What a frame costs, without the window's pacing. A frame is measured
// against the floor a frame composed whole could not beat, one plain copy of
// the 1000 x 120 strip. Frames are composed from what changed since the page
// they are drawn on was last shown, so a frame is measured within a run:
// its cost depends on how much moved.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "bench/headless_window.h"
#include "models/galaxy_chain.h"
#include "models/galaxy_photon.h"

namespace orbivast::bench {
namespace {

constexpr std::size_t kStripPixels = std::size_t(kStripWidth) * kStripHeight;
constexpr std::size_t kStripBytes = kStripPixels * sizeof(Pixel);

// The first frames of a run move the most: the expansion rate is highest and
// all 100 galaxies are on the strip.
constexpr long kBusiestFrames = 1000;

// Reports the time of one frame beside the time of one iteration.
void CountFrames(benchmark::State& bench, const HeadlessWindow& window) {
    bench.counters["per_frame"] =
        benchmark::Counter(double(window.frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Runs `model` from its initial scene for `frames` frames (0: to its end),
// again and again, at the speed bar's `speed`.
template <class ShowStart, class Run>
void RunFrames(benchmark::State& bench, Choice model, ShowStart showStart, Run run,
               const Universe& universe = Universe{}) {
    ModelState state;
    state.ChosenUniverse = universe;
    HeadlessWindow window(state, model, Choice::Superluminal);
    window.stopAfterFrames = bench.range(0);
    window.speed = int(bench.range(1));
    for (auto _ : bench) {
        showStart(state, window);
        window.StartRun();
        run(state, window);
        benchmark::DoNotOptimize(state.SceneBuffer.Frame().Data());
        benchmark::ClobberMemory();
    }
    CountFrames(bench, window);
}

// Chain frames: the first 1000 of a run (and the initial scene before them),
// or a whole run (22,917 frames at speed 100).
void BM_ComposeChainFrame(benchmark::State& bench) {
    RunFrames(bench, Choice::GalaxyChain, ShowChainStart, RunChain);
}
BENCHMARK(BM_ComposeChainFrame)
    ->ArgNames({"frames", "speed"})
    ->Args({kBusiestFrames, 100})
    ->Args({kBusiestFrames, 200})
    ->Args({0, 100})
    ->Unit(benchmark::kMicrosecond);

// The floor: one block copy of a strip-sized 32-bit buffer.
void BM_CopyStripFloor(benchmark::State& bench) {
    std::vector<std::uint32_t> source(kStripPixels, 0xFFFFFFFFu);
    std::vector<std::uint32_t> target(kStripPixels, 0);
    for (auto _ : bench) {
        std::memcpy(target.data(), source.data(), kStripBytes);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    bench.SetBytesProcessed(std::int64_t(bench.iterations()) * std::int64_t(kStripBytes));
}
BENCHMARK(BM_CopyStripFloor);

// Superluminal photon frames: start marker, 33 grid lines, photon, galaxy,
// Hubble line; the first 1000 of a run, or a whole run (95,000 frames).
void BM_ComposePhotonFrame(benchmark::State& bench) {
    RunFrames(bench, Choice::GalaxyPhoton, ShowPhotonStart, RunPhoton);
}
BENCHMARK(BM_ComposePhotonFrame)
    ->ArgNames({"frames", "speed"})
    ->Args({kBusiestFrames, 100})
    ->Args({0, 100})
    ->Unit(benchmark::kMicrosecond);

// The same photon with matter and dark energy (Planck's fractions): the
// strip also draws the event horizon, which moves with time.
void BM_ComposeDarkEnergyPhotonFrame(benchmark::State& bench) {
    RunFrames(bench, Choice::GalaxyPhoton, ShowPhotonStart, RunPhoton,
              UniverseOfKind(UniverseKind::MatterAndDarkEnergy));
}
BENCHMARK(BM_ComposeDarkEnergyPhotonFrame)
    ->ArgNames({"frames", "speed"})
    ->Args({kBusiestFrames, 100})
    ->Args({0, 100})
    ->Unit(benchmark::kMicrosecond);

// One chain frame composed whole: the page it is drawn on last showed the
// photon's initial scene, which it has nothing in common with. This is what
// the first frame after a change of model costs.
void BM_ComposeWholeChainFrame(benchmark::State& bench) {
    ModelState state;
    HeadlessWindow chain(state, Choice::GalaxyChain);
    HeadlessWindow photon(state, Choice::GalaxyPhoton, Choice::Superluminal);
    ShowPhotonStart(state, photon);
    ShowPhotonStart(state, photon);  // both pages show the photon's scene
    for (auto _ : bench) {
        ShowChainStart(state, chain);
        bench.PauseTiming();
        ShowPhotonStart(state, photon);
        ShowPhotonStart(state, photon);
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_ComposeWholeChainFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orbivast::bench
