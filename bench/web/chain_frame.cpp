// One chain frame (background, 33 grid lines, all 100 discs on the strip),
// the same frame as BM_ComposeChainFrame, timed without Google Benchmark so
// that the same source runs natively and as WebAssembly under Node.
// Prints the median of several batches in nanoseconds per frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "models/galaxy_chain.h"
#include "models/model_state.h"
#include "models/window_port.h"

namespace {

constexpr int kBatches = 15;
constexpr int kFramesPerBatch = 2000;

// Ends every run after its first frame, so one call of a run is one frame.
class OneFrameWindow : public orbivast::WindowPort {
public:
    explicit OneFrameWindow(orbivast::ModelState& state) : state_(state) {}
    int SpeedPosition() const override { return 100; }
    bool IsChecked(orbivast::Choice choice) const override { return choice == orbivast::Choice::GalaxyChain; }
    void SetMarkersVisible(bool) override {}
    void WaitWhilePaused() override { state_.StopFlag = true; }
    void PlotLightConePixel(int, int) override {}
    void Present(const orbivast::Bitmap& frame) override { checksum += frame.At(500, 60); }

    unsigned checksum = 0;

private:
    orbivast::ModelState& state_;
};

}  // namespace

int main() {
    using namespace orbivast;
    ModelState state;
    OneFrameWindow window(state);
    ShowChainStart(state, window);
    // The positions are put back before each frame, so every frame is the same.
    const PositionArray gridX = state.GridX;
    const PositionArray galaxyX = state.GalaxyX;
    std::vector<double> batchNs;
    for (int batch = 0; batch < kBatches; ++batch) {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFramesPerBatch; ++frame) {
            state.GridX = gridX;
            state.GalaxyX = galaxyX;
            state.StopFlag = false;
            RunChain(state, window);
        }
        const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
        batchNs.push_back(elapsed.count() / kFramesPerBatch);
    }
    std::nth_element(batchNs.begin(), batchNs.begin() + kBatches / 2, batchNs.end());
    std::printf("%.0f\n", batchNs[kBatches / 2]);
    std::fprintf(stderr, "checksum %u\n", window.checksum);
    return 0;
}
