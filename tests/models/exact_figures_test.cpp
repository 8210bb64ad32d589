// The exact figures of whole runs: frame counts and final positions, bit for
// bit. They are those of the x86 processor's 80-bit arithmetic, and other
// arithmetic misses them: run values in double or in 128-bit long double,
// a chain clock kept in double, or an end time a little past 2000 (which
// gives the photon 95,001 frames at the default speed). Every build, on any
// processor and with either extended type, must reach them.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "models/galaxy_chain.h"
#include "models/galaxy_photon.h"
#include "tests/models/fake_window.h"
#include "tests/scene/picture_check.h"

namespace orbivast::testing {
namespace {

using ::orbivast::testing::PrintTo;

// Runs of a few million frames take seconds on the processor's own 80-bit
// type but minutes on the software one; those builds leave them out (they
// match the processor's figures on every shorter run).
constexpr long kLongRunFrames = 1'000'000;
constexpr bool kRunValuesAreTheProcessors = std::is_same_v<Extended, long double>;

struct ChainFigures {
    std::string name;
    int speed;
    long frames;
    double firstGalaxy;  // GalaxyX[1] when the run ends
    double lastGalaxy;   // GalaxyX[100]
    double lastGridLine; // GridX[33]
};

class ChainExactFigures : public ::testing::TestWithParam<ChainFigures> {};

TEST_P(ChainExactFigures, AreReachedBitForBit) {
    const ChainFigures& c = GetParam();
    if (c.frames > kLongRunFrames && !kRunValuesAreTheProcessors) GTEST_SKIP() << "long run, software type";
    ModelState state(OnePixelStrip());
    FakeWindow window(state);
    window.keepScreen = false;
    window.speed = c.speed;
    ShowChainStart(state, window);
    state.StopFlag = false;
    RunChain(state, window);

    EXPECT_EQ(window.frames, c.frames) << "speed " << c.speed;
    EXPECT_EQ(state.GalaxyX[1], c.firstGalaxy) << "speed " << c.speed;
    EXPECT_EQ(state.GalaxyX[100], c.lastGalaxy) << "speed " << c.speed;
    EXPECT_EQ(state.GridX[33], c.lastGridLine) << "speed " << c.speed;
}

INSTANTIATE_TEST_SUITE_P(Speeds, ChainExactFigures, ::testing::Values(
    //           name         speed  frames     firstGalaxy              lastGalaxy                lastGridLine
    ChainFigures{"Slowest",       1, 2'291'667, 0x1.a35a8577a8391p+5,    0x1.479eb8457b888p+12,    0x1.4458033a8c024p+12},
    ChainFigures{"Speed7",        7,   327'381, 0x1.a35ad61453b4ep+5,    0x1.479ef73fe1645p+12,    0x1.44584193b8c32p+12},
    ChainFigures{"Speed50",      50,    45'834, 0x1.a35e09a9ee8b8p+5,    0x1.47a1778cc26p+12,      0x1.445abb796e80dp+12},
    ChainFigures{"Default",     100,    22'917, 0x1.a360a96eceaf2p+5,    0x1.47a3845e91773p+12,    0x1.445cc30bb3d9dp+12},
    ChainFigures{"Speed150",    150,    15'278, 0x1.a3634932e9737p+5,    0x1.47a5912fc6615p+12,    0x1.445eca9d60912p+12},
    ChainFigures{"Fastest",     200,    11'459, 0x1.a368c5f1e6b08p+5,    0x1.47a9daa4fc372p+12,    0x1.446309191867fp+12}),
    RowName());

struct PhotonFigures {
    std::string name;
    Choice location;
    int speed;
    long frames;
    double photon;      // PhotonX when the run ends
    double emitter;     // EmitterX
    double hubbleLine;  // HubbleX
};

class PhotonExactFigures : public ::testing::TestWithParam<PhotonFigures> {};

TEST_P(PhotonExactFigures, AreReachedBitForBit) {
    const PhotonFigures& c = GetParam();
    ModelState state(OnePixelStrip());
    FakeWindow window(state);
    window.keepScreen = false;
    window.speed = c.speed;
    window.ChoosePhotonAt(c.location);
    ShowPhotonStart(state, window);
    state.StopFlag = false;
    RunPhoton(state, window);

    EXPECT_EQ(window.frames, c.frames) << c.name;
    EXPECT_EQ(state.PhotonX, c.photon) << c.name;
    EXPECT_EQ(state.EmitterX, c.emitter) << c.name;
    EXPECT_EQ(state.HubbleX, c.hubbleLine) << c.name;
}

constexpr Choice kSub = Choice::Subluminal;
constexpr Choice kSuper = Choice::Superluminal;
constexpr Choice kStatic = Choice::StaticUniverse;

INSTANTIATE_TEST_SUITE_P(LocationsAndSpeeds, PhotonExactFigures, ::testing::Values(
    //            name                   location speed  frames   photon                   emitter                  hubbleLine
    PhotonFigures{"SubluminalSpeed37",   kSub,      37, 256'757, -0x1.993cfd08c72abp+11, 0x1.01e8fe1403a32p+9,  0x1.76ffbb2fec56p+11},
    PhotonFigures{"SubluminalDefault",   kSub,     100,  95'000, -0x1.993bb5214cfd4p+11, 0x1.01e9d4b982f2bp+9,  0x1.76ff0a3d70a41p+11},
    PhotonFigures{"SubluminalFastest",   kSub,     200,  47'500, -0x1.9939dd9904839p+11, 0x1.01eb3987f0cp+9,    0x1.76fe147ae147dp+11},
    PhotonFigures{"SuperluminalSpeed37", kSuper,    37, 256'757, -0x1.8ac458a788645p+10, 0x1.1455103a03e44p+11, 0x1.76ffbb2fec56p+11},
    PhotonFigures{"SuperluminalDefault", kSuper,   100,  95'000, -0x1.8ac068366761dp+10, 0x1.1455f6347a07cp+11, 0x1.76ff0a3d70a41p+11},
    PhotonFigures{"SuperluminalFastest", kSuper,   200,  47'500, -0x1.8aba6ef746b25p+10, 0x1.1457747f5d59dp+11, 0x1.76fe147ae147dp+11},
    PhotonFigures{"StaticSpeed37",       kStatic,   37, 256'757, -0x1.a9001d7db9124p+10, 0x1.9p+7,              0x1.76ffbb2fec56p+11},
    PhotonFigures{"StaticDefault",       kStatic,  100,  95'000, -0x1.a8fffffffeae9p+10, 0x1.9p+7,              0x1.76ff0a3d70a41p+11},
    PhotonFigures{"StaticFastest",       kStatic,  200,  47'500, -0x1.a8fffffffef4fp+10, 0x1.9p+7,              0x1.76fe147ae147dp+11}),
    RowName());

}  // namespace
}  // namespace orbivast::testing
