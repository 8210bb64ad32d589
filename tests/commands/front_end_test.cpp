// What both front ends decide the same way: the language, the control a key
// presses, the zoom's scale, the steps that set a lesson up and where the
// readout rows stand.
#include "commands/front_end.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "commands/control_texts.h"

namespace orbivast {
namespace {

// ---- language ----

struct LanguageCase {
    // Ends up as the last part of the test's name through the lambda at the instantiation, so it
    // may hold only letters, digits and underscores, and no two cases may share one.
    const char* name;
    // Most wanted first, as tags such as "en-GB", "en_US" or "EN-us". Region, separator and letter
    // case must not affect the match.
    std::vector<std::string> preferred;
    std::vector<std::string> spoken;
    const char* expected;
};
// GoogleTest finds this by argument-dependent lookup and prints a failing case by its name.
// Without it the struct would be shown as raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.name; }

class PreferredLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

// The preferred tags are tried in order and the first one spoken wins: {"fr-FR", "en-US", "de"}
// passes over fr, reduces en-US to en and stops there, although de is also spoken. "eng" must not
// match "en", so it falls back to "de".
TEST_P(PreferredLanguageTest, IsTheFirstSpokenElseGerman) {
    const LanguageCase& c = GetParam();
    EXPECT_EQ(PreferredLanguage(c.preferred, c.spoken), c.expected);
}

// Shared by all cases but the last, which adds "fr" to show that a further language is matched
// once its code is in the list.
const std::vector<std::string> kGermanEnglish{"de", "en"};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tags, PreferredLanguageTest, ::testing::Values(
    //           name                   preferred                      spoken               expected
    LanguageCase{"NothingPreferred",    {},                            kGermanEnglish,      "de"},
    LanguageCase{"EnglishOfARegion",    {"en-GB"},                     kGermanEnglish,      "en"},
    LanguageCase{"UnderscoreTag",       {"en_US"},                     kGermanEnglish,      "en"},
    LanguageCase{"UpperCaseTag",        {"EN-us"},                     kGermanEnglish,      "en"},
    LanguageCase{"FirstSpokenWins",     {"fr-FR", "en-US", "de"},      kGermanEnglish,      "en"},
    LanguageCase{"GermanBeforeEnglish", {"de-AT", "en"},               kGermanEnglish,      "de"},
    LanguageCase{"NoneSpoken",          {"fr", "ja-JP"},               kGermanEnglish,      "de"},
    LanguageCase{"OnlyWholeCodes",      {"eng"},                       kGermanEnglish,      "de"},
    LanguageCase{"ThirdLanguageFile",   {"fr-CA", "en"},               {"de", "en", "fr"},  "fr"}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(LessonLanguageCodeTest, NamesTheAskedLanguageAndLeavesTheSystemsChoiceOpen) {
    EXPECT_EQ(LessonLanguageCode(LessonLanguage::German), "de");
    EXPECT_EQ(LessonLanguageCode(LessonLanguage::English), "en");
    EXPECT_EQ(LessonLanguageCode(LessonLanguage::FromSystem), "");
}

// ---- keys ----

// The key list (F1) names every key a person can press: each control's
// key by that control's caption as shown, a key two controls share once for
// each, and the window's own keys in the language shown.
TEST(KeyListTest, NamesEveryKeyByWhatItDoesNow) {
    // Builds the caption from the object name, so an expected row such as "S caption of Button1"
    // shows both that the caption was asked for and for which control.
    const auto captionOf = [](Control control) { return "caption of " + std::string(ObjectName(control)); };
    // The angle brackets mark text that went through the translation. The window's own keys must
    // carry them, while captions, which come ready in the shown language, must not.
    const auto translate = [](const char* german) { return "<" + std::string(german) + ">"; };
    const std::vector<KeyListRow> rows = KeyListRows(captionOf, translate);
    // A multiset, so that a row listed twice is counted twice and fails the check for exactly one.
    // A plain set would hide the repetition.
    std::multiset<std::string> listed;
    for (const KeyListRow& row : rows) listed.insert(std::string(row.key) + " " + row.what);
    for (const char* expected : {"S caption of Button1", "P caption of Button4", "P caption of Button5",
                                 "Esc caption of Button7", "1 caption of RadioButton1", "F11 <Vollbild>",
                                 "F1 <diese Tastenübersicht>"}) {
        EXPECT_EQ(listed.count(expected), 1u) << expected;
    }
    // The keys alone, where P stands once although two rows carry it. The views refer to the rows'
    // text, so they may be used only while that text lives.
    std::set<std::string_view> keys;
    for (const KeyListRow& row : rows) keys.insert(row.key);
    // Goes through the whole control table, so a control that is given a key but does not reach
    // the list fails here without a new expected row.
    for (const ControlRow& control : kControls) {
        if (control.key.empty()) continue;
        EXPECT_TRUE(keys.contains(control.key)) << control.objectName;
    }
    // These keys come from their own constants, not from the control table. The zoom key is
    // checked only here, and only for being listed.
    for (std::string_view own : {kHelpKey, kFullScreenKey, kZoomKey}) EXPECT_TRUE(keys.contains(own)) << own;
    EXPECT_EQ(KeyToolTip("Start", "S"), "Start (S)");
}


// One key press against one state of the window: which controls are shown, whether the information
// page covers them, and which control the key must reach.
struct KeyCase {
    const char* name;
    // The key's name including its modifier: "Ctrl+Q" and "Q" are different keys, and only the
    // first presses Button3.
    const char* key;
    std::set<std::string> shown;  // the controls a person sees
    // While this is true, a control can be in the shown set and still be out of reach, because the
    // page lies over it.
    bool informationPageShown;
    const char* expected;  // "" for none
};
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class ControlForKeyTest : public ::testing::TestWithParam<KeyCase> {};

// A key can belong to two controls, and the predicate decides between them: P gives Button4 when
// that is shown and Button5 when that one is. If no control with the key can be pressed, the
// result is none.
TEST_P(ControlForKeyTest, PressesOnlyWhatAPersonCouldClick) {
    const KeyCase& c = GetParam();
    // "zurück" is the information page's own button.
    const auto canPress = [&c](std::string_view control) {
        // With the page open, S asks for Button1, which is shown but is not the page's button, so
        // the answer is no. Esc asks for Button7, which is both, so the answer is yes. The set
        // holds std::string and has no lookup by view, hence the conversion.
        return KeyCanPress(c.shown.contains(std::string(control)), c.informationPageShown,
                           control == "Button7");
    };
    EXPECT_EQ(ControlForKey(c.key, canPress), c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Shortcuts, ControlForKeyTest, ::testing::Values(
    //      name                          key        shown                                   info   expected
    KeyCase{"StartAtRest",                "S",       {"Button1", "Button4", "Button6"},      false, "Button1"},
    KeyCase{"PauseWhileRunning",          "P",       {"Button1", "Button4"},                 false, "Button4"},
    KeyCase{"ContinueWhilePaused",        "P",       {"Button1", "Button5"},                 false, "Button5"},
    KeyCase{"NothingUnderInformationPage","S",       {"Button1", "Button7"},                 true,  ""},
    KeyCase{"BackOnInformationPage",      "Esc",     {"Button1", "Button7"},                 true,  "Button7"},
    KeyCase{"BackOnlyWhenShown",          "Esc",     {"Button1"},                            false, ""},
    KeyCase{"ClosedLightConeStaysClosed", "X",       {"Button1"},                            false, ""},
    KeyCase{"LocationWhenShown",          "4",       {"RadioButton4"},                       false, "RadioButton4"},
    KeyCase{"QuitNeedsCtrl",              "Q",       {"Button3"},                            false, ""},
    KeyCase{"QuitWithCtrl",               "Ctrl+Q",  {"Button3"},                            false, "Button3"},
    KeyCase{"UnknownKey",                 "F12",     {"Button1"},                            false, ""}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });
// clang-format on

// ---- zoom ----

struct ZoomCase {
    const char* name;
    // In CSS pixels, the same unit as the form's size, so their quotient is a scale directly.
    double availableWidth, availableHeight;
    // Device pixels per CSS pixel. It matters only for whole-pixel rounding, not for whether the
    // form fits.
    double devicePixelRatio;
    double expected;
};
void PrintTo(const ZoomCase& c, std::ostream* out) { *out << c.name; }

// The window's designed size, CSS pixels.
constexpr double kFormWidth = 1052;
constexpr double kFormHeight = 882;

class FitScaleTest : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(FitScaleTest, FitsAndKeepsPixelsWholeWherePossible) {
    const ZoomCase& c = GetParam();
    const double scale =
        FitScale(c.availableWidth, c.availableHeight, kFormWidth, kFormHeight, c.devicePixelRatio);
    EXPECT_DOUBLE_EQ(scale, c.expected);
    // Compared without a tolerance, so a scale whose product with the form's size rounds above the
    // available size fails too.
    EXPECT_LE(kFormWidth * scale, c.availableWidth) << "too wide";
    EXPECT_LE(kFormHeight * scale, c.availableHeight) << "too high";
    const double devicePixels = scale * c.devicePixelRatio;
    // Below two device pixels the form fills the space instead: 1280 by 900 at ratio 1.5 allows
    // 900 / 882 = 1.02, or 1.53 device pixels, and cutting that to 1 would shrink the form by a
    // third.
    if (devicePixels >= 2) {
        EXPECT_DOUBLE_EQ(devicePixels, std::round(devicePixels)) << "a pixel is split";
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Screens, FitScaleTest, ::testing::Values(
    //       name                          available       ratio  expected
    ZoomCase{"FillsAProjectorScreen",      1920,  1080,    1,     1080.0 / 882},
    ZoomCase{"TwiceWhenThereIsRoom",       2200,  1900,    1,     2},
    ZoomCase{"JustShortOfTwiceFills",      2103,  1900,    1,     2103.0 / 1052},
    ZoomCase{"HeightLimits",               4000,  1000,    1,     1000.0 / 882},
    ZoomCase{"TwiceOnAFourKScreen",        3840,  2160,    1,     2},
    ZoomCase{"ThriceInDevicePixels",       1600,  1400,    2,     1.5},
    ZoomCase{"TwiceInDevicePixelsAt150",   1600,  1400,    1.5,   2.0 / 1.5},
    ZoomCase{"ScaledScreenFills",          1280,  900,     1.5,   900.0 / 882},
    ZoomCase{"TooSmallShrinks",            800,   600,     1,     600.0 / 882}),
    [](const ::testing::TestParamInfo<ZoomCase>& info) { return std::string(info.param.name); });
// clang-format on

// ---- lessons ----

struct PressesCase {
    const char* name;
    // Fields that a case leaves out keep LessonSetup's defaults: the galaxy chain as model and,
    // for the photon, the location behind RadioButton4.
    LessonSetup setup;
    std::vector<std::string_view> expected;
};
void PrintTo(const PressesCase& c, std::ostream* out) { *out << c.name; }

class LessonPressesTest : public ::testing::TestWithParam<PressesCase> {};

// The controls by the names the window and the page give them.
std::vector<std::string_view> ObjectNames(const std::vector<Control>& controls) {
    std::vector<std::string_view> names;
    for (const Control control : controls) names.push_back(RowOf(control).objectName);
    return names;
}

// Comparing whole vectors checks order and number as well as names. The location is pressed even
// when it is the default one, and an open light cone asked for with the chain adds no press.
TEST_P(LessonPressesTest, ChooseTheModelBeforeWhatItShows) {
    EXPECT_EQ(ObjectNames(LessonPresses(GetParam().setup)), GetParam().expected);
}

using M = LessonModel;
using L = LessonLocation;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Setups, LessonPressesTest, ::testing::Values(
    //          name                          setup                                                                      presses
    PressesCase{"ChainNeedsNone",             {},                                                                        {}},
    PressesCase{"ChainHasNoLightCone",        {.lightConeOpen = true},                                                   {}},
    PressesCase{"PhotonSuperluminal",         {.model = M::GalaxyPhoton},                                                {"RadioButton2", "RadioButton4"}},
    PressesCase{"PhotonSubluminal",           {.model = M::GalaxyPhoton, .location = L::Subluminal},                     {"RadioButton2", "RadioButton3"}},
    PressesCase{"PhotonStaticWithLightCone",  {.model = M::GalaxyPhoton, .location = L::StaticUniverse, .lightConeOpen = true},
                                                                                                                         {"RadioButton2", "RadioButton5", "Button9"}}),
    [](const ::testing::TestParamInfo<PressesCase>& info) { return std::string(info.param.name); });
// clang-format on

// Every box is set, off as well as on, so that a lesson never depends on what
// was checked before; the model's controls come first, since the light cone
// shows only with the photon, and the instruments before the pause box that
// they show and hide.
TEST(LessonStepsTest, SetEveryBoxAfterTheModelsControls) {
    // Instruments, pause box and beamer are each set against their default, so a step that ignored
    // the setup and used the default would show.
    const LessonSetup setup{.model = M::GalaxyPhoton, .lightConeOpen = true, .instrumentsShown = false,
                            .autoPause = true, .beamer = true};
    using Step = std::pair<std::string_view, bool>;  // a control's object name, and on or off
    const auto steps = [](const LessonSetup& lesson) {
        std::vector<Step> named;
        for (const LessonStep& step : LessonSteps(lesson)) named.emplace_back(RowOf(step.control).objectName, step.on);
        return named;
    };
    // The beamer box comes before even the model. Radio buttons and the light cone's button appear
    // only as presses that switch on.
    const std::vector<Step> expected{{"BeamerBox", true},          {"RadioButton2", true}, {"RadioButton4", true},
                                     {"Button9", true},            {"InstrumentsToggle", false},
                                     {"AutoPauseBox", true}};
    EXPECT_EQ(steps(setup), expected);
    // The chain needs no press for model or location, so just the three boxes remain, the ones
    // that are off included.
    const std::vector<Step> defaults{{"BeamerBox", false}, {"InstrumentsToggle", true}, {"AutoPauseBox", false}};
    EXPECT_EQ(steps({}), defaults);
}

// ---- readout rows ----

TEST(ReadoutRowPlaceTest, RowsFollowOneAnotherWithoutOverlapAndValuesBesideTheirLabels) {
    for (int row = 0; row < 12; ++row) {
        const ReadoutRowPlace place = PlaceOfReadoutRow(row);
        // Asked from the function, not worked out from the current row, so the checks compare two
        // independent answers.
        const ReadoutRowPlace next = PlaceOfReadoutRow(row + 1);
        // Equality rules out gaps as well as overlaps: each row starts exactly where the one
        // before it ends.
        EXPECT_EQ(next.top, place.top + place.height) << "row " << row;
        EXPECT_GE(place.valueLeft, place.labelLeft + place.labelWidth) << "row " << row;
    }
}

// Here a row is a label with its value underneath. With a label 34 high from top 0, the value runs
// from 34 to 51, and the next row must start after 51 and no later than 68.
TEST(ReadoutRowPlaceTest, OnANarrowPanelEachValueStandsBelowItsLabelInsideThePanel) {
    constexpr int kPhonePanelWidth = 374;
    constexpr int kRows = 16;
    // The height must come first and for the same row count and width, since the placing takes it
    // as the space to fill and can draw rows closer when it is short.
    const int panelHeight = ReadoutPanelHeightFor(kRows, kPhonePanelWidth);
    for (int row = 0; row < kRows; ++row) {
        const ReadoutRowPlace place = PlaceOfReadoutRow(row, kRows, panelHeight, kPhonePanelWidth);
        // In the last turn this asks for row 16, one past the last, so the function has to answer
        // for that index too.
        const ReadoutRowPlace next = PlaceOfReadoutRow(row + 1, kRows, panelHeight, kPhonePanelWidth);
        EXPECT_EQ(place.height, 17) << "row " << row << ": drawn closer although the panel holds them";
        EXPECT_TRUE(place.labelWraps) << "row " << row;
        EXPECT_GE(place.labelHeight, 2 * place.height) << "row " << row << ": no room for a label's second line";
        EXPECT_EQ(place.valueTop, place.top + place.labelHeight) << "row " << row;
        // The value nearer its own label than the next row's.
        EXPECT_GT(next.top, place.valueTop + place.height) << "row " << row;
        // Upper limit of the gap under a value: at most one row height, so that the rows stay
        // together as a list.
        EXPECT_LE(next.top, place.valueTop + place.height + place.height) << "row " << row;
        EXPECT_LE(place.labelLeft + place.labelWidth, kPhonePanelWidth) << "row " << row;
        EXPECT_LE(place.valueLeft + place.valueWidth, kPhonePanelWidth) << "row " << row;
    }
    // The lowest point of the whole list, the last value's top plus its height of 17. The loop has
    // shown that the tops increase, so checking the last row covers the others.
    EXPECT_LE(PlaceOfReadoutRow(kRows - 1, kRows, panelHeight, kPhonePanelWidth).valueTop + 17, panelHeight);
}

}  // namespace
}  // namespace orbivast

namespace orbivast::testing {
namespace {

// The saved picture's title: what it shows, in the language and numbers of the reader.
struct PictureTitleCase {
    const char* name;
    PictureSubject subject;
    // Used for both numbers in the title, the density and the time.
    char decimalMark;
    const char* title;
};

// Time is cut to two decimals, so 616.144 reads 616,14, while the density keeps a third one where
// it has it: 0,685 beside 0,00 and 1.00. The distance appears only with the photon model; the
// chain's 0 is left out.
const PictureTitleCase kPictureTitles[] = {
    {"chain_original", {Choice::GalaxyChain, Universe{}, 0, 200.5L}, ',',
     "Modell: Galaxienkette · Universum: nur Materie · ΩΛ = 0,00 · t = 200,50"},
    {"photon_planck", {Choice::Superluminal, UniverseOfKind(UniverseKind::MatterAndDarkEnergy), 160, 616.144L}, ',',
     "Modell: Galaxie + Photon · Universum: Materie + dunkle Energie · ΩΛ = 0,685 · Entfernung der Galaxie: 160 px · t = 616,14"},
    {"static_de_sitter_point", {Choice::StaticUniverse, UniverseOfKind(UniverseKind::DarkEnergy), 200, 100}, '.',
     "Modell: Galaxie + Photon (statisches Universum) · Universum: nur dunkle Energie (de Sitter) · ΩΛ = 1.00 · "
     "Entfernung der Galaxie: 200 px · t = 100.00"},
};

// The leading colons are needed: inside orbivast::testing, a plain testing:: would be looked up in
// this namespace and not in GoogleTest's.
class PictureTitleTest : public ::testing::TestWithParam<PictureTitleCase> {};

TEST_P(PictureTitleTest, NamesModelUniverseDistanceAndTime) {
    const PictureTitleCase& c = GetParam();
    // The translation hands the German back unchanged, so the expected titles are the source texts
    // themselves.
    EXPECT_EQ(PictureTitle(c.subject, c.decimalMark, [](const char* german) { return std::string(german); }), c.title);
}

INSTANTIATE_TEST_SUITE_P(Subjects, PictureTitleTest, ::testing::ValuesIn(kPictureTitles),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs as PictureTitleTest, while the cases above run as Subjects/PictureTitleTest; a test filter
// has to allow for both names.
TEST(PictureTitleTest, IsInTheLanguageShown) {
    const auto english = [](const char* german) {
        const std::string text(german);
        // Translates one phrase and brackets any other, which shows where each translated piece
        // begins and ends: "Universum: nur Materie" goes through as one phrase, and the dot
        // between the parts is not translated.
        return text == "Modell: Galaxienkette" ? std::string("Model: galaxy chain") : "[" + text + "]";
    };
    const std::string title = PictureTitle({Choice::GalaxyChain, Universe{}, 0, 100}, '.', english);
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the title and leaves the numbers after it open.
    EXPECT_EQ(title.rfind("Model: galaxy chain · [Universum: nur Materie]", 0), 0u) << title;
}

}  // namespace
}  // namespace orbivast::testing
