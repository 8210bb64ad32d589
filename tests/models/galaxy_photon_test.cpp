// The galaxy and photon model: the initial scene of each location, whole
// runs against the figures they must reach and against the closed-form
// solution of the photon's motion, and the discs at the strip's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "models/galaxy_photon.h"
#include "tests/models/expansion_law.h"
#include "tests/models/fake_window.h"
#include "tests/models/photon_run_log.h"
#include "tests/scene/picture_check.h"

namespace orbivast::testing {
namespace {

using ::orbivast::testing::PrintTo;

// ---- Initial scene ----------------------------------------------------

struct PhotonStartCase {
    std::string name;
    Choice location;
    double startX;
    bool expanding;  // markers shown and red Hubble line drawn
};

class PhotonStart : public ::testing::TestWithParam<PhotonStartCase> {};

TEST_P(PhotonStart, DrawsGalaxyMarkerAndHubbleLineAndRequestsStop) {
    const PhotonStartCase& c = GetParam();
    ModelState state;
    FakeWindow window(state);
    window.ChoosePhotonAt(c.location);
    window.markersVisible = !c.expanding;
    ShowPhotonStart(state, window);

    EXPECT_EQ(state.StartX, c.startX);
    EXPECT_EQ(state.PhotonX, c.startX);
    EXPECT_EQ(state.EmitterX, c.startX);
    EXPECT_EQ(state.HubbleX, 150.0);
    for (int i = 1; i <= 33; ++i) EXPECT_EQ(state.GridX[i], 30.0 * i) << "grid line " << i;
    EXPECT_TRUE(state.StopFlag);
    EXPECT_EQ(window.markersVisible, c.expanding);
    EXPECT_EQ(window.presents, 1);

    // Grid, then the galaxy (r = 4 on row 70), then the blue start marker
    // across it, then the red width-2 Hubble line at 150.
    const int x = int(c.startX);
    Bitmap expected = MakeStripBackground();
    for (int i = 1; i <= 33; ++i) PaintColumn(expected, 30 * i, 1, 120, kSilver);
    StampPattern(expected, x - 4, 66, kDisc8, kBlack, kBlue);
    PaintColumn(expected, x, 1, 120, kBlue);
    if (c.expanding) {
        PaintColumn(expected, 149, 0, 120, kRed);
        PaintColumn(expected, 150, 0, 120, kRed);
    }
    EXPECT_TRUE(SamePicture(window.screen, expected, "photon_start_" + c.name));
}

INSTANTIATE_TEST_SUITE_P(Locations, PhotonStart, ::testing::Values(
    //              name            location                 startX  expanding
    PhotonStartCase{"Subluminal",     Choice::Subluminal,        70,  true},
    PhotonStartCase{"Superluminal",   Choice::Superluminal,     300,  true},
    PhotonStartCase{"StaticUniverse", Choice::StaticUniverse,   200,  false}),
    RowName());

// ---- One frame, composed from the positions it reached -----------------

struct PhotonFrameCase {
    std::string name;
    Choice location;
    long frame;
};

class PhotonFramePicture : public ::testing::TestWithParam<PhotonFrameCase> {};

bool CentreOnStrip(int x) { return x >= 0 && x < kStripWidth; }

TEST_P(PhotonFramePicture, LayersMarkerGridPhotonGalaxyAndHubbleLine) {
    // In this order: the blue start marker, the grid, the red photon, the
    // blue galaxy over the photon where they overlap, the red Hubble line.
    const PhotonFrameCase& c = GetParam();
    ModelState state;
    FakeWindow window(state);
    window.ChoosePhotonAt(c.location);
    ShowPhotonStart(state, window);
    state.StopFlag = false;
    window.onPump = [&](long frame) { state.StopFlag = frame == c.frame; };
    RunPhoton(state, window);
    ASSERT_EQ(window.frames, c.frame);

    const int photon = PixelColumn(state.PhotonX);
    const int galaxy = PixelColumn(state.EmitterX);
    Bitmap expected = MakeStripBackground();
    PaintColumn(expected, PixelColumn(state.StartX), 1, 120, kBlue);
    for (int i = 1; i <= 33; ++i) PaintColumn(expected, PixelColumn(state.GridX[i]), 1, 120, kSilver);
    // A disc whose centre is off the strip keeps the previous disc's colour.
    StampPattern(expected, photon - 2, 68, kDisc4, kBlack, CentreOnStrip(photon) ? kRed : kBlue);
    StampPattern(expected, galaxy - 4, 66, kDisc8, kBlack, CentreOnStrip(galaxy) ? kBlue : kRed);
    if (c.location != Choice::StaticUniverse) {
        const int hubble = PixelColumn(state.HubbleX);
        PaintColumn(expected, hubble - 1, 0, 120, kRed);
        PaintColumn(expected, hubble, 0, 120, kRed);
    }
    EXPECT_TRUE(SamePicture(window.screen, expected, "photon_frame_" + c.name))
        << "frame " << c.frame << ": photon at " << state.PhotonX << ", galaxy at " << state.EmitterX
        << ", Hubble line at " << state.HubbleX;
}

INSTANTIATE_TEST_SUITE_P(Frames, PhotonFramePicture, ::testing::Values(
    //              name                    location                 frame
    PhotonFrameCase{"SuperluminalFirst",    Choice::Superluminal,        1},
    PhotonFrameCase{"SuperluminalApart",    Choice::Superluminal,     5000},
    PhotonFrameCase{"SuperluminalGone",     Choice::Superluminal,    40000},
    PhotonFrameCase{"SubluminalFirst",      Choice::Subluminal,          1},
    PhotonFrameCase{"SubluminalApart",      Choice::Subluminal,       2000},
    PhotonFrameCase{"StaticFirst",          Choice::StaticUniverse,      1},
    PhotonFrameCase{"StaticPastObserver",   Choice::StaticUniverse,  10100}),
    RowName());

// ---- Whole runs at the default speed ----------------------------------

struct PhotonRunCase {
    std::string name;
    Choice location;
    double startX;
    double rate;            // k in H = k / t; 0 in the static universe
    double arrivalTime;     // when the photon reaches the observer
    double arrivalSlack;
    double finalGalaxyX;    // where the galaxy is when the run ends
    double finalGalaxySlack;
};

// The time of a frame's positions: one step after the time it is drawn at.
Extended PositionTime(const PhotonFrame& frame) { return frame.time + kPhotonStep; }

class PhotonRun : public ::testing::TestWithParam<PhotonRunCase> {};

TEST_P(PhotonRun, Lasts95000FramesAndEndsJustPastTime2000) {
    const PhotonRunLog& run = FullPhotonRun(GetParam().location);
    const long frames = long(run.frames.size());
    // Exactly: in double or 128-bit arithmetic the clock is still a hair
    // below 2000 after 95,000 steps of 0.02, and the run takes one more.
    EXPECT_EQ(frames, 95'000);
    EXPECT_EQ(run.presents, 1 + frames) << "the initial scene, then every frame once";
    EXPECT_EQ(run.plottedPoints, frames) << "one light-cone point per frame";
    // The log adds up the clock as the run does.
    const PhotonFrame& last = run.frames.back();
    EXPECT_GT(last.time + kPhotonStep, kPhotonEnd) << frames << " frames";
    EXPECT_LE(last.time, kPhotonEnd) << "the run went on after passing 2000";
}

TEST_P(PhotonRun, ReachesTheObserverAtItsTime) {
    const PhotonRunCase& c = GetParam();
    const PhotonRunLog& run = FullPhotonRun(c.location);
    const auto arrival = std::find_if(run.frames.begin(), run.frames.end(),
                                      [](const PhotonFrame& f) { return f.photonX <= 0; });
    ASSERT_NE(arrival, run.frames.end()) << "the photon never reached x = 0";
    EXPECT_NEAR(double(PositionTime(*arrival)), c.arrivalTime, c.arrivalSlack);
    // It keeps going into negative x until the run ends.
    EXPECT_LT(run.frames.back().photonX, -1000.0);
}

TEST_P(PhotonRun, LeavesTheGalaxyWhereSpaceHasCarriedIt) {
    const PhotonRunCase& c = GetParam();
    const PhotonRunLog& run = FullPhotonRun(c.location);
    const PhotonFrame& last = run.frames.back();
    EXPECT_NEAR(last.emitterX, c.finalGalaxyX, c.finalGalaxySlack);
    // The stepped stretch is within 1e-4 of (t / t0)^k (see the chain's
    // run for the estimate; here dt / t0 is smaller still).
    const double stretch = Stretch(double(kPhotonStart), double(PositionTime(last)), c.rate);
    EXPECT_NEAR(last.emitterX, c.startX * stretch, 2e-4 * c.startX * stretch);
    EXPECT_NEAR(run.gridX[1], 30 * stretch, 2e-4 * 30 * stretch);
}

// The photon obeys dD/dt = H D - c with H = k / t. Forward stepping with
// dt = 0.02 leaves a global error of about (dt / 2) times the integral of
// (T / s)^k |D''(s)| from t0 to T, where D'' = (k^2 - k) D / s^2 - k / s.
// With D at most 360 while positive, and D'' <= k / s in size once D is
// negative, |D''| <= (0.23 * 360 + 0.67 s) / s^2; for T = 2000 the integral
// is about 10, so the error stays near 0.1 pixel. 0.15 allows for the terms
// this estimate leaves out. The same law with c's sign flipped is more than
// 100 pixels away at every time checked, which the test confirms.
constexpr double kSteppingTolerance = 0.15;

TEST_P(PhotonRun, FollowsTheClosedFormOfTheExpansionLaw) {
    const PhotonRunCase& c = GetParam();
    const PhotonRunLog& run = FullPhotonRun(c.location);
    for (double checkTime : {150.0, 237.0, 400.0, 800.0, 1500.0, 1999.0}) {
        const long index = std::lround((checkTime - double(kPhotonStart)) / double(kPhotonStep)) - 1;
        ASSERT_LT(index, long(run.frames.size()));
        const PhotonFrame& frame = run.frames[std::size_t(index)];
        const double t = double(PositionTime(frame));
        const double expected = PhotonDistance(c.startX, double(kPhotonStart), t, c.rate);
        const double signFlipped = PhotonDistance(c.startX, double(kPhotonStart), t, c.rate, -1);
        EXPECT_NEAR(frame.photonX, expected, kSteppingTolerance) << "t = " << t;
        EXPECT_GT(std::fabs(signFlipped - frame.photonX), 100 * kSteppingTolerance)
            << "t = " << t << ": the check could not tell the sign of c";
    }
}

INSTANTIATE_TEST_SUITE_P(Locations, PhotonRun, ::testing::Values(
    //            name              location                 startX  rate     arrival  slack  finalGalaxy  slack
    PhotonRunCase{"Subluminal",     Choice::Subluminal,          70, kRate,    187.6,  0.1,      516,     1},
    PhotonRunCase{"Superluminal",   Choice::Superluminal,       300, kRate,    800,    1,       2211,     1},
    PhotonRunCase{"StaticUniverse", Choice::StaticUniverse,     200, 0,        300,    0.03,     200,     0}),
    RowName());

TEST(PhotonRunSuperluminal, RecedesUntilTheHubbleRadiusOvertakesItThenTurns) {
    const PhotonRunLog& run = FullPhotonRun(Choice::Superluminal);
    const auto farthest = std::max_element(run.frames.begin(), run.frames.end(),
                                           [](const PhotonFrame& a, const PhotonFrame& b) { return a.photonX < b.photonX; });
    EXPECT_NEAR(farthest->photonX, 355.6, 0.05);
    EXPECT_NEAR(double(PositionTime(*farthest)), 237, 1);

    const auto overtaken = std::find_if(run.frames.begin(), run.frames.end(),
                                        [](const PhotonFrame& f) { return f.hubbleX >= f.photonX; });
    ASSERT_NE(overtaken, run.frames.end());
    EXPECT_NEAR(double(overtaken->time), 237, 1) << "the Hubble radius passed the photon at x = " << overtaken->photonX;

    // Out before the turn, in after it.
    const std::size_t turn = std::size_t(farthest - run.frames.begin());
    for (std::size_t i = 1; i < run.frames.size(); ++i) {
        const bool receding = run.frames[i].photonX > run.frames[i - 1].photonX;
        ASSERT_EQ(receding, i <= turn) << "frame " << i + 1 << " at t = " << double(run.frames[i].time);
    }
}

TEST(PhotonRunSuperluminal, DrawsTheHubbleLineAtOneAndAHalfTimesTime) {
    const PhotonRunLog& run = FullPhotonRun(Choice::Superluminal);
    for (std::size_t i = 0; i < run.frames.size(); i += 997) {
        ASSERT_NEAR(run.frames[i].hubbleX, double(1.5 * run.frames[i].time), 1e-9) << "frame " << i + 1;
    }
}

TEST(PhotonRunStatic, MovesLeftByExactlyOneStepPerFrameOnAStillGrid) {
    const PhotonRunLog& run = FullPhotonRun(Choice::StaticUniverse);
    double previous = 200;
    for (std::size_t i = 0; i < run.frames.size(); ++i) {
        ASSERT_EQ(run.frames[i].photonX, double(previous - kPhotonStep)) << "frame " << i + 1;
        ASSERT_EQ(run.frames[i].emitterX, 200.0) << "frame " << i + 1;
        previous = run.frames[i].photonX;
    }
    for (int i = 1; i <= 33; ++i) EXPECT_EQ(run.gridX[i], 30.0 * i) << "grid line " << i;
}

TEST(PhotonRunSubluminal, MovesTowardsTheObserverFromTheFirstFrame) {
    const PhotonRunLog& run = FullPhotonRun(Choice::Subluminal);
    double previous = 70;
    for (std::size_t i = 0; i < run.frames.size(); ++i) {
        ASSERT_LT(run.frames[i].photonX, previous) << "frame " << i + 1;
        previous = run.frames[i].photonX;
    }
}

// ---- What the strip shows at its edges --------------------------------

// Runs a location until `done` says so, calling `look` from the pump.
template <class Look, class Done>
void RunPhotonWhile(Choice location, Look look, Done done) {
    ModelState state;
    FakeWindow window(state);
    PreparePhotonRun(state, window, location);
    window.onPump = [&](long) {
        look(state);
        if (done(state)) state.StopFlag = true;
    };
    RunPhoton(state, window);
}

TEST(PhotonStrip, GalaxyPastTheRightEdgeKeepsThePhotonsRedAsItsFill) {
    // Once the galaxy's centre is off the strip its disc is not flood-filled;
    // the part still on the strip shows the ellipse's fill, the brush of the
    // disc drawn before it in the frame: the red photon.
    int seen[4] = {0, 0, 0, 0};  // frames with the centre at 1000..1003
    RunPhotonWhile(
        Choice::Superluminal,
        [&](const ModelState& state) {
            const int centre = PixelColumn(state.EmitterX);
            if (centre < 999 || centre > 1003) return;
            const Color fill = centre < 1000 ? kBlue : kRed;
            if (centre >= 1000) ++seen[centre - 1000];
            const Bitmap& frame = state.SceneBuffer.Frame();
            for (int row = 0; row < 8; ++row) {
                for (int col = 0; col < 8; ++col) {
                    const int x = centre - 4 + col;
                    const char symbol = kDisc8[std::size_t(row)][std::size_t(col)];
                    if (x >= 1000 || symbol == '.') continue;
                    ASSERT_EQ(Hex(frame.ColorAt(x, 66 + row)), Hex(symbol == '#' ? kBlack : fill))
                        << "galaxy centre " << centre << " (x = " << state.EmitterX << "), pixel (" << x << ", "
                        << 66 + row << ")";
                }
            }
        },
        [](const ModelState& state) { return state.EmitterX > 1004; });
    for (int i = 0; i < 4; ++i) EXPECT_GT(seen[i], 0) << "no frame with the galaxy centre at " << 1000 + i;
}

TEST(PhotonStrip, PhotonPastTheObserverIsNotFilled) {
    // Centre at column 0: filled red. At -1: only the outline's right column
    // shows, the interior stays off the strip with the galaxy's blue brush.
    // At -2 and beyond nothing of it is on the strip.
    int seen[4] = {0, 0, 0, 0};  // frames with the centre at 1, 0, -1, -2
    RunPhotonWhile(
        Choice::Subluminal,
        [&](const ModelState& state) {
            const int centre = PixelColumn(state.PhotonX);
            if (centre > 1 || centre < -2) return;
            ++seen[1 - centre];
            Bitmap expected = MakeStripBackground();
            StampPattern(expected, centre - 2, 68, kDisc4, kBlack, centre >= 0 ? kRed : kBlue);
            const Bitmap& frame = state.SceneBuffer.Frame();
            for (int y = 64; y < 76; ++y) {
                for (int x = 0; x < 6; ++x) {
                    ASSERT_EQ(Hex(frame.ColorAt(x, y)), Hex(expected.ColorAt(x, y)))
                        << "photon centre " << centre << " (x = " << state.PhotonX << "), pixel (" << x << ", " << y
                        << ")";
                }
            }
        },
        [](const ModelState& state) { return state.PhotonX < -4; });
    for (int i = 0; i < 4; ++i) EXPECT_GT(seen[i], 0) << "no frame with the photon centre at " << 1 - i;
}

}  // namespace
}  // namespace orbivast::testing
