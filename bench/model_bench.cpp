// What a frame costs, without the window's pacing. Composing a chain frame
// is measured against the floor it cannot beat, one plain copy of the
// 1000 x 120 strip (which every frame also makes, to lay down the background).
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

// One chain frame, from the chain's initial positions: the background, 33
// grid lines and all 100 discs on the strip, the most a frame ever draws.
// The positions are put back before each frame so that every iteration
// draws the same frame.
void BM_ComposeChainFrame(benchmark::State& bench) {
    ModelState state;
    HeadlessWindow window(state, Choice::GalaxyChain);
    ShowChainStart(state, window);
    window.stopAfterEachFrame = true;
    const PositionArray gridX = state.GridX;
    const PositionArray galaxyX = state.GalaxyX;
    for (auto _ : bench) {
        state.GridX = gridX;
        state.GalaxyX = galaxyX;
        state.StopFlag = false;
        RunChain(state, window);
        benchmark::DoNotOptimize(state.SceneBuffer.Frame().Data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComposeChainFrame);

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

// One photon frame of the superluminal location from its initial scene:
// background, start marker, 33 grid lines, photon, galaxy, Hubble line.
void BM_ComposePhotonFrame(benchmark::State& bench) {
    ModelState state;
    HeadlessWindow window(state, Choice::GalaxyPhoton, Choice::Superluminal);
    ShowPhotonStart(state, window);
    window.stopAfterEachFrame = true;
    const PositionArray gridX = state.GridX;
    const double photonX = state.PhotonX;
    const double emitterX = state.EmitterX;
    for (auto _ : bench) {
        state.GridX = gridX;
        state.PhotonX = photonX;
        state.EmitterX = emitterX;
        state.StopFlag = false;
        RunPhoton(state, window);
        benchmark::DoNotOptimize(state.SceneBuffer.Frame().Data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComposePhotonFrame);

// A whole chain run at the default speed (22,917 frames), without a screen.
void BM_ChainRunHeadless(benchmark::State& bench) {
    ModelState state;
    HeadlessWindow window(state, Choice::GalaxyChain);
    for (auto _ : bench) {
        ShowChainStart(state, window);
        state.StopFlag = false;
        RunChain(state, window);
        benchmark::DoNotOptimize(state.GalaxyX.data());
    }
}
BENCHMARK(BM_ChainRunHeadless)->Unit(benchmark::kMillisecond);

// A whole superluminal photon run at the default speed (95,000 frames).
void BM_PhotonRunHeadless(benchmark::State& bench) {
    ModelState state;
    HeadlessWindow window(state, Choice::GalaxyPhoton, Choice::Superluminal);
    for (auto _ : bench) {
        ShowPhotonStart(state, window);
        state.StopFlag = false;
        RunPhoton(state, window);
        benchmark::DoNotOptimize(state.PhotonX);
    }
}
BENCHMARK(BM_PhotonRunHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbivast::bench
