// Positions far off the strip. After many nested runs that ended by time,
// positions grow beyond any integer, up to infinity; their pixel columns and
// light-cone points must stay off the strip and the plot on the side they
// are on, and nothing of them may be drawn.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "models/galaxy_chain.h"
#include "models/light_cone.h"
#include "tests/models/fake_window.h"
#include "tests/scene/picture_check.h"

namespace orbivast::testing {
namespace {

using ::orbivast::testing::PrintTo;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Columns at least this far off the strip show nothing of a disc or a line.
constexpr long kLeftOfStrip = -kStripWidth;
constexpr long kRightOfStrip = 2 * kStripWidth;

enum class Side { Left, Right };

struct FarCase {
    std::string name;
    double x;
    Side side;
};

::testing::AssertionResult OnItsSide(long column, Side side) {
    const bool farEnough = side == Side::Left ? column <= kLeftOfStrip : column >= kRightOfStrip;
    if (farEnough) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "column " << column << " is not far enough "
                                         << (side == Side::Left ? "left" : "right") << " of the strip";
}

class FarPosition : public ::testing::TestWithParam<FarCase> {};

TEST_P(FarPosition, KeepsItsSideOfTheStrip) {
    const FarCase& c = GetParam();
    EXPECT_TRUE(OnItsSide(PixelColumn(c.x), c.side)) << "PixelColumn(" << c.x << ")";
    EXPECT_TRUE(OnItsSide(PixelRound(Extended(c.x)), c.side)) << "PixelRound(" << c.x << ")";
}

INSTANTIATE_TEST_SUITE_P(Positions, FarPosition, ::testing::Values(
    //      name                     x                      side
    FarCase{"JustPastInt",           0x1p31 + 500,          Side::Right},
    FarCase{"WrapsOntoTheStrip",     0x1p32 + 500,          Side::Right},
    FarCase{"WrapsLeft",             0x1p32 + 0x1p31,       Side::Right},
    FarCase{"BeyondLong",            0x1p63,                Side::Right},
    FarCase{"Huge",                  1e300,                 Side::Right},
    FarCase{"Largest",               DBL_MAX,               Side::Right},
    FarCase{"Infinite",              kInfinity,             Side::Right},
    FarCase{"NegativeJustPastInt",  -0x1p31 - 500,          Side::Left},
    FarCase{"NegativeWrapsOnto",    -0x1p32 + 500,          Side::Left},
    FarCase{"NegativeBeyondLong",   -0x1p63,                Side::Left},
    FarCase{"NegativeHuge",         -1e300,                 Side::Left},
    FarCase{"NegativeInfinite",     -kInfinity,             Side::Left},
    FarCase{"NotANumber",            std::nan(""),          Side::Left}),
    RowName());

TEST(FarPosition, BeyondDoublesRangeInExtendedKeepsItsSide) {
    // Extended run values reach past double's range before a position is stored.
    const Extended huge = Extended(1e300) * Extended(1e300);
    EXPECT_TRUE(OnItsSide(PixelRound(huge), Side::Right));
    EXPECT_TRUE(OnItsSide(PixelRound(-huge), Side::Left));
}

TEST(FarPosition, NearTheStripRoundsAsBefore) {
    EXPECT_EQ(PixelColumn(999.5), 1000);
    EXPECT_EQ(PixelColumn(-4.5), -4);
    EXPECT_EQ(PixelColumn(1048575.5), 1048576);
    EXPECT_EQ(PixelRound(Extended(-1048576.5)), -1048576);
}

// Light-cone points of photons far off on either side: off the plot on
// that side, whichever scale the location uses.
struct FarPointCase {
    std::string name;
    Choice location;
    double photonX;
    Side side;
};

class FarLightConePoint : public ::testing::TestWithParam<FarPointCase> {};

TEST_P(FarLightConePoint, LiesOffThePlotOnItsSide) {
    const FarPointCase& c = GetParam();
    ModelState state;
    FakeWindow window(state);
    window.ChoosePhotonAt(c.location);
    const PlotPoint point = LightConePoint(window, c.photonX, 1000);
    if (c.side == Side::Left) EXPECT_LT(point.px, 0) << c.photonX;
    else EXPECT_GE(point.px, kLightConePlotWidth) << c.photonX;
    EXPECT_EQ(point.py, c.location == Choice::Superluminal ? -360 : -890) << "the time row is unaffected";

    PlotLightConePoint(window, c.photonX, 1000);
    EXPECT_EQ(window.lastPlotX, point.px) << "the point fits the plot's int coordinates";
}

INSTANTIATE_TEST_SUITE_P(Points, FarLightConePoint, ::testing::Values(
    //           name                       location                 photonX     side
    FarPointCase{"SuperluminalFarLeft",     Choice::Superluminal,   -1e300,      Side::Left},
    FarPointCase{"SuperluminalLeftInfinity",Choice::Superluminal,   -kInfinity,  Side::Left},
    FarPointCase{"SuperluminalFarRight",    Choice::Superluminal,    0x1p62,     Side::Right},
    FarPointCase{"SubluminalFarLeft",       Choice::Subluminal,     -0x1p63,     Side::Left},
    FarPointCase{"SubluminalRightInfinity", Choice::Subluminal,      kInfinity,  Side::Right},
    FarPointCase{"StaticFarLeft",           Choice::StaticUniverse, -DBL_MAX,    Side::Left}),
    RowName());

// One chain frame with some galaxies and grid lines far off the strip:
// only those on it are drawn.
TEST(FarChainFrame, DrawsOnlyWhatIsOnTheStrip) {
    ModelState state;
    FakeWindow window(state);
    ShowChainStart(state, window);  // leaves StopFlag set: the run draws one frame
    const double far[] = {0x1p31 + 500, 0x1p32 + 500, 0x1p63,  1e300,
                          DBL_MAX,      kInfinity,    -1e300, std::nan("")};
    constexpr int kOnStrip = 5;  // galaxies 1..5 stay at 10..50, grid lines 1..20 at 30..600
    for (int i = kOnStrip + 1; i <= kGalaxyCount; ++i) state.GalaxyX[i] = far[i % std::size(far)];
    for (int i = 21; i <= kGridLineCount; ++i) state.GridX[i] = far[i % std::size(far)];
    RunChain(state, window);
    ASSERT_EQ(window.frames, 1);

    Bitmap expected = MakeStripBackground();
    for (int i = 1; i <= 20; ++i) PaintColumn(expected, 30 * i, 1, 120, kSilver);
    for (int i = 1; i <= kOnStrip; ++i) StampPattern(expected, 10 * i - 3, 47, kDisc6, kBlack, kBlue);
    EXPECT_TRUE(SamePicture(window.screen, expected, "far_chain_frame"));
}

// Starts a chain run and presses "Start" in the pump of the first frame of
// every run, until `depth` runs are nested in the first. Each inner run
// starts from the initial scene and ends by time; the run around it then
// goes on from the positions it left.
void NestChainRuns(ModelState& state, FakeWindow& window, int depth) {
    int started = 0;
    window.onPump = [&](long) {
        if (started == depth) return;
        ++started;
        ShowChainStart(state, window);
        state.StopFlag = false;
        state.PauseFlag = false;
        RunChain(state, window);
    };
    ShowChainStart(state, window);
    state.StopFlag = false;
    RunChain(state, window);
}

TEST(NestedChainRuns, CarryPositionsBeyondIntYetTheyStayRightOfTheStrip) {
    // Each run stretches space about 5.24-fold; thirteen of them, twelve
    // nested in the first, carry every position past 2^31, where an int
    // column would wrap around.
    constexpr int kDepth = 12;
    ModelState state(OnePixelStrip());  // positions only; see the frame below
    FakeWindow window(state);
    window.keepScreen = false;
    window.speed = 200;
    NestChainRuns(state, window, kDepth);
    ASSERT_GT(state.GalaxyX[1], 0x1p31) << "the runs did not carry the first galaxy past 2^31";

    for (int i = 1; i <= kGalaxyCount; ++i)
        EXPECT_TRUE(OnItsSide(PixelColumn(state.GalaxyX[i]), Side::Right)) << "galaxy " << i << " at "
                                                                           << state.GalaxyX[i];
    for (int i = 1; i <= kGridLineCount; ++i)
        EXPECT_TRUE(OnItsSide(PixelColumn(state.GridX[i]), Side::Right)) << "grid line " << i << " at "
                                                                         << state.GridX[i];

    // One more frame from there, on a real strip, shows only the background.
    ModelState shown;
    FakeWindow shownWindow(shown);
    ShowChainStart(shown, shownWindow);
    shown.GridX = state.GridX;
    shown.GalaxyX = state.GalaxyX;
    RunChain(shown, shownWindow);
    EXPECT_TRUE(SamePicture(shownWindow.screen, MakeStripBackground(), "nested_runs_frame"));
}

}  // namespace
}  // namespace orbivast::testing
