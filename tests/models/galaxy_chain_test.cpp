// The galaxy chain: its initial scene, a whole run against the expansion
// law and the figures a run must reach, and how speed, pause and stop
// commands arriving through the event pump act on a run.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "models/galaxy_chain.h"
#include "models/galaxy_photon.h"
#include "tests/models/expansion_law.h"
#include "tests/models/fake_window.h"
#include "tests/scene/picture_check.h"

namespace orbivast::testing {
namespace {

using ::orbivast::testing::PrintTo;

const Extended kStartTime = 1 / ExtendedFromDecimal("0.006");
const Extended kEndTime = 2000;

// Time step per frame at a speed bar position.
Extended StepAt(int speed) { return speed * ExtendedFromDecimal("0.08") / 100; }

// The model time of frame n (1, 2, ...) while it is drawn and pumped, before
// it advances; its positions have been stretched n times, up to the time of frame n + 1.
Extended TimeOfFrame(long n, const Extended& step) { return kStartTime + (n - 1) * step; }

// The chain's initial scene, composed from its rules: silver grid lines at
// 30, 60, ..., 990 and blue discs of radius 3 at 10, 20, ..., 1000 on row 50.
// The disc at 1000 is not filled; its interior shows the brush of the disc
// before it, which is blue as well.
Bitmap ExpectedChainStart() {
    Bitmap picture = MakeStripBackground();
    for (int i = 1; i <= 33; ++i) PaintColumn(picture, 30 * i, 1, 120, kSilver);
    for (int i = 1; i <= 100; ++i) StampPattern(picture, 10 * i - 3, 47, kDisc6, kBlack, kBlue);
    return picture;
}

void ExpectChainStartState(const ModelState& state, const std::string& when) {
    for (int i = 1; i <= 33; ++i) EXPECT_EQ(state.GridX[i], 30.0 * i) << when << ": grid line " << i;
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(state.GalaxyX[i], 10.0 * i) << when << ": galaxy " << i;
    EXPECT_TRUE(state.StopFlag) << when;
}

TEST(ChainStart, DrawsGridAndGalaxiesHidesMarkersAndRequestsStop) {
    ModelState state;
    FakeWindow window(state);
    window.markersVisible = true;
    ShowChainStart(state, window);

    ExpectChainStartState(state, "fresh window");
    EXPECT_FALSE(window.markersVisible);
    EXPECT_EQ(window.presents, 1);
    EXPECT_TRUE(SamePicture(window.screen, ExpectedChainStart(), "chain_start"));
}

TEST(ChainStart, ResetsPositionsAndPictureAfterARunWasStopped) {
    ModelState state;
    FakeWindow window(state);
    ShowChainStart(state, window);
    state.StopFlag = false;
    window.onPump = [&](long turn) { state.StopFlag = turn == 500; };
    RunChain(state, window);
    ASSERT_GT(state.GalaxyX[100], 1000.0) << "the run did not move the galaxies";

    window.markersVisible = true;
    ShowChainStart(state, window);
    ExpectChainStartState(state, "after 500 frames");
    EXPECT_FALSE(window.markersVisible);
    EXPECT_TRUE(SamePicture(window.screen, ExpectedChainStart(), "chain_start_after_run"));
}

TEST(ChainRun, DrawsOneFrameEvenWhenStopIsAlreadyRequested) {
    ModelState state;
    FakeWindow window(state);
    ShowChainStart(state, window);  // leaves StopFlag set
    RunChain(state, window);
    EXPECT_EQ(window.frames, 1);
    EXPECT_EQ(window.presents, 2);
    const Extended factor = 1 + kRateNumerator * StepAt(100) / kStartTime;
    EXPECT_EQ(state.GalaxyX[7], double(factor * 70.0));
}

TEST(ChainRun, FrameShowsGridAndDiscsWhereTheyHaveMoved) {
    ModelState state;
    FakeWindow window(state);
    ShowChainStart(state, window);
    state.StopFlag = false;
    window.onPump = [&](long frame) { state.StopFlag = frame == 3000; };
    RunChain(state, window);
    ASSERT_GT(state.GalaxyX[100], 1003.0) << "some discs should have left the strip";

    Bitmap expected = MakeStripBackground();
    for (int i = 1; i <= 33; ++i) PaintColumn(expected, PixelColumn(state.GridX[i]), 1, 120, kSilver);
    // Discs off the strip keep the blue brush of the disc before them.
    for (int i = 1; i <= 100; ++i) StampPattern(expected, PixelColumn(state.GalaxyX[i]) - 3, 47, kDisc6, kBlack, kBlue);
    EXPECT_TRUE(SamePicture(window.screen, expected, "chain_frame_3000"));
}

// A whole run at the default speed, as the pump sees it.
struct ChainRunLog {
    long frames = 0;
    long presents = 0;
    PositionArray gridX{};
    PositionArray galaxyX{};
    Bitmap screen{1, 1};
};

const ChainRunLog& FullChainRunAtDefaultSpeed() {
    static const ChainRunLog log = [] {
        ModelState state;
        FakeWindow window(state);
        ShowChainStart(state, window);
        window.keepScreen = false;
        state.StopFlag = false;
        RunChain(state, window);
        ChainRunLog result;
        result.frames = window.frames;
        result.presents = window.presents;
        result.gridX = state.GridX;
        result.galaxyX = state.GalaxyX;
        result.screen = state.SceneBuffer.Frame();  // nothing is drawn after the last present
        return result;
    }();
    return log;
}

TEST(ChainFullRun, Lasts22917FramesAndEndsJustPastTime2000) {
    const ChainRunLog& run = FullChainRunAtDefaultSpeed();
    EXPECT_EQ(run.frames, 22917);
    EXPECT_EQ(run.presents, 1 + run.frames) << "the initial scene, then every frame once";

    const Extended endTime = kStartTime + run.frames * StepAt(100);
    EXPECT_GT(endTime, kEndTime) << "after " << run.frames << " frames";
    EXPECT_LE(endTime - StepAt(100), kEndTime) << "the run went on after passing 2000";
    EXPECT_NEAR(double(endTime - kEndTime), 0.027, 0.001) << "end time " << double(endTime);
}

TEST(ChainFullRun, StretchesSpaceAsTheExpansionLawDoes) {
    const ChainRunLog& run = FullChainRunAtDefaultSpeed();
    const double endTime = double(kStartTime + run.frames * StepAt(100));
    // Each frame multiplies by 1 + k dt / t. The log of the product is the
    // left Riemann sum of k dt / t, which exceeds k ln(t / t0) by about
    // (k dt / 2)(1 / t0 - 1 / t), less the second-order terms
    // (k dt)^2 / 2 * sum 1 / t^2: about 5e-5 of the stretch in all. A
    // tolerance of 2e-4 allows for that; a start time one per cent off
    // would move the stretch by 7e-3.
    const double stretch = Stretch(double(kStartTime), endTime);
    EXPECT_NEAR(run.gridX[1], 30 * stretch, 2e-4 * 30 * stretch);
    EXPECT_NEAR(run.galaxyX[1], 10 * stretch, 2e-4 * 10 * stretch);

    // The figures of a run at the default speed.
    EXPECT_NEAR(run.gridX[1], 157, 0.5);
    EXPECT_NEAR(run.galaxyX[1], 52, 0.5);
    EXPECT_NEAR(run.galaxyX[2], 105, 0.5);
    EXPECT_NEAR(run.galaxyX[1] / 10, 5.24, 0.005) << "space stretched by about 5.24";
}

TEST(ChainFullRun, KeepsEveryPositionOnHubblesLaw) {
    // All positions are multiplied by the same factor each frame, so each
    // one stays its initial value times one common stretch (to rounding).
    const ChainRunLog& run = FullChainRunAtDefaultSpeed();
    const double stretch = run.galaxyX[1] / 10;
    for (int i = 1; i <= 100; ++i)
        EXPECT_NEAR(run.galaxyX[i] / (10.0 * i), stretch, 1e-9) << "galaxy " << i;
    for (int i = 1; i <= 33; ++i)
        EXPECT_NEAR(run.gridX[i] / (30.0 * i), stretch, 1e-9) << "grid line " << i;
}

TEST(ChainFullRun, LeavesOnlyTheFirst19GalaxiesInsideTheStrip) {
    const ChainRunLog& run = FullChainRunAtDefaultSpeed();
    for (int i = 1; i <= 100; ++i) {
        EXPECT_EQ(run.galaxyX[i] < 1000, i <= 19) << "galaxy " << i << " at " << run.galaxyX[i];
    }
    // The last frame shows the 19th disc and nothing of the 20th.
    const int last = PixelColumn(run.galaxyX[19]);
    EXPECT_EQ(Hex(run.screen.ColorAt(last, 50)), Hex(kBlue)) << "centre of galaxy 19 at column " << last;
    for (int x = last + 3; x < 1000; ++x) {
        for (int y = 44; y < 56; ++y) {
            ASSERT_NE(Hex(run.screen.ColorAt(x, y)), Hex(kBlue)) << "pixel (" << x << ", " << y << ")";
            ASSERT_NE(Hex(run.screen.ColorAt(x, y)), Hex(kBlack)) << "pixel (" << x << ", " << y << ")";
        }
    }
    // Grid lines still inside the strip are drawn where they now are.
    for (int i = 1; i <= 33 && run.gridX[i] < 999.5; ++i) {
        EXPECT_EQ(Hex(run.screen.ColorAt(PixelColumn(run.gridX[i]), 10)), Hex(kSilver))
            << "grid line " << i << " at " << run.gridX[i];
    }
}

// Moving the speed bar in the pump of one frame changes the step from the
// next frame on; the run still ends when time passes 2000.
struct SpeedChangeCase {
    std::string name;
    int fromSpeed;
    int toSpeed;
    long changeFrame;
};

class ChainSpeedChange : public ::testing::TestWithParam<SpeedChangeCase> {};

TEST_P(ChainSpeedChange, TakesEffectNextFrameAndTheRunStillEndsAt2000) {
    const SpeedChangeCase& c = GetParam();
    ModelState state(OnePixelStrip());
    FakeWindow window(state);
    ShowChainStart(state, window);
    window.keepScreen = false;
    window.speed = c.fromSpeed;
    state.StopFlag = false;

    // Galaxy 100 before frame n is stretched in frame n, seen from its pump.
    double before = state.GalaxyX[100];
    double ratioAtChange = 0;
    double ratioAfterChange = 0;
    window.onPump = [&](long frame) {
        if (frame == c.changeFrame) {
            ratioAtChange = state.GalaxyX[100] / before;
            window.speed = c.toSpeed;
        }
        if (frame == c.changeFrame + 1) ratioAfterChange = state.GalaxyX[100] / before;
        before = state.GalaxyX[100];
    };
    RunChain(state, window);

    const Extended oldStep = StepAt(c.fromSpeed);
    const Extended newStep = StepAt(c.toSpeed);
    const Extended timeAfterChange = TimeOfFrame(c.changeFrame, oldStep) + oldStep;
    EXPECT_NEAR(ratioAtChange, double(1 + kRateNumerator * oldStep / TimeOfFrame(c.changeFrame, oldStep)), 1e-13)
        << "frame " << c.changeFrame << " still uses speed " << c.fromSpeed;
    EXPECT_NEAR(ratioAfterChange, double(1 + kRateNumerator * newStep / timeAfterChange), 1e-13)
        << "frame " << c.changeFrame + 1 << " uses speed " << c.toSpeed;

    const long remaining = long(std::ceil(double((kEndTime - timeAfterChange) / newStep)));
    EXPECT_EQ(window.frames, c.changeFrame + remaining)
        << "speed " << c.fromSpeed << " -> " << c.toSpeed << " after frame " << c.changeFrame;

    const Extended endTime = timeAfterChange + remaining * newStep;
    const double stretch = Stretch(double(kStartTime), double(endTime));
    EXPECT_NEAR(state.GalaxyX[1], 10 * stretch, 5e-4 * 10 * stretch) << "end time " << double(endTime);
}

INSTANTIATE_TEST_SUITE_P(Speeds, ChainSpeedChange, ::testing::Values(
    //              name                  fromSpeed  toSpeed  changeFrame
    SpeedChangeCase{"FasterAfterFirstFrame",    100,     200,          1},
    SpeedChangeCase{"FasterMidRun",             100,     200,       5000},
    SpeedChangeCase{"SlowerMidRun",             200,     100,       3000},
    SpeedChangeCase{"HalfSpeedLate",            100,      50,      20000}),
    RowName());

// A command in the pump of a chosen frame that asks the run to stop. The
// frame is still finished and presented; what it shows is whatever the
// buffer holds then, which is a new initial scene when the command drew one.
enum class Command { SetStopFlag, ShowChainStart, ShowPhotonStart };

struct StopCase {
    std::string name;
    Command command;
    long frame;
};

class ChainStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(ChainStop, EndsTheRunAfterThatFrameWhichIsStillPresented) {
    const StopCase& c = GetParam();
    ModelState state;
    FakeWindow window(state);
    ShowChainStart(state, window);
    state.StopFlag = false;

