// The models' clock, which the instruments read from the event pump: the
// time a run began, and the time its positions have reached in the frame
// being pumped, added up step by step exactly as the run adds it.
#include <gtest/gtest.h>

#include <string>

#include "models/galaxy_chain.h"
#include "models/galaxy_photon.h"
#include "tests/models/fake_window.h"

namespace orbivast::testing {
namespace {

struct ClockCase {
    const char* name;
    Choice model;
    Choice location;
    // Compared with == below, so a row writes it as an expression in the run type, such as 1 /
    // 0.006, not as a rounded decimal.
    Extended start;
    Extended stepScale;  // time step at speed 100
    // Rows that keep one speed give 0 here and 100, the default, as newSpeed, so the switch
    // changes nothing in them.
    long speedChangeFrame;
    int newSpeed;
};

const ClockCase kClockCases[] = {
    // name                      model                 location                 start                                 scale                                 change  speed
    {"chain",                    Choice::GalaxyChain,  Choice::Superluminal,    1 / ExtendedFromDecimal("0.006"),    ExtendedFromDecimal("0.08"),          0,      100},
    {"chain_after_speed_change", Choice::GalaxyChain,  Choice::Superluminal,    1 / ExtendedFromDecimal("0.006"),    ExtendedFromDecimal("0.08"),          700,    37},
    {"photon_beyond",            Choice::GalaxyPhoton, Choice::Superluminal,    Extended(100),                        ExtendedFromDecimal("0.02"),          5000,   200},
    {"photon_static",            Choice::GalaxyPhoton, Choice::StaticUniverse,  Extended(100),                        ExtendedFromDecimal("0.02"),          0,      100},
};

class ModelClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ModelClock, ReachesEachFramesTimeBeforeItIsShown) {
    const ClockCase& c = GetParam();
    ModelState state(OnePixelStrip());
    FakeWindow window(state);
    window.model = c.model;
    window.location = c.location;
    window.keepScreen = false;
    const bool chain = c.model == Choice::GalaxyChain;
    if (chain) {
        ShowChainStart(state, window);
    } else {
        ShowPhotonStart(state, window);
    }
    EXPECT_EQ(state.RunStartTime, c.start) << "initial scene";
    EXPECT_EQ(state.ModelTime, c.start) << "initial scene";
    // A set flag ends a run, so it is cleared between the starting scene and the run.
    state.StopFlag = false;

    Extended time = c.start;
    long wrongFrames = 0;
    long firstWrong = 0;
    window.onPump = [&](long frame) {
        // Added before the comparison, because the pump of frame n must already see start + n
        // steps. The match is exact, so rounding counts: the step is multiplied before it is
        // divided, and summed frame by frame.
        time += window.speed * c.stepScale / 100;
        if (state.ModelTime != time || state.RunStartTime != c.start) {
            // Counts mismatches and keeps the first frame, so a clock that drifts gives one
            // failure instead of one per frame.
            if (wrongFrames++ == 0) firstWrong = frame;
        }
        // Changed after the check, so the new speed counts from the next frame: in the chain,
        // frame 700 still adds 0.08 and frame 701 adds 37 * 0.08 / 100 = 0.0296.
        if (frame == c.speedChangeFrame) window.speed = c.newSpeed;
    };
    if (chain) {
        RunChain(state, window);
    } else {
        RunPhoton(state, window);
    }
    EXPECT_EQ(wrongFrames, 0) << "first at frame " << firstWrong << " of " << window.frames;
    // Without this, a run that stopped early or pumped no frame would pass with zero wrong frames.
    EXPECT_GT(state.ModelTime, Extended(2000)) << "the run ends once its clock passes 2000";
}

INSTANTIATE_TEST_SUITE_P(Models, ModelClock, ::testing::ValuesIn(kClockCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbivast::testing
