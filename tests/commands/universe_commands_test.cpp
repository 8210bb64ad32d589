// The universe as the shared commands set it: the box and the slider, a
// galaxy placed by a click or a lesson, a photon that never arrives, and
// the diagram's earlier runs.
#include <gtest/gtest.h>

#include <string>

#include "commands/form_commands.h"
#include "commands/front_end.h"
#include "models/galaxy_photon.h"
#include "tests/commands/commands_window.h"

namespace orbivast::testing {
namespace {

// ---- the box and the slider ---------------------------------------------

struct BoxCase {
    const char* name;
    int entry;
    UniverseKind kind;
    int sliderPermille;
    Choice model;
};

const BoxCase kBoxCases[] = {
    // name                  entry  kind                                 slider  model
    {"lcdm_photon",          1,     UniverseKind::MatterAndDarkEnergy,   685,    Choice::GalaxyPhoton},
    {"desitter_chain",       2,     UniverseKind::DarkEnergy,            1000,   Choice::GalaxyChain},
    {"radiation_photon",     3,     UniverseKind::Radiation,             0,      Choice::GalaxyPhoton},
    {"matter_chain",         0,     UniverseKind::Matter,                0,      Choice::GalaxyChain},
};

class UniverseBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(UniverseBox, ChoosesTheUniverseMovesTheSliderAndStartsTheSceneAgain) {
    const BoxCase& c = GetParam();
    Window w;
    if (c.model == Choice::GalaxyPhoton) w.ChoosePhotonAt(Choice::Subluminal);
    if (c.entry == 0) w.commands.UniverseBoxChange(2);  // from elsewhere back to the original
    const long presents = w.view.presents;
    w.commands.UniverseBoxChange(c.entry);