    std::optional<Bitmap> lastFrame;
    long presentsBeforeCommand = -1;
    window.onPump = [&](long frame) {
        if (frame != c.frame) return;
        presentsBeforeCommand = window.presents;
        switch (c.command) {
            case Command::SetStopFlag: state.StopFlag = true; break;
            case Command::ShowChainStart: ShowChainStart(state, window); break;
            case Command::ShowPhotonStart: ShowPhotonStart(state, window); break;
        }
        lastFrame = state.SceneBuffer.Frame();
    };
    RunChain(state, window);

    EXPECT_EQ(window.frames, c.frame) << "stop requested in the pump of frame " << c.frame;
    EXPECT_EQ(presentsBeforeCommand, c.frame) << "frame " << c.frame << " was presented before its pump";
    ASSERT_TRUE(lastFrame.has_value());
    EXPECT_EQ(window.presents, window.frames + 1 + (c.command == Command::SetStopFlag ? 0 : 1));
    EXPECT_TRUE(SamePicture(window.screen, *lastFrame, "chain_stop_" + c.name));

    if (c.command != Command::SetStopFlag) {
        // Compare with the same initial scene drawn on a window of its own.
        ModelState fresh;
        FakeWindow freshWindow(fresh);
        if (c.command == Command::ShowChainStart) ShowChainStart(fresh, freshWindow);
        else ShowPhotonStart(fresh, freshWindow);
        EXPECT_TRUE(SamePicture(window.screen, freshWindow.screen, "chain_stop_scene_" + c.name));
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, ChainStop, ::testing::Values(
    //       name                 command                    frame
    StopCase{"StopInFirstFrame",  Command::SetStopFlag,          1},
    StopCase{"StopLater",         Command::SetStopFlag,        250},
    StopCase{"Reset",             Command::ShowChainStart,      40},
    StopCase{"SwitchToPhoton",    Command::ShowPhotonStart,     40}),
    RowName());

// Pausing keeps the pump turning inside the frame; the frame is presented
// and time advances only after the pause is released.
class ChainPause : public ::testing::Test {
protected:
    ChainPause() {
        ShowChainStart(state, window);
        window.keepScreen = false;
        state.StopFlag = false;
    }
    ModelState state;
    FakeWindow window{state};
};

TEST_F(ChainPause, HoldsTheFrameUntilReleasedThenCarriesOn) {
    constexpr long kPauseTurn = 100;    // pump turn = frame while not paused
    constexpr long kReleaseTurn = 110;  // ten turns later
    constexpr long kStopTurn = 111;     // the pump of the next frame
    double galaxyWhenPaused = 0;
    double galaxyNextFrame = 0;
    window.onPump = [&](long turn) {
        if (turn == kPauseTurn) {
            state.PauseFlag = true;
            galaxyWhenPaused = state.GalaxyX[100];
        }
        if (turn > kPauseTurn && turn <= kReleaseTurn) {
            EXPECT_EQ(window.frames, kPauseTurn) << "turn " << turn << " belongs to the paused frame";
            EXPECT_EQ(window.presents, kPauseTurn) << "turn " << turn << ": frame " << kPauseTurn
                                                   << " presented during the pause";
            EXPECT_EQ(state.GalaxyX[100], galaxyWhenPaused) << "turn " << turn << ": moved during the pause";
        }
        if (turn == kReleaseTurn) state.PauseFlag = false;
        if (turn == kStopTurn) {
            EXPECT_EQ(window.frames, kPauseTurn + 1);
            EXPECT_EQ(window.presents, kPauseTurn + 1) << "the paused frame is presented once released";
            galaxyNextFrame = state.GalaxyX[100];
            state.StopFlag = true;
        }
    };
    RunChain(state, window);

    EXPECT_EQ(window.pumpTurns, kStopTurn);
    EXPECT_EQ(window.frames, kPauseTurn + 1);
    // Time advanced once for the paused frame, however often the pump turned.
    const Extended step = StepAt(100);
    EXPECT_NEAR(galaxyNextFrame / galaxyWhenPaused,
                double(1 + kRateNumerator * step / TimeOfFrame(kPauseTurn + 1, step)), 1e-13);
}

TEST_F(ChainPause, StopWhilePausedTakesEffectOnlyAfterRelease) {
    constexpr long kPauseTurn = 50;
    constexpr long kStopTurn = 55;
    constexpr long kReleaseTurn = 60;
    window.onPump = [&](long turn) {
        if (turn == kPauseTurn) state.PauseFlag = true;
        if (turn == kStopTurn) state.StopFlag = true;
        if (turn > kPauseTurn && turn <= kReleaseTurn) {
            EXPECT_EQ(window.presents, kPauseTurn) << "turn " << turn << ": frame presented during the pause";
        }
        if (turn == kReleaseTurn) state.PauseFlag = false;
    };
    RunChain(state, window);

    EXPECT_EQ(window.pumpTurns, kReleaseTurn) << "the pump kept turning until the release";
    EXPECT_EQ(window.frames, kPauseTurn) << "no frame after the paused one";
    EXPECT_EQ(window.presents, kPauseTurn + 1) << "the paused frame is presented after the release";
}

}  // namespace
}  // namespace orbivast::testing
