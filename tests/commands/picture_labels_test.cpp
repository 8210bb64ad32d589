// The labels on the strip and the light-cone plot: the event horizon's
// line and a placed galaxy's start line named, the fitted scale written
// out; none of them in the three built-in set-ups of the original universe.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "commands/form_commands.h"
#include "models/galaxy_photon.h"
#include "models/light_cone.h"
#include "tests/commands/commands_window.h"

namespace orbivast::testing {
namespace {

// Checks which names and scale lines the strip and the light-cone plot carry for a given set-up,
// and where they stand. A table row sets up a window by location, universe and optional click; a
// run is then halted at its first frame and its labels, fitted scale and horizon position are
// copied out and compared with the row. The scale's wording is compared with distances measured
// through the plot's own mapping. Two further tests change the set-up without a run to see labels
// go, and repeat the first-frame capture in English.
struct LabelCase {
    const char* name;
    int universeEntry;  // in the universe box
    Choice location;
    int placedAt;  // a click on the strip there; 0 for none
    bool eventHorizon;
    bool start;
    bool scale;
    bool scaleAtRight;  // the path ends at the top left
};

const LabelCase kLabelCases[] = {
    // name                    universe  location                 placed  horizon  start  scale  right
    {"original_superluminal",  0,        Choice::Superluminal,    0,      false,   false, false, false},
    {"original_subluminal",    0,        Choice::Subluminal,      0,      false,   false, false, false},
    {"original_static",        0,        Choice::StaticUniverse,  0,      false,   false, false, false},
    {"original_placed_161",    0,        Choice::Superluminal,    161,    false,   true,  true,  true},
    {"lcdm_at_70",             1,        Choice::Subluminal,      0,      true,    false, true,  true},
    {"lcdm_placed_150",        1,        Choice::Superluminal,    150,    true,    true,  true,  true},
    {"lcdm_at_300_never",      1,        Choice::Superluminal,    0,      true,    false, true,  false},
    {"lcdm_static",            1,        Choice::StaticUniverse,  0,      false,   false, true,  true},
    {"de_sitter_placed_140",   2,        Choice::Subluminal,      140,    true,    true,  true,  true},
    {"radiation_at_300",       3,        Choice::Superluminal,    0,      false,   false, true,  true},
};

class PictureLabelsOf : public ::testing::TestWithParam<LabelCase> {};

// Matches the whole text and gives the first hit, or null if there is none. The pointer leads into
// the caller's vector, so that vector has to outlive it.
const DiagramLabel* Named(const std::vector<DiagramLabel>& labels, const std::string& text) {
    const auto found = std::find_if(labels.begin(), labels.end(), [&](const DiagramLabel& l) { return l.text == text; });
    return found == labels.end() ? nullptr : &*found;
}

// The number in "… → 80 px" or "… → 2,5 px".
double PixelsIn(const std::string& text) {
    const std::size_t arrow = text.find("→ ");
    // The size counts bytes, not characters: the arrow takes several in UTF-8, so a fixed offset
    // of two would cut into it.
    std::string number = text.substr(arrow + std::string("→ ").size());
    // std::stod reads a decimal point in the default C locale and stops at the first character
    // that is no number: "2,5 px" becomes "2.5 px" and gives 2.5.
    std::replace(number.begin(), number.end(), ',', '.');
    return std::stod(number);
}

struct FirstFrame {
    PictureLabels shown;
    std::optional<LightConeScale> scale;
    double horizonX = 0;
};

// Starts a run and pauses it after its first frame, where the light cone's
// scale is chosen: the labels as the run shows them then.
FirstFrame AtTheFirstFrame(Window& w) {
    FirstFrame seen;
    w.view.onPump = [&] {
        const ModelState& models = w.commands.State();
        // Until model time has moved past the run's start no frame has been computed, so these
        // turns of the pump are passed over.
        if (!(models.ModelTime > models.RunStartTime)) return;
        w.commands.Click("Button4");
        seen = {w.view.pictureLabels, models.FittedLightCone, models.EventHorizonX};
        w.commands.RequestEnd();
    };
    // The handler writes to a local by reference, so the run has to take place inside this call;
    // the requested end lets it return.
    w.Click("Button1");
    return seen;
}

TEST_P(PictureLabelsOf, NameTheNewLinesAndTheFittedScale) {
    const LabelCase& c = GetParam();
    Window w;
    w.ChoosePhotonAt(c.location);
    w.commands.UniverseBoxChange(c.universeEntry);
    // The click comes after the location, because choosing a built-in location takes a placed
    // galaxy's start away again.
    if (c.placedAt > 0) w.commands.StripClick(c.placedAt, 10);
    const auto [shown, scale, horizonX] = AtTheFirstFrame(w);

    const DiagramLabel* horizon = Named(shown.strip, "Ereignishorizont");
    ASSERT_EQ(horizon != nullptr, c.eventHorizon) << "strip labels: " << shown.strip.size();
    if (horizon) {
        EXPECT_EQ(horizon->colour, kEventHorizonColour);
        EXPECT_TRUE(horizon->boxed);
        // The distance counts on either side of the line: more than half its width, so the anchor
        // is off the stroke, yet at most two widths, so the name still belongs to it.
        EXPECT_GT(std::abs(horizon->x - PixelColumn(horizonX)), kEventHorizonLineWidth / 2) << "beside the line, not on it";
        EXPECT_LE(std::abs(horizon->x - PixelColumn(horizonX)), 2 * kEventHorizonLineWidth);
        EXPECT_LT(horizon->y, kPhotonRow - kEmitterRadius - 11) << "above the galaxy's row";
    }
    const DiagramLabel* start = Named(shown.strip, "Start");
    ASSERT_EQ(start != nullptr, c.start);
    if (start) {
        EXPECT_EQ(start->colour, kBlue);
        EXPECT_LE(std::abs(start->x - c.placedAt), 2 * kEventHorizonLineWidth);
        // With the horizon's name held above the row by the same margin, the two names stay more
        // than twice (radius + 11) apart in height, even where their columns meet.
        EXPECT_GT(start->y, kPhotonRow + kEmitterRadius + 11) << "below the galaxy's row";
    }
    // Each flag counts as 0 or 1, so lcdm_placed_150 expects 2 and lcdm_static 0. This also
    // catches a duplicate, which the search by text would miss.
    EXPECT_EQ(shown.strip.size(), std::size_t(c.eventHorizon) + std::size_t(c.start)) << "nothing else on the strip";

    // Both checks stop the test on failure, since the scale is dereferenced and three lines are
    // indexed below.
    ASSERT_EQ(scale.has_value(), c.scale) << "the fitted scale";
    ASSERT_EQ(shown.lightCone.size(), c.scale ? 3u : 0u);
    if (!c.scale) return;
    for (const DiagramLabel& line : shown.lightCone) {
        EXPECT_EQ(line.horizontal, c.scaleAtRight ? Align::End : Align::Start) << line.text;
        EXPECT_TRUE(c.scaleAtRight ? line.x > kLightConePlotWidth / 2 : line.x < kLightConePlotWidth / 2) << line.text;
    }
    EXPECT_EQ(shown.lightCone[0].text, "Maßstab:");
    // Each line says how many pixels of the plot 100 of distance and of time take.
    const Extended t = 500;
    // Subtracting two mapped points cancels the plot's origin and leaves the pixels that 100 units
    // span.
    const double across = double(LightConePoint(*scale, 100, t).px - LightConePoint(*scale, 0, t).px);
    // Later times lie higher, at a smaller y, so the earlier point comes first: rows 300 and 220,
    // say, give 80.
    const double up = double(LightConePoint(*scale, 0, t).py - LightConePoint(*scale, 0, t + 100).py);
    // Searching backwards from position 0 can match at the very start or not at all, which makes
    // this a test for the prefix.
    EXPECT_EQ(shown.lightCone[1].text.rfind("100 px Entfernung → ", 0), 0u) << shown.lightCone[1].text;
    // Half a pixel is the most that rounding to whole pixels can take away.
    EXPECT_NEAR(PixelsIn(shown.lightCone[1].text), across, 0.5) << shown.lightCone[1].text;
    EXPECT_EQ(shown.lightCone[2].text.rfind("100 Zeiteinheiten → ", 0), 0u) << shown.lightCone[2].text;
    EXPECT_NEAR(PixelsIn(shown.lightCone[2].text), up, 0.5) << shown.lightCone[2].text;
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(SetUps, PictureLabelsOf, ::testing::ValuesIn(kLabelCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureLabels, GoWhereTheSceneHasNoNewLines) {
    Window w;
    w.ChoosePhotonAt(Choice::Subluminal);
    w.commands.UniverseBoxChange(1);
    w.commands.StripClick(120, 10);
    ASSERT_EQ(w.view.pictureLabels.strip.size(), 2u) << "the horizon and the start before the run";
    // The universe stays at entry 1, so the start's name goes while the horizon's remains; the
    // change to entry 0 below removes that too.
    w.commands.Click("RadioButton4");  // a built-in location again
    EXPECT_TRUE(Named(w.view.pictureLabels.strip, "Start") == nullptr);
    EXPECT_TRUE(Named(w.view.pictureLabels.strip, "Ereignishorizont") != nullptr);
    w.commands.UniverseBoxChange(0);
    EXPECT_TRUE(w.view.pictureLabels.strip.empty());
    EXPECT_TRUE(w.view.pictureLabels.lightCone.empty());
}

TEST(PictureLabels, AreWrittenInTheLanguageShown) {
    Window w;
    w.commands.SetLanguage("en");
    w.ChoosePhotonAt(Choice::Superluminal);
    w.commands.UniverseBoxChange(1);
    w.commands.StripClick(400, 10);
    const PictureLabels shown = AtTheFirstFrame(w).shown;
    ASSERT_FALSE(shown.strip.empty());
    // Taken by index, so the horizon's name has to come first although a galaxy is placed as well.
    EXPECT_EQ(shown.strip[0].text, "Event horizon");
    ASSERT_EQ(shown.lightCone.size(), 3u);
    EXPECT_EQ(shown.lightCone[1].text.rfind("100 px of distance → ", 0), 0u) << shown.lightCone[1].text;
}

}  // namespace
}  // namespace orbivast::testing
