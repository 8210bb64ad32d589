// Where the controls around the original form stand on the screens a class
// has: the designed window where it fits, a side column on a laptop.
#include "commands/arrangement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "commands/front_end.h"
#include "instruments/diagrams.h"

namespace orbivast {

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.left << ", " << b.top << ", " << b.width << " x " << b.height << ")";
}

namespace {

// A font 15 px a line, each text's lines as wide as given; nothing for
// controls without text.
struct Texts {
    int notesWidth = 0;   // one line's worth of notes, 0 for none
    int notesLines = 0;   // lines written apart by the notes themselves
    int statusWidth = 0;  // the status line's message on one line, 0 for none

    TextHeightAt Measure() const {
        return [*this](std::string_view control, int width) {
            constexpr int kLine = 15;
            const auto wrapped = [width](int textWidth) { return (textWidth + width - 1) / width; };
            if (control == "LessonNotes" && notesLines > 0) return notesLines * wrapped(notesWidth) * kLine;
            if (control == "StatusLine" && statusWidth > 0) return wrapped(statusWidth) * kLine;
            return 0;
        };
    }
};

// What is shown over the others when asked for: the key list and "Teilen"'s panel.
bool IsOverlay(std::string_view name) { return name == "HelpOverlay" || name == "SharePanel"; }

// The share panel's parts, placed in its pixels.
const std::vector<std::string_view> kSharePanelParts = {"ShareCode",    "ShareNote",             "ShareLink",
                                                        "ShareAddressLabel", "ShareAddress", "CopyCommandLineButton",
                                                        "CloseShareButton"};
bool InTheSharePanel(std::string_view name) {
    return std::find(kSharePanelParts.begin(), kSharePanelParts.end(), name) != kSharePanelParts.end();
}

// Places that may share room: both diagrams stand in one place, one shown
// at a time, and an overlay covers whatever it is asked over.
bool MayShare(std::string_view a, std::string_view b) {
    const auto diagram = [](std::string_view n) { return n == "SpaceTimeDiagram" || n == "HubbleDiagram"; };
    return (diagram(a) && diagram(b)) || IsOverlay(a) || IsOverlay(b);
}

void ExpectNothingCovered(const Arrangement& arrangement, const std::string& screen) {
    const Box client{0, 0, arrangement.width, arrangement.height};
    for (std::size_t i = 0; i < arrangement.places.size(); ++i) {
        const auto& [name, place] = arrangement.places[i];
        if (InTheSharePanel(name)) continue;  // see SharePanelHoldsItsParts
        EXPECT_TRUE(Inside(place, client)) << screen << ": " << name << " " << place << " outside the client area";
        if (!IsOverlay(name)) {
            EXPECT_FALSE(Overlap(place, kOriginalForm)) << screen << ": " << name << " " << place << " on the form";
        }
        for (std::size_t j = i + 1; j < arrangement.places.size(); ++j) {
            const auto& [other, otherPlace] = arrangement.places[j];
            if (MayShare(name, other) || InTheSharePanel(other) || place.height == 0 || otherPlace.height == 0) continue;
            EXPECT_FALSE(Overlap(place, otherPlace))
                << screen << ": " << name << " " << place << " overlaps " << other << " " << otherPlace;
        }
    }
}

// A screen's room for the window: its inside, or the browser's viewport.
struct Screen {
    const char* name;
    int width, height;
    ArrangementKind expected;
};
void PrintTo(const Screen& c, std::ostream* out) { *out << c.name; }

// Where the window has always had its controls: what a screenshot of a wide
// screen keeps, pixel for pixel.
void ExpectDesignedPlaces(const Arrangement& arrangement, const Screen& c) {
    EXPECT_EQ(arrangement.width, 1052) << c.name;
    EXPECT_EQ(arrangement.height, 882) << c.name;
    const std::pair<std::string_view, Box> designed[] = {
        // control            left  top  width height
        {"LanguageBox",       {905, 436, 120, 24}},
        {"BeamerBox",         {905, 466, 120, 22}},
        {"LessonNotes",       {16,  436, 860, 0}},   // empty: its room holds the universe label
        {"HelpOverlay",       {16,  472, 420, 280}},
        {"InstrumentsToggle", {16,  472, 150, 22}},
        {"AutoPauseBox",      {176, 472, 220, 22}},
        {"StepButton",        {400, 470, 106, 26}},
        {"StepBackButton",    {356, 760, 150, 26}},
        {"ReadoutPanel",      {16,  502, 490, 252}},
        {"CsvExportButton",   {16,  760, 136, 26}},
        {"PngExportButton",   {158, 760, 110, 26}},
        {"ShareButton",       {274, 760, 76,  26}},
        {"TimeBar",           {16,  790, 270, 24}},
        {"PreviousMomentButton", {292, 789, 104, 26}},
        {"NextMomentButton",  {402, 789, 104, 26}},
        {"EventCaption",      {16,  818, 490, 34}},
        {"SpaceTimeDiagram",  {516, 502, 520, 320}},
        {"HubbleDiagram",     {516, 502, 520, 320}},
        {"ComovingBox",       {516, 826, 250, 22}},
        {"ConformalBox",      {776, 826, 250, 22}},
        {"UniverseLabel",     {516, 446, 200, 20}},
        {"UniverseBox",       {516, 470, 200, 24}},
        {"DarkEnergyLabel",   {722, 470, 82,  24}},
        {"DarkEnergySlider",  {806, 472, 92,  20}},
        {"StatusLine",        {16,  856, 1009, 20}},
        // "Teilen": over the white frame, the code as high as it, the words beside it.
        {"SharePanel",        {8,   8,   1017, 417}},
        {"ShareCode",         {16,  16,  385, 385}},
        {"ShareNote",         {417, 16,  584, 64}},
        {"ShareLink",         {417, 88,  584, 96}},
        {"ShareAddressLabel", {417, 192, 584, 20}},
        {"ShareAddress",      {417, 220, 584, 26}},
        {"CopyCommandLineButton", {417, 254, 220, 26}},
        {"CloseShareButton",  {881, 375, 120, 26}},
    };
    ASSERT_EQ(arrangement.places.size(), std::size(designed)) << c.name;
    for (const auto& [name, place] : designed) EXPECT_EQ(arrangement.PlaceOf(name), place) << c.name << ": " << name;
}

// What a class must see together at an auto-pause: the strip and the run
// controls (the form), why the run stopped (the caption) and the diagram,
// all on the screen, and no control over another.
void ExpectAllSeenTogether(const Arrangement& arrangement, const Screen& c) {
    EXPECT_LE(arrangement.width, c.width) << c.name;
    EXPECT_LE(arrangement.height, c.height) << c.name;
    const Box screen{0, 0, c.width, c.height};
    for (std::string_view seen : {"EventCaption", "SpaceTimeDiagram", "HubbleDiagram", "StepButton", "AutoPauseBox"})
        EXPECT_TRUE(Inside(arrangement.PlaceOf(seen), screen)) << c.name << ": " << seen << " " << arrangement.PlaceOf(seen);
    EXPECT_TRUE(Inside(kOriginalForm, screen));
    ExpectNothingCovered(arrangement, c.name);
    // The diagram as high as the screen leaves it, never lower than its legend needs.
    const Box diagram = arrangement.PlaceOf("SpaceTimeDiagram");
    EXPECT_GE(diagram.height, kSmallestDiagramHeight) << c.name;
    EXPECT_LE(diagram.height, kDiagramHeight) << c.name;
    EXPECT_EQ(arrangement.PlaceOf("ReadoutPanel").height, diagram.height) << c.name;
}

class ArrangementForScreen : public ::testing::TestWithParam<Screen> {};

TEST_P(ArrangementForScreen, KeepsTheDesignedWindowWhereItFitsElseShowsWhatAPauseExplains) {
    const Screen& c = GetParam();
    const Arrangement arrangement = ArrangementFor(c.width, c.height, Texts{}.Measure(), {.shareAddress = true});
    ASSERT_EQ(arrangement.kind, c.expected) << c.name;
    if (c.expected == ArrangementKind::Designed) {
        ExpectDesignedPlaces(arrangement, c);
    } else {
        ExpectAllSeenTogether(arrangement, c);
    }
}

constexpr ArrangementKind kDesigned = ArrangementKind::Designed;
constexpr ArrangementKind kSideColumn = ArrangementKind::SideColumn;

INSTANTIATE_TEST_SUITE_P(Screens, ArrangementForScreen, ::testing::Values(
    //     name                         width  height  arrangement
    Screen{"exactly_designed",          1052,  882,    kDesigned},
    Screen{"full_hd_desktop",           1920,  1000,   kDesigned},
    Screen{"full_hd_browser",           1920,  940,    kDesigned},
    Screen{"tall_but_narrow",           1280,  1000,   kDesigned},
    // Too narrow for a column beside the form: the desktop's designed window
    // scrolls (the page stacks the form instead, see StackedTest).
    Screen{"tablet_landscape",          1024,  768,    kDesigned},
    Screen{"small_window",              800,   600,    kDesigned},
    Screen{"laptop_1366_desktop",       1366,  705,    kSideColumn},
    Screen{"laptop_1366_browser",       1366,  650,    kSideColumn},
    Screen{"laptop_1280_desktop",       1280,  730,    kSideColumn},
    Screen{"laptop_1280_browser",       1280,  690,    kSideColumn},
    Screen{"laptop_1366_maximised_low", 1366,  644,    kSideColumn},
    // The column needs 1268 px: its narrowest width beside the form, and a margin.
    Screen{"narrowest_column",          1268,  700,    kSideColumn},
    Screen{"one_px_short_of_a_column",  1267,  700,    kDesigned},
    Screen{"one_px_past_the_narrowest", 1269,  700,    kSideColumn},
    Screen{"column_one_px_too_low",     1268,  881,    kSideColumn},
    Screen{"column_as_high_as_designed",1268,  882,    kDesigned}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SideColumnTest, DiagramTakesTheHeightLeftBelowTheForm) {
    // 1366 x 705 leaves 705 - 436 - 8 below the form; a very low window keeps
    // the smallest diagram and scrolls.
    EXPECT_EQ(ArrangementFor(1366, 705, Texts{}.Measure()).PlaceOf("SpaceTimeDiagram").height, 261);
    const Arrangement low = ArrangementFor(1366, 500, Texts{}.Measure());
    EXPECT_EQ(low.PlaceOf("SpaceTimeDiagram").height, kSmallestDiagramHeight);
    EXPECT_GT(low.height, 500);
}

TEST(SideColumnTest, HoldsTheInformationPageWholeWhileItIsShown) {
    const Arrangement page = ArrangementFor(1280, 660, Texts{}.Measure(), {.informationPage = true});
    EXPECT_GE(page.height, kInformationPage.Bottom()) << "its \"zurück\" button out of reach";
    EXPECT_LE(ArrangementFor(1280, 660, Texts{}.Measure()).height, 660);
    EXPECT_EQ(ArrangementFor(1920, 1000, Texts{}.Measure(), {.informationPage = true}).height, kDesignedClientHeight);
}

// ---- texts that need more room than their place ----

struct TextCase {
    const char* name;
    int width, height;
    Texts texts;
};
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class LongTextTest : public ::testing::TestWithParam<TextCase> {};

// Three lesson problems used to lie over the instruments' row and swallow
// clicks on "Messinstrumente"; a message as wide as the caption ran past the
// window's right edge. Either now takes room of its own, inside the window's
// width, and whatever lies below moves down.
TEST_P(LongTextTest, TakesRoomOfItsOwnInsideTheWindowsWidth) {
    const TextCase& c = GetParam();
    const Arrangement arrangement = ArrangementFor(c.width, c.height, c.texts.Measure());
    ExpectNothingCovered(arrangement, c.name);
    const TextHeightAt measure = c.texts.Measure();
    for (std::string_view text : {"LessonNotes", "StatusLine"}) {
        const Box place = arrangement.PlaceOf(text);
        EXPECT_LE(place.Right(), std::max(c.width, kDesignedClientWidth)) << c.name << ": " << text;
        EXPECT_GE(place.height, measure(text, place.width)) << c.name << ": " << text << " cut off";
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, LongTextTest, ::testing::Values(
    //       name                              width  height  notes width, lines; status width
    TextCase{"three_problems_designed",        1920,  1000,   {300, 3, 0}},
    TextCase{"five_long_problems_designed",    1052,  882,    {1200, 5, 0}},
    TextCase{"three_problems_laptop",          1366,  705,    {300, 3, 0}},
    TextCase{"caption_in_status_designed",     1920,  1000,   {0, 0, 1718}},
    TextCase{"caption_in_status_laptop",       1280,  690,    {0, 0, 1718}},
    TextCase{"problems_and_caption_designed",  1052,  882,    {900, 3, 1718}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LongTextTest, ThreeProblemsPushTheInstrumentsDownByTheirExtraLines) {
    const Arrangement arrangement = ArrangementFor(1920, 1000, Texts{300, 3, 0}.Measure());
    EXPECT_EQ(arrangement.PlaceOf("LessonNotes").height, 45);
    // Under the notes, the universe box's label takes a row of its own.
    const int labelRow = 20 + 2;
    EXPECT_EQ(arrangement.PlaceOf("UniverseLabel").top, 436 + 45 + 2);
    EXPECT_EQ(arrangement.PlaceOf("InstrumentsToggle").top, 472 + 45 + labelRow - 32);
    EXPECT_EQ(arrangement.height, 882 + 45 + labelRow - 32);
    // Right of the notes, the language bar stays.
    EXPECT_EQ(arrangement.PlaceOf("LanguageBox").top, 436);
}

// ---- a tablet or a phone, where the page can move and scale the form ----

// The form's parts where the window has them (the model's choices in the run panel).
Box DesignedPlace(std::string_view part) {
    static const std::pair<std::string_view, Box> kParts[] = {
        // part           left  top  width height
        {"Shape1",        {8,   8,   1017, 417}},
        {"Panel1",        {16,  16,  1000, 120}},
        {"Label1",        {128, 140, 99,   32}},
        {"Label2",        {252, 140, 27,   16}},
        {"Label3",        {72,  140, 27,   16}},
        {"Panel3",        {152, 192, 337,  217}},
        {"Panel2",        {512, 192, 273,  217}},
        {"Panel4",        {808, 8,   216,  400}},
        {"Panel5",        {8,   8,   1017, 681}},
        {"RadioButton1",  {24,  16,  113,  17}},
        {"RadioButton2",  {168, 16,  145,  17}},
        {"RadioButton3",  {32,  48,  217,  17}},
        {"RadioButton4",  {32,  72,  177,  17}},
        {"RadioButton5",  {32,  144, 201,  33}},
        {"Label4",        {32,  24,  143,  16}},
        {"Button9",       {32,  104, 161,  22}},
        {"Label5",        {32,  112, 192,  16}},
        {"Button1",       {38,  64,  75,   25}},
        {"Button4",       {126, 64,  75,   25}},
        {"Button5",       {126, 64,  75,   25}},
        {"Button6",       {214, 64,  75,   25}},
        {"Button2",       {86,  176, 75,   25}},
        {"Button3",       {174, 176, 75,   25}},
        {"ScrollBar1",    {32,  136, 249,  12}},
        {"Button8",       {176, 8,   25,   25}},
        // inside the information page
        {"Image2",        {96,  16,  820,  600}},
        {"DarkEnergyPage",{96,  16,  820,  600}},
        {"Button7",       {448, 632, 113,  27}},
        {"DarkEnergyPageButton", {600, 632, 190, 27}},
        {"FirstPageButton",      {600, 632, 190, 27}},
        {"Label8",        {816, 648, 182,  16}},
    };
    for (const auto& [name, place] : kParts) {
        if (name == part) return place;
    }
    ADD_FAILURE() << "no designed place for " << part;
    return {};
}

// The controls placed in their panel's pixels, by panel.
const std::pair<std::string_view, std::vector<std::string_view>> kPanelControls[] = {
    {"Panel3", {"RadioButton1", "RadioButton2", "Button1", "Button4", "Button5", "Button6", "Label5", "ScrollBar1",
                "Button2", "Button3"}},
    {"Panel2", {"Label4", "RadioButton3", "RadioButton4", "Button9", "RadioButton5"}},
    {"Panel4", {"Button8"}},
    // The page links to itself: no address to set.
    {"SharePanel", {"ShareCode", "ShareNote", "ShareLink", "CloseShareButton"}},
};
bool InAPanel(std::string_view name) {
    for (const auto& [panel, controls] : kPanelControls) {
        if (std::find(controls.begin(), controls.end(), name) != controls.end()) return true;
    }
    return false;
}

struct TouchScreen {
    const char* name;
    int width, height;
    bool lightConeOpen;
};
void PrintTo(const TouchScreen& c, std::ostream* out) { *out << c.name; }

class StackedTest : public ::testing::TestWithParam<TouchScreen> {};

// Everything the page shows stands inside the screen's width, one thing
// beside or below the other, the strip across the width.
TEST_P(StackedTest, FitsTheWidthWithNothingCovered) {
    const TouchScreen& c = GetParam();
    const Arrangement arrangement =
        ArrangementFor(c.width, c.height, Texts{300, 3, 1718}.Measure(), {.lightConePanel = c.lightConeOpen},
                       DesignedPlace);
    ASSERT_EQ(arrangement.kind, ArrangementKind::Stacked);
    EXPECT_EQ(arrangement.width, c.width);
    const Box page{0, 0, c.width, arrangement.height};
    std::vector<std::pair<std::string_view, Box>> seen;
    for (const auto& [name, place] : arrangement.places) {
        if (InAPanel(name)) continue;  // below
        if (IsOverlay(name) || name == "SpaceTimeDiagram" || name == "HubbleDiagram") continue;  // below
        if (InTheSharePanel(name)) continue;
        seen.push_back({name, place});
    }
    for (const ScaledPart& part : arrangement.scaledParts) {
        // The information page covers the others while it is shown.
        if (!part.shown || part.name == "Panel5") continue;
        if (part.name == "Panel4" && !c.lightConeOpen) continue;
        // A panel laid out anew has its place among the others.
        if (std::any_of(arrangement.places.begin(), arrangement.places.end(),
                        [&](const auto& place) { return place.first == part.name; }))
            continue;
        const Box designed = part.name == "SpaceTimeDiagram" || part.name == "HubbleDiagram"
                                 ? Box{0, 0, kDiagramWidth, kDiagramHeight}
                                 : DesignedPlace(part.name);
        if (part.name != "HubbleDiagram") seen.push_back({part.name, part.ScaledBox(designed)});
    }
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const auto& [name, place] = seen[i];
        EXPECT_TRUE(Inside(place, page)) << c.name << ": " << name << " " << place << " outside the page";
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
            if (place.height == 0 || seen[j].second.height == 0) continue;
            EXPECT_FALSE(Overlap(place, seen[j].second))
                << c.name << ": " << name << " " << place << " overlaps " << seen[j].first << " " << seen[j].second;
        }
    }
    const auto scaled = [&](std::string_view name) {
        for (const ScaledPart& part : arrangement.scaledParts) {
            if (part.name == name) return part.ScaledBox(DesignedPlace(name));
        }
        ADD_FAILURE() << name << " not placed";
        return Box{};
    };
    EXPECT_GE(scaled("Panel1").width, std::min(1000, c.width - 16)) << c.name << ": the strip not across the width";
    EXPECT_GE(arrangement.smallestText, 12) << c.name;

    // A panel's controls inside it, apart (Pause and Weiter share a place),
    // each as large as a finger needs; captions are read, not pressed.
    for (const auto& [panel, controls] : kPanelControls) {
        if (panel == "Panel4" && !c.lightConeOpen) continue;
        const Box box = panel == "Panel4" ? Box{0, 0, DesignedPlace(panel).width, DesignedPlace(panel).height}
                                          : Box{0, 0, arrangement.PlaceOf(panel).width, arrangement.PlaceOf(panel).height};
        double scale = 1;
        for (const ScaledPart& part : arrangement.scaledParts) {
            if (part.name == panel) scale = part.scale;
        }
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Box place = arrangement.PlaceOf(controls[i]);
            EXPECT_TRUE(Inside(place, box)) << c.name << ": " << controls[i] << " " << place << " outside " << panel;
            if (!controls[i].starts_with("Label")) {
                EXPECT_GE(place.height * scale, 44 - 0.5) << c.name << ": " << controls[i] << " too low for a finger";
            }
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                if (controls[i] == "Button4" && controls[j] == "Button5") continue;
                EXPECT_FALSE(Overlap(place, arrangement.PlaceOf(controls[j])))
                    << c.name << ": " << controls[i] << " " << place << " overlaps " << controls[j];
            }
        }
    }
    // At a pause, the strip, the run's buttons, why it paused and the
    // diagram are seen together without scrolling.
    const Box diagram = [&] {
        for (const ScaledPart& part : arrangement.scaledParts) {
            if (part.name == "SpaceTimeDiagram") return part.ScaledBox({0, 0, kDiagramWidth, kDiagramHeight});
        }
        return Box{};
    }();
    for (const auto& [name, seenPlace] : {std::pair{"strip", scaled("Panel1")}, std::pair{"run", arrangement.PlaceOf("Panel3")},
                                          std::pair{"caption", arrangement.PlaceOf("EventCaption")},
                                          std::pair{"diagram", diagram}}) {
        EXPECT_LE(seenPlace.Bottom(), c.height) << c.name << ": the " << name << " " << seenPlace << " below the first screen";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, StackedTest, ::testing::Values(
    //          name                       width  height  light cone open
    TouchScreen{"tablet_landscape",        1024,  768,    false},
    TouchScreen{"tablet_landscape_cone",   1024,  768,    true},
    TouchScreen{"tablet_portrait_cone",    768,   1024,   true},
    TouchScreen{"phone",                   390,   844,    false},
    TouchScreen{"phone_cone",              390,   844,    true}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the form fits, a front end that could move its parts leaves them
// where the window has them; one that cannot (the desktop) keeps the
// designed window also on a narrow screen, which then scrolls.
TEST(StackedTest, OnlyWhereTheFormIsTooWide) {
    const Arrangement wide = ArrangementFor(1920, 1000, Texts{}.Measure(), {}, DesignedPlace);
    EXPECT_EQ(wide.kind, ArrangementKind::Designed);
    EXPECT_EQ(wide.smallestText, 0);
    EXPECT_EQ(wide.PlaceOf("ReadoutPanel"), (Box{16, 502, 490, 252}));
    for (const ScaledPart& part : wide.scaledParts) {
        EXPECT_EQ(part.scale, 1) << part.name;
        EXPECT_TRUE(part.shown) << part.name;
        if (part.name != "SpaceTimeDiagram" && part.name != "HubbleDiagram") {
            EXPECT_EQ(part.left, DesignedPlace(part.name).left) << part.name;
            EXPECT_EQ(part.top, DesignedPlace(part.name).top) << part.name;
        }
    }
    EXPECT_EQ(wide.PlaceOf("RadioButton1"), DesignedPlace("RadioButton1"));
    EXPECT_EQ(ArrangementFor(768, 1024, Texts{}.Measure()).kind, ArrangementKind::Designed);
}

// ---- Beamer ----

// From the back of a classroom everything read must be larger: on a large
// screen Beamer gives the side column, shown enlarged to fill the screen,
// with nothing cut off and no large area left empty.
struct ProjectorScreen {
    const char* name;
    int width, height;
    bool fills;  // large enough to enlarge by at least 1.2
};
void PrintTo(const ProjectorScreen& c, std::ostream* out) { *out << c.name; }

class BeamerTest : public ::testing::TestWithParam<ProjectorScreen> {};

TEST_P(BeamerTest, EnlargesEverythingToFillALargeScreen) {
    const ProjectorScreen& c = GetParam();
    const Arrangement plain = ArrangementFor(c.width, c.height, Texts{}.Measure(), {.shareAddress = true});
    const Arrangement beamer =
        ArrangementFor(c.width, c.height, Texts{}.Measure(), {.beamer = true, .shareAddress = true});
    EXPECT_EQ(beamer.zoomToFill, c.fills);
    EXPECT_FALSE(plain.zoomToFill) << "without Beamer the window is as arranged";
    if (!c.fills) {
        EXPECT_EQ(beamer.places, plain.places) << "a screen too small to enlarge keeps its arrangement";
        return;
    }
    ExpectNothingCovered(beamer, c.name);
    EXPECT_EQ(beamer.kind, ArrangementKind::SideColumn);
    const double scale = std::min(double(c.width) / beamer.width, double(c.height) / beamer.height);
    EXPECT_GE(scale, 1.2);
    // Enlarged, it covers most of the screen.
    EXPECT_GE(beamer.width * scale * beamer.height * scale, 0.85 * c.width * c.height);
    // The diagram larger than it was designed.
    EXPECT_GE(beamer.PlaceOf("SpaceTimeDiagram").height * scale, 320);
}

INSTANTIATE_TEST_SUITE_P(Projector, BeamerTest, ::testing::Values(
    //              name               width  height  fills
    ProjectorScreen{"full_hd",         1920,  1080,   true},
    ProjectorScreen{"full_hd_browser", 1920,  1000,   true},
    ProjectorScreen{"wuxga",           1920,  1200,   true},
    ProjectorScreen{"qhd",             2560,  1440,   true},
    ProjectorScreen{"designed",        1052,  882,    false},
    ProjectorScreen{"laptop",          1366,  705,    false},
    ProjectorScreen{"hd_plus",         1600,  900,    true},
    ProjectorScreen{"wxga_plus",       1440,  900,    false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the information page, while it is shown ----

struct PageScreen {
    const char* name;
    int width, height;
    bool partsMove;  // a front end that moves and scales the form's parts (the web page)
    bool beamer;
};
void PrintTo(const PageScreen& c, std::ostream* out) { *out << c.name; }

// The page's own parts, placed inside it.
bool OnThePage(std::string_view name) {
    for (std::string_view part : {"Image2", "DarkEnergyPage", "Button7", "DarkEnergyPageButton", "FirstPageButton", "Label8"})
        if (name == part) return true;
    return false;
}

// The first page's text as the front end sets it: 240 000 px² of it, so
// 600 px high at 400 px wide; the second page is hidden, and sets none.
TextHeightAt WithPageText(TextHeightAt others) {
    return [others](std::string_view control, int width) {
        return control == "Image2" ? 240000 / width : others(control, width);
    };
}

class InformationPageTest : public ::testing::TestWithParam<PageScreen> {};

// The page stops what runs and is read alone: nothing of the window may
// show beside or below it (a strip of the diagram stood out right of it,
// the laptop's column beside it), and its own text and buttons stand
// inside it, the text as high as it sets where it reflows.
TEST_P(InformationPageTest, CoversEveryOtherControlAndHoldsItsOwn) {
    const PageScreen& c = GetParam();
    const TextHeightAt measure = WithPageText(Texts{300, 3, 1718}.Measure());
    const Arrangement arrangement = ArrangementFor(c.width, c.height, measure,
                                                   {.informationPage = true, .beamer = c.beamer},
                                                   c.partsMove ? DesignedPlaceOf(DesignedPlace) : DesignedPlaceOf{});
    const Box page = arrangement.PlaceOf("Panel5");
    EXPECT_TRUE(Inside(page, {0, 0, arrangement.width, arrangement.height})) << c.name << ": page " << page;
    EXPECT_TRUE(Inside(kInformationPage, page) || arrangement.kind == ArrangementKind::Stacked)
        << c.name << ": the page " << page << " is smaller than designed";
    const bool stacked = arrangement.kind == ArrangementKind::Stacked;
    // Stacked, the client area ends with the page; what lies below it is cut off.
    EXPECT_EQ(arrangement.cutOffBelow, stacked) << c.name;
    const Box client{0, 0, arrangement.width, arrangement.height};
    // What of a place shows: all of it, or where the client area is cut off, the part above the cut.
    const auto seenOf = [&](Box place) {
        if (arrangement.cutOffBelow) place.height = std::min(place.Bottom(), client.Bottom()) - place.top;
        return place;
    };
    const auto seen = [&](const Box& place) { return seenOf(place).height > 0; };
    const auto diagram = [](std::string_view name) { return name == "SpaceTimeDiagram" || name == "HubbleDiagram"; };
    for (const auto& [name, place] : arrangement.places) {
        // Choices lie inside their panels; stacked, a diagram is seen scaled (below).
        if (name == "Panel5" || name == "HelpOverlay" || OnThePage(name) || name.starts_with("RadioButton")) continue;
        if ((stacked && diagram(name)) || !seen(place)) continue;
        EXPECT_TRUE(Inside(seenOf(place), page)) << c.name << ": " << name << " " << place << " shows beside the page " << page;
    }
    for (const ScaledPart& part : arrangement.scaledParts) {
        if (!part.shown || part.name == "Panel5") continue;
        const Box designed = diagram(part.name) ? Box{0, 0, kDiagramWidth, kDiagramHeight} : DesignedPlace(part.name);
        const Box box = part.ScaledBox(designed);
        if (!seen(box)) continue;
        EXPECT_TRUE(Inside(seenOf(box), page)) << c.name << ": " << part.name << " " << box << " shows beside the page " << page;
    }
    if (!c.partsMove) return;  // the desktop keeps the page's parts where they were made

    const Box inside{0, 0, page.width, page.height};
    const Box text = arrangement.PlaceOf("Image2");
    EXPECT_EQ(arrangement.PlaceOf("DarkEnergyPage"), text) << c.name << ": one page at a time, in one place";
    EXPECT_EQ(arrangement.PlaceOf("FirstPageButton"), arrangement.PlaceOf("DarkEnergyPageButton")) << c.name;
    for (const char* part : {"Image2", "Button7", "DarkEnergyPageButton", "Label8"}) {
        const Box place = arrangement.PlaceOf(part);
        EXPECT_TRUE(Inside(place, inside)) << c.name << ": " << part << " " << place << " outside the page " << page;
        for (const char* other : {"Image2", "Button7", "DarkEnergyPageButton", "Label8"}) {
            if (part < std::string_view(other)) {
                EXPECT_FALSE(Overlap(place, arrangement.PlaceOf(other))) << c.name << ": " << part << " over " << other;
            }
        }
    }
    if (stacked) {
        EXPECT_EQ(text.height, measure("Image2", text.width)) << c.name << ": the text cut off or padded";
        EXPECT_GE(text.width, page.width - 2 * 8 - 1) << c.name << ": the text not across the width";
        EXPECT_GE(arrangement.PlaceOf("Button7").top, text.Bottom()) << c.name << ": a button over the text";
        EXPECT_EQ(arrangement.width, c.width) << c.name;
        EXPECT_EQ(arrangement.height, page.Bottom()) << c.name << ": the client area goes on below the page";
    } else {
        EXPECT_EQ(text, DesignedPlace("Image2")) << c.name << ": the text moved from its designed place";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, InformationPageTest, ::testing::Values(
    //         name                 width  height  parts move  beamer
    PageScreen{"designed_window",   1052,  882,    false,      false},
    PageScreen{"designed_page",     1920,  1080,   true,       false},
    PageScreen{"projector_beamer",  1920,  1080,   true,       true},
    PageScreen{"laptop_window",     1366,  768,    false,      false},
    PageScreen{"laptop_page",       1366,  768,    true,       false},
    PageScreen{"tablet",            1024,  768,    true,       false},
    PageScreen{"phone",             390,   844,    true,       false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbivast
