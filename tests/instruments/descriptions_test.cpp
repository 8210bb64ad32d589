// The descriptions for screen readers: which sentence the strip and the
// diagrams read at each phase of real runs, and its values in the
// language's number format.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "instruments/descriptions.h"
#include "models/expansion_closed_form.h"
#include "tests/instruments/observed_run.h"
#include "tests/scene/picture_check.h"

namespace orbivast::testing {
namespace {

using ::orbivast::testing::PrintTo;

// Checks how the descriptions' texts are filled with values, and which texts and values real runs
// produce. A description pairs a sentence holding places such as %1 with its values as strings, so
// most tests compare the unfilled sentence and look at the values separately. ObserveRun calls
// back with the run's snapshot and instrument state, and the strip and diagram descriptions are
// built from these two; the tests collect them during the run and judge the order of sentences
// afterwards.
struct FillCase {
    std::string name;
    std::string text;
    std::vector<std::string> values;
    std::string filled;
};

class FilledText : public ::testing::TestWithParam<FillCase> {};

// Places count from 1, and one without a value stays as written, as do %0 and a lone %. Inserted
// values are not searched again: "%1 %2" with "%2" and "y" gives "%2 y", where replacing one place
// after the other would give "y y".
TEST_P(FilledText, PutsEachValueInItsPlace) {
    EXPECT_EQ(Filled(GetParam().text, GetParam().values), GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(Texts, FilledText, ::testing::Values(
    //       name              text                    values            filled
    FillCase{"InOrder",        "a %1 b %2",            {"x", "y"},       "a x b y"},
    FillCase{"Reordered",      "%2 before %1",         {"x", "y"},       "y before x"},
    FillCase{"Repeated",       "%1 and %1",            {"x"},            "x and x"},
    FillCase{"MissingValue",   "%1 and %3",            {"x"},            "x and %3"},
    FillCase{"NotAPlace",      "100 % sure, %0, %",    {"x"},            "100 % sure, %0, %"},
    FillCase{"ValueWithPlace", "%1 %2",                {"%2", "y"},      "%2 y"}),
    RowName());

// The sentences a run's strip and diagram read, in the order they first
// appear, and the strip's description at the frame after the turn-around.
struct Phases {
    // Only the pointers are kept, so the sentences must outlive the callback that delivered them.
    std::vector<const char*> strip;
    std::vector<const char*> diagram;
    std::optional<Description> afterTurn;
};

Phases ReadThrough(Choice scene, char decimalMark) {
    Phases phases;
    auto note = [](std::vector<const char*>& seen, const char* text) {
        // Compares addresses, not characters, so a sentence must come from the same pointer each
        // time or it is listed twice. Only the last entry is checked: a sentence that returns
        // after another is added again, and the expected counts then fail.
        if (seen.empty() || seen.back() != text) seen.push_back(text);
    };
    ObserveRun(scene, kDisplayRateFrames, [&](long, const RunSnapshot& now, InstrumentState& state) {
        const Description strip = DescribeStrip(state, now, decimalMark);
        note(phases.strip, strip.text);
        note(phases.diagram, DescribeDiagram(state, now, decimalMark).text);
        // Kept only the first time a turn-around is seen; later calls find it filled and leave it
        // alone.
        if (state.turnAround && !phases.afterTurn) phases.afterTurn = strip;
    });
    return phases;
}

// The first sentence of each kind, told apart by its opening words.
std::vector<std::string> Openings(const std::vector<const char*>& texts) {
    std::vector<std::string> openings;
    // Without a colon, find gives npos and substr keeps the whole text, which is why the arrival
    // sentence is expected in full below. The places stay unfilled, so the expected openings do
    // not depend on the run's numbers.
    for (const char* text : texts) openings.push_back(std::string(text).substr(0, std::string(text).find(':')));
    return openings;
}

TEST(StripDescription, FollowsTheSuperluminalPhotonFromBeyondTheHubbleRadiusToItsArrival) {
    const Phases phases = ReadThrough(Choice::Superluminal, ',');
    ASSERT_EQ(phases.strip.size(), 3u);
    EXPECT_NE(std::string(phases.strip[0]).find("jenseits des Hubble-Radius"), std::string::npos);
    EXPECT_NE(std::string(phases.strip[1]).find("innerhalb des Hubble-Radius"), std::string::npos);
    EXPECT_NE(std::string(phases.strip[2]).find("hat den Beobachter"), std::string::npos);
    // Once turned, the photon lies within the Hubble radius the sentence names.
    ASSERT_TRUE(phases.afterTurn.has_value());
    const auto& values = phases.afterTurn->values;
    ASSERT_EQ(values.size(), 4u);
    // Equality is allowed because at the turn itself the photon's distance and the Hubble radius
    // are the same length.
    EXPECT_LE(std::stod(values[1]), std::stod(values[2]));
}

TEST(StripDescription, SubluminalAndStaticPhotonsApproachFromTheStart) {
    EXPECT_EQ(Openings(ReadThrough(Choice::Subluminal, ',').strip),
              (std::vector<std::string>{"Photon zur Zeit %1", "Das Photon hat den Beobachter zur Zeit %1 erreicht. "
                                                              "Seine Galaxie ist jetzt %2 Pixel entfernt."}));
    EXPECT_EQ(Openings(ReadThrough(Choice::StaticUniverse, ',').strip),
              (std::vector<std::string>{"Photon im statischen Universum zur Zeit %1",
                                        "Das Photon hat den Beobachter zur Zeit %1 erreicht. "
                                        "Seine Galaxie ist jetzt %2 Pixel entfernt."}));
}

TEST(DiagramDescription, NamesTheTurnAroundOnlyOnceItHappenedAndWhereTheHubbleRadiusWas) {
    InstrumentState last;
    std::vector<const char*> seen;
    ObserveRun(Choice::Superluminal, kDisplayRateFrames, [&](long, const RunSnapshot& now, InstrumentState& state) {
        // The point as decimal mark lets std::stod read the fraction below in the default C
        // locale.
        const Description diagram = DescribeDiagram(state, now, '.');
        if (seen.empty() || seen.back() != diagram.text) seen.push_back(diagram.text);
        // Copied because the state is handed in by the run; the copy lets the last line prove that
        // a turn happened, since without one the checks inside the next block would be skipped
        // silently.
        last = state;
        if (state.turnAround) {
            // Guards the index 2 below. A failed assertion leaves only this callback, not the
            // test, so the run goes on.
            ASSERT_EQ(diagram.values.size(), 3u);
            // At the turn-around the photon is where the Hubble radius c/H is.
            const long double hubbleRadius = HubbleRadius(state.turnAround->time);
            EXPECT_NEAR(std::stod(diagram.values[2]), double(hubbleRadius), 1.0);
        }
    });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(std::string(seen[1]).find("überholt"), std::string::npos);
    ASSERT_TRUE(last.turnAround.has_value());
}

struct MarkCase {
    std::string name;
    char decimalMark;
};

class DescribedNumbers : public ::testing::TestWithParam<MarkCase> {};

TEST_P(DescribedNumbers, UseTheLanguagesDecimalMarkAndTheChainsSelectedGalaxy) {
    const char mark = GetParam().decimalMark;
    // The opposite mark must appear nowhere in a value, which also rules it out as a separator of
    // thousands.
    const char other = mark == ',' ? '.' : ',';
    ObserveRun(Choice::GalaxyChain, 5000, [&](long, const RunSnapshot& now, InstrumentState& state) {
        for (const Description& d : {DescribeStrip(state, now, mark), DescribeDiagram(state, now, mark)}) {
            for (const std::string& value : d.values) {
                EXPECT_EQ(value.find(other), std::string::npos) << value;
            }
        }
        const Description strip = DescribeStrip(state, now, mark);
        ASSERT_GE(strip.values.size(), 3u);
        // The galaxy's number must be plain digits, without a fraction. The callback never changes
        // the selection, so the default one is expected throughout.
        EXPECT_EQ(strip.values[1], std::to_string(kDefaultSelectedGalaxy));
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, DescribedNumbers, ::testing::Values(
    MarkCase{"German", ','},
    MarkCase{"English", '.'}),
    RowName());

}  // namespace
}  // namespace orbivast::testing
