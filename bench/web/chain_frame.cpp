// Chain frames as BM_ComposeChainFrame/frames:1000/speed:100 composes them:
// the initial scene and the first 1000 frames of a run, where the most
// moves. Frames are composed from what changed since the frame before, so
// they are timed within a run. Timed without Google Benchmark so that the
// same source runs natively and as WebAssembly under Node. Prints the
// median of several batches in nanoseconds per frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "models/galaxy_chain.h"
#include "models/model_state.h"
#include "models/window_port.h"

namespace {

constexpr int kBatches = 15;
constexpr long kFramesPerBatch = 1000;

// Ends every run after kFramesPerBatch frames.
class BatchWindow : public orbivast::PumpedWindow {
public:
    explicit BatchWindow(orbivast::ModelState& state) : state_(state) {}
    int SpeedPosition() const override { return 100; }
    bool IsChecked(orbivast::Choice choice) const override { return choice == orbivast::Choice::GalaxyChain; }
    void SetMarkersVisible(bool) override {}
    void WaitWhilePaused() override {
        if (++frames % kFramesPerBatch == 0) state_.StopFlag = true;
    }
    void PlotLightConePixel(int, int) override {}
    void Present(const orbivast::Bitmap& frame) override { checksum += frame.At(500, 60); }

    unsigned checksum = 0;
    long frames = 0;

private:
    orbivast::ModelState& state_;
};

}  // namespace

int main() {
    using namespace orbivast;
    ModelState state;
    BatchWindow window(state);
    std::vector<double> batchNs;
    for (int batch = 0; batch < kBatches; ++batch) {
        const auto start = std::chrono::steady_clock::now();
        ShowChainStart(state, window);
        state.StopFlag = false;
        RunChain(state, window);
        const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
        batchNs.push_back(elapsed.count() / kFramesPerBatch);
    }
    std::nth_element(batchNs.begin(), batchNs.begin() + kBatches / 2, batchNs.end());
    std::printf("%.0f\n", batchNs[kBatches / 2]);
    std::fprintf(stderr, "checksum %u\n", window.checksum);
    return 0;
}
