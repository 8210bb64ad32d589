// What the instruments cost beside a frame: observing one (cheap enough for
// every frame) and what a display refresh or a save asks for: the readouts,
// a diagram, the CSV of a whole run. The runs are stepped in closed form, so
// that only the instruments are measured.
#include <benchmark/benchmark.h>

#include <vector>

#include "instruments/diagrams.h"
#include "instruments/measurement_csv.h"
#include "instruments/readouts.h"
#include "models/expansion_closed_form.h"
#include "models/galaxy_chain.h"

namespace orbivast::bench {
namespace {

constexpr int kDefaultSpeed = 100;
const long double kPhotonStep = static_cast<long double>(kDefaultSpeed * kPhotonStepScale / kSpeedScale);
const long double kChainStep = static_cast<long double>(kDefaultSpeed * kChainStepScale / kSpeedScale);
const long double kChainStart = static_cast<long double>(1 / kChainStartTimeDivisor);
constexpr double kPhotonStartX = kSuperluminalStartX;

struct Positions {
    long double time;
    double gridLineX;
    double photonX;
    double galaxyX;
};

// Every frame of a run from `start` to 2000, in closed form.
std::vector<Positions> RunPositions(long double start, long double step, double galaxyStartX) {
    std::vector<Positions> frames;
    for (long double t = start + step; t <= 2000; t += step) {
        const long double stretch = StretchSince(start, t);
        frames.push_back({t, double(30 * stretch), double(PhotonDistanceAt(kPhotonStartX, start, t)),
                          double(galaxyStartX * stretch)});
    }
    return frames;
}

RunSnapshot PhotonSnapshot(const Positions& p) {
    return {Choice::Superluminal, kPhotonStartTime, p.time,   p.gridLineX, {},
            kPhotonStartX,        p.photonX,        p.galaxyX};
}

// The state after observing every frame of a superluminal run.
InstrumentState ObservedPhotonRun() {
    InstrumentState state;
    BeginRun(state, PhotonSnapshot({kPhotonStartTime, 30, kPhotonStartX, kPhotonStartX}));
    for (const Positions& p : RunPositions(kPhotonStartTime, kPhotonStep, kPhotonStartX)) {
        Observe(state, PhotonSnapshot(p));
    }
    return state;
}

// One Observe per iteration, frame after frame through a superluminal run
// and over again (a new run begins when time goes back).
void BM_ObservePhotonFrame(benchmark::State& bench) {
    const std::vector<Positions> frames = RunPositions(kPhotonStartTime, kPhotonStep, kPhotonStartX);
    InstrumentState state;
    std::size_t next = 0;
    for (auto _ : bench) {
        const Observation seen = Observe(state, PhotonSnapshot(frames[next]));
        benchmark::DoNotOptimize(seen);
        next = next + 1 == frames.size() ? 0 : next + 1;
    }
}
BENCHMARK(BM_ObservePhotonFrame);

void BM_ObserveChainFrame(benchmark::State& bench) {
    const std::vector<Positions> frames = RunPositions(kChainStart, kChainStep, 10 * kDefaultSelectedGalaxy);
    std::vector<double> galaxies(kGalaxyCount);
    InstrumentState state;
    std::size_t next = 0;
    for (auto _ : bench) {
        galaxies[kDefaultSelectedGalaxy - 1] = frames[next].galaxyX;
        const RunSnapshot now{Choice::GalaxyChain, kChainStart, frames[next].time, frames[next].gridLineX,
                              galaxies};
        const Observation seen = Observe(state, now);
        benchmark::DoNotOptimize(seen);
        next = next + 1 == frames.size() ? 0 : next + 1;
    }
}
BENCHMARK(BM_ObserveChainFrame);

// What a display refresh of the photon model asks for.
void BM_PhotonReadouts(benchmark::State& bench) {
    const InstrumentState state = ObservedPhotonRun();
    const RunSnapshot now = PhotonSnapshot({2000, 30, -1500, 2200});
    for (auto _ : bench) benchmark::DoNotOptimize(Readouts(state, now));
}
BENCHMARK(BM_PhotonReadouts);

void BM_DrawSpaceTimeDiagram(benchmark::State& bench) {
    const InstrumentState state = ObservedPhotonRun();
    Diagram diagram;
    for (auto _ : bench) {
        DrawSpaceTimeDiagram(state, diagram);
        benchmark::DoNotOptimize(diagram.picture.Data());
    }
}
BENCHMARK(BM_DrawSpaceTimeDiagram)->Unit(benchmark::kMicrosecond);

// All 100 galaxies of the chain's start on the strip.
void BM_DrawHubbleDiagram(benchmark::State& bench) {
    std::vector<double> galaxies;
    for (int i = 1; i <= kGalaxyCount; ++i) galaxies.push_back(10.0 * i);
    const RunSnapshot now{Choice::GalaxyChain, kChainStart, kChainStart, 30, galaxies};
    const InstrumentState state;
    Diagram diagram;
    for (auto _ : bench) {
        DrawHubbleDiagram(state, now, diagram);
        benchmark::DoNotOptimize(diagram.picture.Data());
    }
}
BENCHMARK(BM_DrawHubbleDiagram)->Unit(benchmark::kMicrosecond);

// "Messreihe speichern…" after a whole photon run: 1901 rows.
void BM_MeasurementCsv(benchmark::State& bench) {
    const InstrumentState state = ObservedPhotonRun();
    for (auto _ : bench) benchmark::DoNotOptimize(MeasurementCsv(state, CsvStyleFor(',')));
}
BENCHMARK(BM_MeasurementCsv)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orbivast::bench