    EXPECT_EQ(w.commands.ChosenUniverse().kind, c.kind);
    EXPECT_EQ(w.view.universe.kind, c.kind);
    EXPECT_EQ(w.view.universe.darkEnergyPermille, c.sliderPermille);
    EXPECT_GT(w.view.presents, presents) << "the scene is drawn again";
    const Extended originalStart = c.model == Choice::GalaxyChain ? 1 / ExtendedFromDecimal("0.006") : Extended(100);
    EXPECT_EQ(w.commands.State().ModelTime, ExpansionOf(w.commands.ChosenUniverse(), originalStart).startTime);
}

INSTANTIATE_TEST_SUITE_P(Entries, UniverseBox, ::testing::ValuesIn(kBoxCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UniverseBox, IgnoresEntriesItDoesNotHave) {
    Window w;
    w.commands.UniverseBoxChange(4);
    w.commands.UniverseBoxChange(-1);
    EXPECT_EQ(w.commands.ChosenUniverse(), Universe{});
}

struct SliderCase {
    const char* name;
    int from;  // the universe box's entry first
    int permille;
    UniverseKind kind;
    int shownPermille;
};

const SliderCase kSliderCases[] = {
    // name                   from  permille  kind                                 shown
    {"half",                  0,    500,      UniverseKind::MatterAndDarkEnergy,   500},
    {"between_steps",         0,    503,      UniverseKind::MatterAndDarkEnergy,   500},
    {"none_is_the_original",  1,    0,        UniverseKind::Matter,                0},
    {"nearly_none",           1,    4,        UniverseKind::Matter,                0},
    {"all_is_de_sitter",      0,    1000,     UniverseKind::DarkEnergy,            1000},
    {"planck_stays",          1,    685,      UniverseKind::MatterAndDarkEnergy,   685},
    {"planck_from_elsewhere", 0,    685,      UniverseKind::MatterAndDarkEnergy,   690},
};

class DarkEnergySlider : public ::testing::TestWithParam<SliderCase> {};

TEST_P(DarkEnergySlider, SetsAFlatUniverseOnItsSteps) {
    const SliderCase& c = GetParam();
    Window w;
    w.commands.UniverseBoxChange(c.from);
    w.commands.DarkEnergySliderChange(c.permille);
    EXPECT_EQ(w.commands.ChosenUniverse().kind, c.kind);
    EXPECT_EQ(w.commands.ChosenUniverse().darkEnergyPermille, c.shownPermille);
    EXPECT_EQ(w.view.universe, w.commands.ChosenUniverse());
}

INSTANTIATE_TEST_SUITE_P(Positions, DarkEnergySlider, ::testing::ValuesIn(kSliderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DarkEnergyText, ShowsPlancksThirdDecimalOnly) {
    EXPECT_EQ(DarkEnergyText(685, ','), "ΩΛ = 0,685");
    EXPECT_EQ(DarkEnergyText(500, '.'), "ΩΛ = 0.50");
    EXPECT_EQ(DarkEnergyText(1000, ','), "ΩΛ = 1,00");
}

// ---- placing the galaxy --------------------------------------------------

TEST(PlacedGalaxy, AClickOnTheStripPlacesItUntilALocationIsChosen) {
    Window w;
    w.ChoosePhotonAt(Choice::Superluminal);
    w.commands.StripClick(160, 10);
    EXPECT_EQ(w.commands.State().StartX, 160);
    EXPECT_EQ(w.commands.State().PhotonX, 160);
    EXPECT_EQ(w.view.lastFrame->ColorAt(160, 10), kBlue) << "the start marker stands at the placed galaxy";
    w.commands.StripClick(0, 10);
    w.commands.StripClick(kStripWidth, 10);
    EXPECT_EQ(w.commands.State().StartX, 160) << "outside 1..999";
    // The location buttons keep their places.
    w.view.location = Choice::Subluminal;
    w.commands.Click("RadioButton3");
    EXPECT_EQ(w.commands.State().StartX, kSubluminalStartX);
}

TEST(PlacedGalaxy, StaysWhereItIsDuringARun) {
    Window w;
    w.ChoosePhotonAt(Choice::Subluminal);
    long turns = 0;
    bool placed = true;
    w.view.onPump = [&] {
        if (++turns != 10) return;
        placed = w.commands.PlaceGalaxy(500);
        w.commands.StripClick(600, 10);
        w.commands.RequestEnd();
    };
    w.commands.Click("Button1");
    EXPECT_FALSE(placed);
    EXPECT_EQ(w.commands.State().StartX, kSubluminalStartX);
}

TEST(LessonUniverse, IsSetAsByTheControlsAfterTheModel) {
    struct Case {
        const char* name;
        LessonSetup setup;
        Universe universe;
        double startX;
    };
    const Case cases[] = {
        {"lcdm_at_160", {.model = LessonModel::GalaxyPhoton, .universe = LessonUniverse::LambdaCdm, .distance = 160},
         UniverseOfKind(UniverseKind::MatterAndDarkEnergy), 160},
        {"slider_after_box", {.model = LessonModel::GalaxyPhoton, .universe = LessonUniverse::Radiation, .darkEnergyHundredths = 30},
         UniverseWithDarkEnergy(300), kSuperluminalStartX},
        {"nothing_given", {.model = LessonModel::GalaxyPhoton}, Universe{}, kSuperluminalStartX},
    };
    for (const Case& c : cases) {
        Window w;
        w.ChoosePhotonAt(Choice::Superluminal);
        w.commands.ApplyLessonUniverse(c.setup);
        EXPECT_EQ(w.commands.ChosenUniverse(), c.universe) << c.name;
        EXPECT_EQ(w.view.universe, c.universe) << c.name;
        EXPECT_EQ(w.commands.State().StartX, c.startX) << c.name;
    }
}

// ---- the horizons on the instruments --------------------------------------

TEST(HorizonReadouts, ShowTheEventHorizonOrNoneAndOnlyBesideTheOriginal) {
    struct Case {
        const char* name;
        int entry;
        std::string eventHorizon;
        std::string particleHorizon;
    };
    const Case cases[] = {
        {"original", 0, "(no readout ReadoutEventHorizon)", "(no readout ReadoutParticleHorizon)"},
        {"lcdm", 1, "172,4", "486,0"},
        {"desitter", 2, "150,0", "unendlich"},
        {"radiation", 3, "keiner", "150,0"},
    };
    for (const Case& c : cases) {
        Window w;
        w.ChoosePhotonAt(Choice::Superluminal);
        w.commands.UniverseBoxChange(c.entry);
        EXPECT_EQ(ReadoutValue(w.view.instruments, "ReadoutEventHorizon"), c.eventHorizon) << c.name;
        EXPECT_EQ(ReadoutValue(w.view.instruments, "ReadoutParticleHorizon"), c.particleHorizon) << c.name;
    }
}

TEST(NeverArrivingPhoton, IsCaptionedAtTheStartAndWhenItsDistanceHasDoubled) {
    Window w;
    w.ChoosePhotonAt(Choice::Superluminal);
    w.commands.UniverseBoxChange(1);
    const std::string never(KeyMomentCaption(KeyMoment::PhotonNeverArrives, Choice::Superluminal));
    const std::string doubled(KeyMomentCaption(KeyMoment::PhotonDistanceDoubled, Choice::Superluminal));
    EXPECT_EQ(std::string(w.view.instruments.caption), never) << "before the run";
    w.view.SetSwitch(Switch::AutoPauseBox, true, w.commands);

    std::string captionAtPause;
    double distanceAtPause = 0;
    std::string motionAtPause;
    w.view.onPump = [&] {
        if (!w.commands.State().PauseFlag || !captionAtPause.empty()) return;
        captionAtPause = w.view.instruments.caption;
        distanceAtPause = w.commands.State().PhotonX;
        motionAtPause = ReadoutValue(w.view.instruments, "ReadoutPhotonMotion");
        w.commands.RequestEnd();
    };
    w.commands.Click("Button1");
    EXPECT_EQ(captionAtPause, doubled);
    EXPECT_GE(distanceAtPause, 2 * kSuperluminalStartX);
    EXPECT_LT(distanceAtPause, 2 * kSuperluminalStartX + 1);
    EXPECT_EQ(motionAtPause, "wächst");
}

TEST(NeverArrivingPhoton, IsNotCaptionedWhereItArrives) {
    for (int entry : {0, 1}) {
        Window w;
        w.ChoosePhotonAt(Choice::Subluminal);
        w.commands.UniverseBoxChange(entry);
        EXPECT_EQ(std::string(w.view.instruments.caption), "") << "entry " << entry;
    }
}

// ---- earlier runs ---------------------------------------------------------

long GreyPixels(const Diagram& diagram) {
    long grey = 0;
    for (int y = 0; y < diagram.picture.Height(); ++y)
        for (int x = 0; x < diagram.picture.Width(); ++x) grey += diagram.picture.ColorAt(x, y) == kPreviousRunColour;
    return grey;
}

TEST(EarlierRuns, StayInGreyInTheDiagramUntilReset) {
    Window w;
    w.ChoosePhotonAt(Choice::Subluminal);
    w.commands.Click("Button1");  // the original universe
    ASSERT_TRUE(w.view.diagram);
    EXPECT_EQ(GreyPixels(*w.view.diagram), 0);

    w.commands.UniverseBoxChange(1);  // with dark energy: the original's run stays
    EXPECT_EQ(w.commands.Instruments().previousRuns.size(), 1u);
    // Part of a run is enough to show both (and keeps the test quick where
    // long double is a software type, as under qemu).
    constexpr long kFramesOfTheSecondRun = 3000;
    long frames = 0;
    w.view.onPump = [&] {
        if (++frames == kFramesOfTheSecondRun) w.commands.State().StopFlag = true;
    };
    w.commands.Click("Button1");
    w.view.onPump = {};
    EXPECT_EQ(w.commands.Instruments().previousRuns.size(), 1u) << "the initial scene alone is no run";
    ASSERT_TRUE(w.view.diagram);
    EXPECT_GT(GreyPixels(*w.view.diagram), 100);

    w.commands.Click("Button6");
    EXPECT_TRUE(w.commands.Instruments().previousRuns.empty());
    EXPECT_EQ(GreyPixels(*w.view.diagram), 0);
}

}  // namespace
}  // namespace orbivast::testing
